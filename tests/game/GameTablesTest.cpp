/*
 * Checks the constant tables of the game: what the getters answer outside them, the values in
 * their edge rows, and that rows stand at the index their own kind gives. The getters are reached
 * through the game model, while the order checks read the arrays directly. Code that indexes a
 * table by an enum value depends on that order, so a row moved or inserted in the wrong place
 * fails here.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GameManagerFixture.h"
#include "game/GameTables.h"

using GameTablesTest = GameManagerTest;

TEST_F(GameTablesTest, GettersAnswerNoRowOutsideTheTables) {
    // Extensions run from 1 to 12, so 0 is outside the table just like 13 and -1.
    EXPECT_EQ(game->getRoomInfo(0), nullptr);
    EXPECT_EQ(game->getRoomInfo(13), nullptr);
    EXPECT_EQ(game->getRoomInfo(-1), nullptr);
    EXPECT_EQ(game->calendar().getLevelInfo(14), nullptr);
    EXPECT_EQ(game->calendar().getLevelInfo(-1), nullptr);
    EXPECT_EQ(game->getGoodsInfo(GoodsType(8)), nullptr);
    EXPECT_EQ(game->getGoodsInfo(GoodsType(-1)), nullptr);
    EXPECT_EQ(game->fame().getNicknameInfo(NicknameType(30)), nullptr);
    EXPECT_EQ(game->getFanInfo(FanType(10)), nullptr);
    EXPECT_EQ(game->lives().getLiveInfo(LiveType(10)), nullptr);
    EXPECT_EQ(game->lives().getLiveInfo(LIVE_NONE), nullptr);
    // The fame getters return a plain number, so they use -1 where the others return a null row.
    EXPECT_EQ(game->fame().getNeedFameForJacketType(11), -1);
    EXPECT_EQ(game->fame().getNeedFameForJacketType(-1), -1);
    EXPECT_EQ(game->fame().getNeedFameOfNickname(NicknameType(30)), -1);
}

TEST_F(GameTablesTest, RowsAtTheEdgesOfTheTables) {
    ASSERT_NE(game->getRoomInfo(1), nullptr);
    EXPECT_EQ(game->getRoomInfo(1)->corridorCapacity, 7);
    ASSERT_NE(game->getRoomInfo(12), nullptr);
    EXPECT_EQ(game->getRoomInfo(12)->corridorCapacity, 18);
    EXPECT_EQ(game->getRoomInfo(12)->price, 8100);

    ASSERT_NE(game->calendar().getLevelInfo(13), nullptr);
    // The last month asks for INT_MAX love, a need that ordinary play does not reach.
    EXPECT_EQ(game->calendar().getLevelInfo(13)->needLove, INT_MAX);
    EXPECT_EQ(game->calendar().getLevelInfo(0)->needLove, 500);
    EXPECT_EQ(game->calendar().getLevelInfo(12)->money, 13000);

    const NicknameInfo* const last = game->fame().getNicknameInfo(NicknameType(29));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->rank, 30);
    EXPECT_EQ(last->needFame, 938690);

    EXPECT_EQ(game->getFanInfo(FAN_POPULAR_IDOL)->price, 40000);
    EXPECT_EQ(game->lives().getLiveInfo(LIVE_MAKUHARI_PARKING)->moneyOnSuccess, 970);
    EXPECT_EQ(game->getGoodsInfo(GOODS_GLOW_STICK)->loveBonusPercentage, 100);
    EXPECT_EQ(game->fame().getNeedFameForJacketType(10), 1000000);
}

TEST_F(GameTablesTest, RowsAreIndexedByTheirOwnKind) {
    // One loop covers fans and lives, so it relies on the live table having at least
    // FAN_TYPE_COUNT rows.
    for (int i = 0; i < FAN_TYPE_COUNT; ++i) {
        EXPECT_EQ(s_otakuInfoList[i].type, i);
        EXPECT_EQ(s_liveInfoList[i].type, i);
    }
    for (int i = 0; i < GOODS_TYPE_COUNT; ++i) {
        EXPECT_EQ(s_goodsInfoList[i].type, i);
    }
    for (int i = 0; i < ROOM_EXTENSION_COUNT; ++i) {
        // Extension numbers are one ahead of the index: extension 1 is row 0 and extension 12 is
        // row 11.
        EXPECT_EQ(s_roomInfoList[i].extension, i + 1);
    }
    for (int i = 0; i < MONTH_COUNT; ++i) {
        EXPECT_EQ(s_levelInfo[i].month, i);
    }
    for (int i = 0; i < NICKNAME_COUNT; ++i) {
        EXPECT_EQ(s_nicknameInfoList[i].rank, i + 1);
        EXPECT_EQ(s_nicknameInfoList[i].nickname, i);
    }
    // The endings repeat values from the nickname table, those of ranks 24 and 30. Changing either
    // row means changing its constant too.
    EXPECT_EQ(FAME_OF_TRUE_END, s_nicknameInfoList[23].needFame);
    EXPECT_EQ(FAME_OF_FINAL_END, s_nicknameInfoList[29].needFame);
}

TEST(LiveStoryTest, OddMonthsAndTheYearsEndPlayALiveStory) {
    // Each entry is an episode number, or -1 for a month without a story. Months count from 0;
    // month 12 breaks the odd-month pattern, and month 13 has none.
    const int episodes[MONTH_COUNT] = {-1, 30, -1, 31, -1, 32, -1, 33, -1, 34, -1, 35, 36, -1};
    for (int month = 0; month < MONTH_COUNT; ++month) {
        EXPECT_EQ(s_hasLiveStory[month], episodes[month]) << "month " << month;
        EXPECT_EQ(hasLiveStory(month), episodes[month] != -1) << "month " << month;
    }
    EXPECT_FALSE(hasLiveStory(-1));
    EXPECT_FALSE(hasLiveStory(14));
}
