/*
 * Maps strategies to their command-line names and back through one shared table, and applies a
 * strategy to the list of offers it is given. The choice looks only at kind and price; whether the
 * money is there is left to the caller. An empty result means that nothing is wanted, either
 * because the strategy buys nothing or because there are no offers.
 */
#include "tools/sim/BuyingStrategy.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sim {

namespace {

constexpr std::array<std::pair<BuyingStrategy, std::string_view>, 3> STRATEGY_NAMES{{
    {BuyingStrategy::Cheapest, "cheapest"},
    {BuyingStrategy::FansFirst, "fans"},
    {BuyingStrategy::None, "none"},
}};

std::optional<ShopItem> findCheapest(const std::vector<ShopItem>& offers) {
    // min_element returns the first of several equal minima, which gives the tie rule. For an
    // empty list it returns end, so the check has to come before the dereference.
    const auto cheapest =
        std::min_element(offers.begin(), offers.end(),
                         [](const ShopItem& a, const ShopItem& b) { return a.price < b.price; });
    if (cheapest == offers.end()) {
        return std::nullopt;
    }
    return *cheapest;
}

}  // namespace

std::string_view getBuyingStrategyName(BuyingStrategy strategy) {
    for (const auto& [value, name] : STRATEGY_NAMES) {
        if (value == strategy) {
            return name;
        }
    }
    return {};
}

std::optional<BuyingStrategy> parseBuyingStrategy(std::string_view name) {
    for (const auto& [value, knownName] : STRATEGY_NAMES) {
        if (knownName == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<ShopItem> chooseWantedItem(BuyingStrategy strategy,
                                         const std::vector<ShopItem>& offers) {
    switch (strategy) {
        case BuyingStrategy::Cheapest:
            return findCheapest(offers);
        case BuyingStrategy::FansFirst: {
            const auto fan = std::find_if(offers.begin(), offers.end(), [](const ShopItem& item) {
                return item.kind == ShopItemKind::Fan;
            });
            if (fan != offers.end()) {
                return *fan;
            }
            return findCheapest(offers);
        }
        case BuyingStrategy::None:
            return std::nullopt;
    }
    // Reached only by a value outside the enum; it counts as wanting nothing.
    return std::nullopt;
}

}  // namespace sim
