#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "tests/support/SavedState.h"

using ProgressTest = GameManagerTest;

TEST_F(ProgressTest, NewGameStartsFromTheFirstMonth) {
    EXPECT_EQ(game->wallet().getMoney(), 200);
    EXPECT_EQ(game->wallet().getTotalMoney(), 200);
    EXPECT_EQ(game->getLivePoint(), 3);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME);
    EXPECT_EQ(savedInt(*game, "currentLiveType"), LIVE_GYMNASIUM);
    EXPECT_TRUE(game->getShop().isBought(SHOP_LIVE, LIVE_GYMNASIUM));
    EXPECT_FALSE(game->getShop().isBought(SHOP_LIVE, LIVE_SUMMER_FESTIVAL));
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_BOY_STUDENT));
    EXPECT_FALSE(game->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(game->fame().getCurrentRank(), 1);
    EXPECT_EQ(game->fame().getCurrentNicknameType(), 0);
    EXPECT_EQ(game->fame().getCurrentJacketType(), 0);
    EXPECT_EQ(game->getLoveBonusPercentage(), 0);
    EXPECT_EQ(game->getUnitName(), "スピカ★");
    EXPECT_EQ(game->getLastOtaAppearedTime(), 0);
    EXPECT_EQ(game->getMaxOtaNum(), 6);
    EXPECT_TRUE(game->getIgnoredRestartDialog());
    EXPECT_TRUE(game->hasNewBadgeForCollection());
    EXPECT_DOUBLE_EQ(savedDouble(*game, "rareOtakuAppearPercentage"), 0.3);
}

// The load that follows at start-up decides what a new game shows.
TEST(GameManagerCreationTest, UntilTheFirstLoadNoLiveIsOnOfferAndNoBadgeIsShown) {
    setNowProvider([] { return 1700000000L; });
    const GameManager created;
    resetNowProvider();
    EXPECT_FALSE(created.isLiveOccuring());
    EXPECT_EQ(created.getLastOtaAppearedTime(), 1700000000L);
    EXPECT_FALSE(created.hasNewBadgeForCollection());
}

TEST_F(ProgressTest, LevelUpIsReportedWhenTheLoveReachesTheNeed) {
    bool levelUp = true;
    EXPECT_EQ(game->calendar().addLove(499, &levelUp), 499);
    EXPECT_FALSE(levelUp);
    EXPECT_EQ(game->calendar().getNeedRestLoveToNextMonth(), 1);
    EXPECT_DOUBLE_EQ(game->calendar().getLoveProgressRateInThisMonth(), 499.0 / 500);
    EXPECT_TRUE(game->calendar().checkLoveLevelUp(1));
    EXPECT_EQ(game->calendar().addLove(1, &levelUp), 500);
    EXPECT_TRUE(levelUp);
    EXPECT_EQ(game->calendar().getNeedRestLoveToNextMonth(), 0);
    EXPECT_TRUE(game->calendar().checkLoveLevelUp(0));
}

TEST_F(ProgressTest, FinishingAMonthTurnsItsNeedIntoFameAndPaysItsMoney) {
    game->calendar().addLove(650);
    game->addOtakuToLine(FAN_BOY_STUDENT);
    EXPECT_TRUE(game->proceedNextMonth());
    EXPECT_EQ(game->calendar().getCurrentMonth(), 1);
    EXPECT_EQ(game->calendar().getLove(), 150);
    EXPECT_EQ(game->fame().getFame(), 50);
    EXPECT_EQ(game->wallet().getMoney(), 500);
    EXPECT_EQ(game->wallet().getTotalMoney(), 500);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 0);
    EXPECT_EQ(game->fame().getCurrentRank(), 2);
}

TEST_F(ProgressTest, FinishingAMonthShortOfItsNeedReportsItAndSetsLoveToZero) {
    const auto host = std::make_shared<platform::RecordingHost>();
    platform::setHost(host);
    game->calendar().addLove(100);
    game->proceedNextMonth();
    platform::setHost(nullptr);

    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 1);
    ASSERT_EQ(host->calls().size(), 1u);
    const platform::RecordedCall& report = host->calls().front();
    EXPECT_EQ(report.method, "Native_Analytics");
    const std::vector<platform::HostValue> expected = {
        std::string("ERROR"), std::string("love is minus"),
        std::string(". prevMonth=0, love=100->-400"), 1};
    EXPECT_EQ(report.args, expected);
}

TEST_F(ProgressTest, TheLastMonthCannotBeFinished) {
    startFromSaved(*game, {{"month", MONTH_AFTER_YEAR_OVER}});
    game->calendar().addLove(INT_MAX);
    const int fame = game->fame().getFame();
    const int money = game->wallet().getMoney();

    EXPECT_FALSE(game->proceedNextMonth());
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_AFTER_YEAR_OVER);
    EXPECT_EQ(game->calendar().getLove(), INT_MAX);
    EXPECT_EQ(game->fame().getFame(), fame);
    EXPECT_EQ(game->wallet().getMoney(), money);
}

TEST_F(ProgressTest, YearsEndAndEndings) {
    startFromSaved(*game, {{"month", MONTH_YEAR_OVER}});
    EXPECT_TRUE(game->isNowMonthAfterClear());
    startFromSaved(*game, {{"fame", FAME_OF_TRUE_END}});
    EXPECT_TRUE(game->fame().checkReachedTrueEnd());
    EXPECT_FALSE(game->isNowMonthAfterClear());
    startFromSaved(*game, {{"month", MONTH_AFTER_YEAR_OVER}});
    EXPECT_TRUE(game->isNowMonthAfterClear());
    startFromSaved(*game, {{"month", MONTH_MARCH}, {"fame", 0}});
    EXPECT_FALSE(game->isNowMonthAfterClear());
}

TEST_F(ProgressTest, RestartKeepsFameMoneyAndPurchasesAndRaisesTheClearBonus) {
    startFromSaved(*game, {{"month", MONTH_YEAR_OVER}});
    game->calendar().addLove(1234);
    startFromSaved(*game, {{"fame", 5000}});
    game->wallet().addMoney(1000);
    game->buyFan(FAN_GIRL_STUDENT);
    game->addOtakuToLine(FAN_BOY_STUDENT);
    now += 50;

    game->gameover();

    EXPECT_EQ(game->calendar().getUnitGenerationNum(), 1);
    EXPECT_EQ(game->calendar().getClearNum(), 1);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 0);
    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->fame().getFame(), 5000);
    EXPECT_EQ(game->wallet().getMoney(), 1000);
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 0);
    EXPECT_EQ(game->getLastOtaAppearedTime(), now);
    EXPECT_EQ(game->getLoveBonusPercentageOfClear(), 100);
    EXPECT_EQ(game->getLoveBonusPercentage(), 100);
    EXPECT_EQ(game->calendar().getTotalMonth(), 12);
    startFromSaved(*game, {{"month", 3}});
    EXPECT_EQ(game->calendar().getTotalMonth(), 15);
}

TEST_F(ProgressTest, RankFromFameAtTheTableEdgesAndAboveRank30) {
    struct Case {
        int fame;
        int rank;
    };
    const Case cases[] = {
        {0, 1},       {49, 1},       {50, 2},       {569459, 23},  {569460, 24},  {938689, 29},
        {938690, 30}, {1938690, 30}, {1938691, 31}, {2938690, 31}, {2938691, 32}, {INT_MAX, 2176},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game->fame().getRankFromFame(c.fame), c.rank) << "fame " << c.fame;
    }
}

TEST_F(ProgressTest, NicknamesAndNextRankStopAtRank30) {
    startFromSaved(*game, {{"fame", 49}});
    EXPECT_EQ(game->fame().getFameOfNextRank(), 50);
    startFromSaved(*game, {{"fame", 938689}});
    EXPECT_EQ(game->fame().getFameOfNextRank(), 938690);
    startFromSaved(*game, {{"fame", 1938691}});
    EXPECT_EQ(game->fame().getCurrentRank(), 31);
    EXPECT_EQ(game->fame().getFameOfNextRank(), -1);
    EXPECT_EQ(game->fame().getCurrentNicknameType(), 29);
    EXPECT_EQ(game->fame().getCurrentNicknameInfo()->rank, 30);
    EXPECT_TRUE(game->fame().hasNickname(NicknameType(29)));
    EXPECT_EQ(game->fame().getUnlockedNicknameCount(), 30);
    EXPECT_DOUBLE_EQ(game->fame().getNicknameCompleteRate(), 1.0);
    EXPECT_EQ(game->fame().getNicknameTypeFromRank(0), 0);
    EXPECT_EQ(game->fame().getNicknameTypeFromRank(99), 29);

    startFromSaved(*game, {{"fame", 330}});
    EXPECT_EQ(game->fame().getCurrentNicknameType(), 2);
    EXPECT_TRUE(game->fame().hasNickname(NicknameType(2)));
    EXPECT_FALSE(game->fame().hasNickname(NicknameType(3)));
    EXPECT_DOUBLE_EQ(game->fame().getNicknameCompleteRate(), 3 / 30.0);
}

TEST_F(ProgressTest, JacketsUnlockWithFame) {
    EXPECT_TRUE(game->fame().isUnlockedJacket(0));
    EXPECT_FALSE(game->fame().isUnlockedJacket(1));
    EXPECT_FALSE(game->fame().isUnlockedJacket(11));
    startFromSaved(*game, {{"fame", 9999}});
    EXPECT_EQ(game->fame().getCurrentJacketType(), 3);
    startFromSaved(*game, {{"fame", 1000000}});
    EXPECT_EQ(game->fame().getCurrentJacketType(), 10);
}

TEST_F(ProgressTest, FlagsOutsideTheirListsAreIgnored) {
    game->progress().setStoryShown(36);
    game->progress().setStoryShown(37);
    game->progress().setStoryShown(-1);
    EXPECT_TRUE(game->progress().isStoryShown(36));
    EXPECT_FALSE(game->progress().isStoryShown(37));
    EXPECT_FALSE(game->progress().isStoryShown(-1));

    EXPECT_FALSE(game->progress().hasStartTutorialEnded());
    game->progress().tutorialEnded(17);
    game->progress().tutorialEnded(29);
    EXPECT_TRUE(game->progress().hasStartTutorialEnded());
    EXPECT_FALSE(game->progress().hasTutorialShown(29));

    game->progress().setCheckedCollectionItem(99);
    game->progress().setCheckedCollectionItem(100);
    EXPECT_TRUE(game->progress().getCheckedCollectionItem(99));
    EXPECT_FALSE(game->progress().getCheckedCollectionItem(100));
}

TEST_F(ProgressTest, LifeCycleReachesTheDelegateOnlyWhenOneIsSet) {
    game->onEnterBackground();
    game->onEnterForeground();
    EXPECT_EQ(observer.backgrounds, 1);
    EXPECT_EQ(observer.foregrounds, 1);
    game->unsetDelegate(&observer);
    game->onEnterBackground();
    EXPECT_EQ(observer.backgrounds, 1);
}
