/*
 * Drives the shop against a real new game and checks its offers, its sales and its refusals. The
 * shop works on the fixture's game, so a purchase shows up in that game's wallet and corridor.
 */
#include "tools/sim/Shop.h"

#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "tools/sim/SimulatedClock.h"

namespace sim {
namespace {

class ShopTest : public testing::Test {
  protected:
    ShopTest() { game.resetToNewGame(); }

    // Members are built in this order and destroyed in reverse. The shop takes the game by
    // reference, so the game has to be declared before it.
    SimulatedClock clock{1711929600};
    GameManager game;
    Shop shop{game};
};

TEST_F(ShopTest, SellsOnlyTheSecondFanKindUntilItIsBought) {
    // With plenty of money, a short list of offers must come from the unlocking rules and not from
    // the prices.
    game.wallet().addMoney(100000);
    EXPECT_EQ(shop.getOffers(), (std::vector<ShopItem>{{ShopItemKind::Fan, 1, 200}}));

    ASSERT_TRUE(shop.buy({ShopItemKind::Fan, 1, 200}));
    EXPECT_EQ(shop.getOffers(), (std::vector<ShopItem>{{ShopItemKind::Live, 1, 100},
                                                       {ShopItemKind::Fan, 2, 400},
                                                       {ShopItemKind::Goods, 0, 400},
                                                       {ShopItemKind::Room, 1, 30}}));
}

TEST_F(ShopTest, BuyingAFanKindLetsOneFanOfItIntoTheCorridor) {
    const int fansBefore = game.crowd().getAppearingOtaNum();
    ASSERT_TRUE(shop.buy({ShopItemKind::Fan, 1, 200}));

    // A new game starts with 200, exactly the price of this fan kind.
    EXPECT_EQ(game.wallet().getMoney(), 0);
    ASSERT_EQ(game.crowd().getAppearingOtaNum(), fansBefore + 1);
    // Fans are counted from zero, so the old count is the index of the newcomer.
    EXPECT_EQ(game.crowd().getAppearingOtakuType(fansBefore), FAN_GIRL_STUDENT);
}

TEST_F(ShopTest, RefusesWhatTheModelDoesNotSellNow) {
    EXPECT_FALSE(shop.buy({ShopItemKind::Fan, 2, 400}));    // out of order
    EXPECT_FALSE(shop.buy({ShopItemKind::Goods, 0, 400}));  // money short
    // A refused purchase must take no money and send no fan.
    EXPECT_EQ(game.wallet().getMoney(), 200);
    EXPECT_EQ(game.crowd().getAppearingOtaNum(), 0);
}

}  // namespace
}  // namespace sim
