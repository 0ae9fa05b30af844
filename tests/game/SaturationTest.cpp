#include <climits>

#include "GameManagerFixture.h"
#include "game/SaturatingMath.h"

TEST(SaturatingMathTest, StopsAtTheLimitsOfInt) {
    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingAdd(5, -7), -2);
    EXPECT_EQ(saturatingSub(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(saturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(truncateToInt(1e12), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e12), INT_MIN);
    EXPECT_EQ(truncateToInt(-2.9), -2);
}

using SaturationTest = GameManagerTest;

TEST_F(SaturationTest, LoveFameAndMoneyStopAtTheLargestInt) {
    game->love = INT_MAX - 10;
    EXPECT_EQ(game->addLove(100), INT_MAX);
    game->fame = INT_MAX - 1;
    EXPECT_EQ(game->addFameWithExp(1000), INT_MAX);
    game->wallet() = Wallet(INT_MAX - 5, INT_MAX - 1);
    EXPECT_EQ(game->wallet().addMoney(10), INT_MAX);
    EXPECT_EQ(game->wallet().getTotalMoney(), INT_MAX);
    EXPECT_EQ(game->getCurrentRank(), game->getRankFromFame(INT_MAX));
}

TEST_F(SaturationTest, MonthThirteenNeverLevelsUp) {
    game->month = MONTH_AFTER_YEAR_OVER;
    game->love = INT_MAX - 20;
    bool levelUp = true;
    game->addLove(20, &levelUp);
    EXPECT_EQ(game->getLove(), INT_MAX);
    EXPECT_FALSE(levelUp);
    game->addLove(1000, &levelUp);
    EXPECT_FALSE(levelUp);
    EXPECT_FALSE(game->checkLoveLevelUp(INT_MAX));

    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    levelUp = true;
    game->disappearOneOta(FAN_BOY_STUDENT, &levelUp, nullptr);
    EXPECT_FALSE(levelUp);

    game->totalLiveExecNum = 1;
    game->currentLiveType = LIVE_GYMNASIUM;
    levelUp = true;
    game->execCurrentLive(&levelUp, nullptr, nullptr);
    EXPECT_FALSE(levelUp);
    EXPECT_EQ(game->getLove(), INT_MAX);
    EXPECT_EQ(game->getCurrentMonth(), MONTH_AFTER_YEAR_OVER);
}

TEST_F(SaturationTest, MonthTwelveStillLevelsUp) {
    game->month = MONTH_YEAR_OVER;
    bool levelUp = false;
    game->addLove(1690000, &levelUp);
    EXPECT_TRUE(levelUp);
}

TEST_F(SaturationTest, ClearBonusesOfManyRestartsStopAtTheLargestInt) {
    game->unitGenerationNum = INT_MAX - 1;
    game->gameover();
    game->gameover();
    EXPECT_EQ(game->getUnitGenerationNum(), INT_MAX);
    EXPECT_EQ(game->getLoveBonusPercentageOfClear(), INT_MAX);
    game->shop.hasBoughtGoodsType.fill(true);
    EXPECT_EQ(game->getLoveBonusPercentage(), INT_MAX);
    EXPECT_EQ(game->getTotalMonth(), INT_MAX);

    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_POPULAR_IDOL + RARE_OTAKU_OFFSET), INT_MAX);
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_MAKUHARI_PARKING, LIVE_RESULT_GREAT_SUCCESS),
              INT_MAX);
}

TEST_F(SaturationTest, ARestartBonusThatMultipliesBeyondIntStopsThere) {
    game->unitGenerationNum = 1000000;
    EXPECT_EQ(game->getLoveBonusPercentage(), 100000000);
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT), 20000020);
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_POPULAR_IDOL + RARE_OTAKU_OFFSET), INT_MAX);
}

TEST_F(SaturationTest, CountersStopAtTheLargestInt) {
    game->totalOtakuTapNum.fill(INT_MAX);
    game->addTotalOtakuTapNum(FAN_BOY_STUDENT);
    EXPECT_EQ(game->getTotalOtakuTapNum(FAN_BOY_STUDENT), INT_MAX);
    EXPECT_EQ(game->getTotalOtakuTapNum(), INT_MAX);
    EXPECT_EQ(game->getTotalRareOtakuTapNum(), INT_MAX);
    game->feverNum = INT_MAX;
    game->addFeverNum();
    EXPECT_EQ(game->getFeverNum(), INT_MAX);
}

TEST_F(SaturationTest, RestOfTheNeedWithNegativeLoveDoesNotOverflow) {
    game->month = MONTH_AFTER_YEAR_OVER;
    game->love = -5;
    EXPECT_EQ(game->getNeedRestLoveToNextMonth(), INT_MAX);
    EXPECT_EQ(game->subLove(INT_MAX), INT_MIN);
}
