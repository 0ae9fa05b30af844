/*
 * Checks which offer each buying strategy picks, if any, from a table of offers and expected
 * choices, and that strategy names can be parsed back into strategies.
 */
#include "tools/sim/BuyingStrategy.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

// The last number is the price: ROOM_7 is the cheapest at 600, and ROOM_AT_LIVE_PRICE ties with
// LIVE_3 at 700.
const ShopItem LIVE_3{ShopItemKind::Live, 3, 700};
const ShopItem FAN_4{ShopItemKind::Fan, 4, 1600};
const ShopItem GOODS_2{ShopItemKind::Goods, 2, 1800};
const ShopItem ROOM_7{ShopItemKind::Room, 7, 600};
const ShopItem ROOM_AT_LIVE_PRICE{ShopItemKind::Room, 8, 700};

TEST(BuyingStrategyTest, ChoosesAsEachStrategySays) {
    // In a tie, the item offered first wins. FansFirst takes FAN_4 at 1600 although cheaper items
    // are on offer, and without a fan it falls back to the cheapest, ROOM_7.
    const struct {
        BuyingStrategy strategy;
        std::vector<ShopItem> offers;
        std::optional<ShopItem> wanted;
    } cases[] = {
        {BuyingStrategy::Cheapest, {LIVE_3, FAN_4, GOODS_2, ROOM_7}, ROOM_7},
        {BuyingStrategy::Cheapest, {LIVE_3, ROOM_AT_LIVE_PRICE}, LIVE_3},
        {BuyingStrategy::Cheapest, {}, std::nullopt},
        {BuyingStrategy::FansFirst, {LIVE_3, FAN_4, GOODS_2, ROOM_7}, FAN_4},
        {BuyingStrategy::FansFirst, {LIVE_3, GOODS_2, ROOM_7}, ROOM_7},
        {BuyingStrategy::FansFirst, {}, std::nullopt},
        {BuyingStrategy::None, {LIVE_3, FAN_4, GOODS_2, ROOM_7}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseWantedItem(c.strategy, c.offers), c.wanted)
            << getBuyingStrategyName(c.strategy) << " with " << c.offers.size() << " offers";
    }
}

TEST(BuyingStrategyTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const BuyingStrategy strategy :
         {BuyingStrategy::Cheapest, BuyingStrategy::FansFirst, BuyingStrategy::None}) {
        EXPECT_EQ(parseBuyingStrategy(getBuyingStrategyName(strategy)), strategy);
    }
    // Names are matched exactly, so a capital letter is enough for a refusal.
    EXPECT_EQ(parseBuyingStrategy("Cheapest"), std::nullopt);
    EXPECT_EQ(parseBuyingStrategy(""), std::nullopt);
}

}  // namespace
}  // namespace sim
