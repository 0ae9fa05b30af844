/*
 * Checks that sums stop at the limits of int instead of overflowing, first in the arithmetic
 * helpers and then in the game values built on them. Each game test loads a value at or near the
 * limit, performs an ordinary action and expects the limit itself. Love, fame, money, bonuses and
 * counters are covered, along with the last month, where love can reach the limit without
 * finishing anything.
 */
#include <climits>

#include "GameManagerFixture.h"
#include "game/SaturatingMath.h"
#include "tests/support/SavedState.h"

TEST(SaturatingMathTest, StopsAtTheLimitsOfInt) {
    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingAdd(5, -7), -2);
    EXPECT_EQ(saturatingSub(INT_MIN, 1), INT_MIN);
    // The exact result is 2147483648, one more than an int can hold.
    EXPECT_EQ(saturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(truncateToInt(1e12), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e12), INT_MIN);
    // The fraction is cut towards zero; rounding down would give -3.
    EXPECT_EQ(truncateToInt(-2.9), -2);
}

using SaturationTest = GameManagerTest;

TEST_F(SaturationTest, LoveFameAndMoneyStopAtTheLargestInt) {
    startFromSaved(*game, {{"love", INT_MAX - 10}});
    EXPECT_EQ(game->calendar().addLove(100), INT_MAX);
    startFromSaved(*game, {{"fame", INT_MAX - 1}});
    EXPECT_EQ(game->fame().addFameWithExp(1000), INT_MAX);
    // Money and its running total start at different distances from the limit, so each has to stop
    // by itself.
    startFromSaved(*game, {{"money", INT_MAX - 5}, {"totalMoney", INT_MAX - 1}});
    EXPECT_EQ(game->wallet().addMoney(10), INT_MAX);
    EXPECT_EQ(game->wallet().getTotalMoney(), INT_MAX);
    EXPECT_EQ(game->fame().getCurrentRank(), game->fame().getRankFromFame(INT_MAX));
}

TEST_F(SaturationTest, MonthThirteenNeverLevelsUp) {
    // Adding 20 lands exactly on INT_MAX, the case where a plain comparison of love with the
    // largest int would report a level-up.
    startFromSaved(*game, {{"month", MONTH_AFTER_YEAR_OVER}, {"love", INT_MAX - 20}});
    bool levelUp = true;
    game->calendar().addLove(20, &levelUp);
    EXPECT_EQ(game->calendar().getLove(), INT_MAX);
    EXPECT_FALSE(levelUp);
    game->calendar().addLove(1000, &levelUp);
    EXPECT_FALSE(levelUp);
    EXPECT_FALSE(game->calendar().checkLoveLevelUp(INT_MAX));

    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    // The flag is set to true again before each route to more love, a tap here and a live below,
    // so that a call which leaves it unwritten fails.
    levelUp = true;
    game->disappearOneOta(FAN_BOY_STUDENT, &levelUp, nullptr);
    EXPECT_FALSE(levelUp);

    startFromSaved(*game, {{"totalLiveExecNum", 1}, {"currentLiveType", LIVE_GYMNASIUM}});
    levelUp = true;
    game->execCurrentLive(&levelUp, nullptr, nullptr);
    EXPECT_FALSE(levelUp);
    EXPECT_EQ(game->calendar().getLove(), INT_MAX);
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_AFTER_YEAR_OVER);
}

TEST_F(SaturationTest, MonthTwelveStillLevelsUp) {
    startFromSaved(*game, {{"month", MONTH_YEAR_OVER}});
    bool levelUp = false;
    // Month twelve still has a need that can be met, so the rule against levelling up starts with
    // the month after it.
    game->calendar().addLove(1690000, &levelUp);
    EXPECT_TRUE(levelUp);
}

TEST_F(SaturationTest, ClearBonusesOfManyRestartsStopAtTheLargestInt) {
    startFromSaved(*game, {{"unitGenerationNum", INT_MAX - 1}});
    game->gameover();
    // The first restart reaches INT_MAX and the second must stay there. Bonus and month count
    // multiply this number by 100 and 12, so they must stop as well.
    game->gameover();
    EXPECT_EQ(game->calendar().getUnitGenerationNum(), INT_MAX);
    EXPECT_EQ(game->getLoveBonusPercentageOfClear(), INT_MAX);
    fillSavedFlags(*game, "hasBoughtGoodsType", true);
    EXPECT_EQ(game->getLoveBonusPercentage(), INT_MAX);
    EXPECT_EQ(game->calendar().getTotalMonth(), INT_MAX);

    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_POPULAR_IDOL + RARE_OTAKU_OFFSET), INT_MAX);
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_MAKUHARI_PARKING, LIVE_RESULT_GREAT_SUCCESS),
              INT_MAX);
}

TEST_F(SaturationTest, ARestartBonusThatMultipliesBeyondIntStopsThere) {
    startFromSaved(*game, {{"unitGenerationNum", 1000000}});
    EXPECT_EQ(game->getLoveBonusPercentage(), 100000000);
    // The bonus itself fits into an int, and so does the boy's love: 20 * (1 + 1000000) =
    // 20000020. The rare idol's larger base goes past the limit.
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT), 20000020);
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_POPULAR_IDOL + RARE_OTAKU_OFFSET), INT_MAX);
}

TEST_F(SaturationTest, CountersStopAtTheLargestInt) {
    // All counters are filled so that the sums over them, and not just a single counter, would
    // overflow.
    for (int counter = 0; counter < OTAKU_TAP_COUNTER_COUNT; ++counter) {
        startFromSaved(*game, {{"totalOtakuTapNum" + std::to_string(counter), INT_MAX}});
    }
    game->addTotalOtakuTapNum(FAN_BOY_STUDENT);
    EXPECT_EQ(game->getTotalOtakuTapNum(FAN_BOY_STUDENT), INT_MAX);
    EXPECT_EQ(game->getTotalOtakuTapNum(), INT_MAX);
    EXPECT_EQ(game->getTotalRareOtakuTapNum(), INT_MAX);
    startFromSaved(*game, {{"feverNum", INT_MAX}});
    game->addFeverNum();
    EXPECT_EQ(game->getFeverNum(), INT_MAX);
}

TEST_F(SaturationTest, RestOfTheNeedWithNegativeLoveDoesNotOverflow) {
    startFromSaved(*game, {{"month", MONTH_AFTER_YEAR_OVER}});
    // Love falls to -5, and taking a negative number from the need makes the rest larger than an
    // int. Going down by INT_MAX from there passes the lower limit too.
    game->calendar().subLove(5);
    EXPECT_EQ(game->calendar().getNeedRestLoveToNextMonth(), INT_MAX);
    EXPECT_EQ(game->calendar().subLove(INT_MAX), INT_MIN);
}
