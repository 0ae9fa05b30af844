#pragma once

// What the simulated player wants to buy next among the shop's offers. The player saves money for
// the wanted item and buys nothing else meanwhile.

#include <optional>
#include <string_view>
#include <vector>

#include "tools/sim/ShopItem.h"

namespace sim {

enum class BuyingStrategy {
    // The cheapest offer of all four chains.
    Cheapest,
    // The next fan kind while one is left, then the cheapest offer.
    FansFirst,
    // Nothing at all: the game as it plays without upgrades.
    None,
};

// The name on the command line: "cheapest", "fans", "none".
std::string_view getBuyingStrategyName(BuyingStrategy strategy);
std::optional<BuyingStrategy> parseBuyingStrategy(std::string_view name);

// Ties go to the offer listed first.
std::optional<ShopItem> chooseWantedItem(BuyingStrategy strategy,
                                         const std::vector<ShopItem>& offers);

}  // namespace sim
