/*
 * Checks the shop rules for fans, lives, goods and room extensions through the game model. Most
 * tests load a chosen sum with startFromSaved, try purchases, then compare the answer with the
 * wallet and with the highest item bought. Items of a kind are sold in sequence, so the state left
 * by one purchase decides whether the next is accepted. Rooms count from 1, while the other kinds
 * count from 0.
 */
#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using BuyingTest = GameManagerTest;

TEST_F(BuyingTest, FanKindsAreBoughtStrictlyInOrder) {
    startFromSaved(*game, {{"money", 100000}});
    EXPECT_FALSE(game->getShop().isBuyable(SHOP_FAN, FAN_FIRE_BRIGADE));
    // isUnbuyable is true for an item whose turn has not come, as here, and also for one already
    // bought, as the next test shows.
    EXPECT_TRUE(game->getShop().isUnbuyable(SHOP_FAN, FAN_FIRE_BRIGADE));
    EXPECT_FALSE(game->canBuyNow(SHOP_FAN, FAN_FIRE_BRIGADE));
    EXPECT_FALSE(game->buyFan(FAN_FIRE_BRIGADE));
    EXPECT_EQ(game->wallet().getMoney(), 100000);

    EXPECT_TRUE(game->buyFan(FAN_GIRL_STUDENT));
    EXPECT_TRUE(game->buyFan(FAN_OLD_NEIGHBOUR));
    EXPECT_TRUE(game->buyFan(FAN_FIRE_BRIGADE));
    EXPECT_EQ(game->wallet().getMoney(), 100000 - 200 - 400 - 800);
    // The total stays at the 200 a new game starts with: neither the loaded money nor the 1400
    // spent here changes it.
    EXPECT_EQ(game->wallet().getTotalMoney(), 200);
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_FAN), FAN_FIRE_BRIGADE);
    EXPECT_FALSE(game->getShop().hasAllBought(SHOP_FAN));
}

TEST_F(BuyingTest, BuyingABoughtItemAnswersTrueAndChargesNothing) {
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_BOY_STUDENT));
    EXPECT_TRUE(game->getShop().isUnbuyable(SHOP_FAN, FAN_BOY_STUDENT));
    // True means that the item is owned, not that money was taken; the wallet still holds its
    // first 200.
    EXPECT_TRUE(game->buyFan(FAN_BOY_STUDENT));
    EXPECT_TRUE(game->buyLive(LIVE_GYMNASIUM));
    EXPECT_EQ(game->wallet().getMoney(), 200);
}

TEST_F(BuyingTest, AnItemThatCannotBePaidIsRefused) {
    startFromSaved(*game, {{"money", 99}});
    // isBuyable looks at the sequence alone, while canBuyNow also needs the money. The price is
    // 100, so 99 is refused and 100 is enough, leaving 0.
    EXPECT_TRUE(game->getShop().isBuyable(SHOP_LIVE, LIVE_SUMMER_FESTIVAL));
    EXPECT_FALSE(game->canBuyNow(SHOP_LIVE, LIVE_SUMMER_FESTIVAL));
    EXPECT_FALSE(game->buyLive(LIVE_SUMMER_FESTIVAL));
    EXPECT_EQ(game->wallet().getMoney(), 99);
    startFromSaved(*game, {{"money", 100}});
    EXPECT_TRUE(game->buyLive(LIVE_SUMMER_FESTIVAL));
    EXPECT_EQ(game->wallet().getMoney(), 0);
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_LIVE), LIVE_SUMMER_FESTIVAL);
}

TEST_F(BuyingTest, GoodsStartUnboughtAndAddTheirBonus) {
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_GOODS), -1);
    startFromSaved(*game, {{"money", 1000000}});
    // Refused in spite of the money, because the poster is not the first of the goods. The loop
    // below buys them in enum order and succeeds.
    EXPECT_FALSE(game->buyGoods(GOODS_POSTER));
    for (int goods = 0; goods < GOODS_TYPE_COUNT; ++goods) {
        EXPECT_TRUE(game->buyGoods(GoodsType(goods))) << goods;
    }
    EXPECT_TRUE(game->getShop().hasAllBought(SHOP_GOODS));
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_GOODS), GOODS_GLOW_STICK);
    EXPECT_EQ(game->getLoveBonusPercentageOfGoods(), 400);
    EXPECT_FALSE(game->buyGoods(GoodsType(8)));
}

TEST_F(BuyingTest, RoomExtensionsStartAtOneAndWidenTheCorridor) {
    startFromSaved(*game, {{"money", 1000000}});
    // With no extension bought the answer is 0, not the -1 that goods give, because extensions are
    // numbered from 1.
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_ROOM), 0);
    EXPECT_FALSE(game->getShop().isBuyable(SHOP_ROOM, 0));
    EXPECT_FALSE(game->buyRoom(0));
    EXPECT_FALSE(game->buyRoom(2));
    EXPECT_TRUE(game->getShop().isBuyable(SHOP_ROOM, 1));
    EXPECT_TRUE(game->buyRoom(1));
    EXPECT_EQ(game->wallet().getMoney(), 1000000 - 30);
    EXPECT_EQ(game->getMaxOtaNum(), 7);
    for (int extension = 2; extension <= ROOM_EXTENSION_COUNT; ++extension) {
        EXPECT_TRUE(game->buyRoom(extension)) << extension;
    }
    EXPECT_TRUE(game->getShop().hasAllBought(SHOP_ROOM));
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_ROOM), 12);
    EXPECT_EQ(game->getMaxOtaNum(), 18);
    EXPECT_FALSE(game->buyRoom(13));
}

TEST_F(BuyingTest, CorridorCapacityFollowsOnlyTheExtensionsBoughtInSequence) {
    setSavedFlag(*game, "hasBoughtRoomType", 0, true);
    setSavedFlag(*game, "hasBoughtRoomType", 1, true);
    setSavedFlag(*game, "hasBoughtRoomType", 5, true);
    // Flag i stands for extension i + 1. Flags 0 and 1 form an unbroken run of two; flag 5 lies
    // behind a gap and is ignored, so the capacity is 6 + 2 = 8.
    EXPECT_EQ(game->getShop().getMaxBought(SHOP_ROOM), 2);
    EXPECT_EQ(game->getMaxOtaNum(), 8);
}
