/*
 * Checks the course of a whole game: the state a new one starts with, the close of a month, the
 * endings, and the restart into a new year. The shared fixture supplies the game, its clock and a
 * recording observer. Where a test needs a later state, startFromSaved() replaces the named values
 * and leaves the others as they were, so successive calls build on each other. The rest covers
 * progress flags reached through the game and life-cycle calls passed to the delegate.
 */
#include <climits>
#include <cstdlib>
#include <string>

#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using ProgressTest = GameManagerTest;

TEST_F(ProgressTest, NewGameStartsFromTheFirstMonth) {
    EXPECT_EQ(game->wallet().getMoney(), 200);
    EXPECT_EQ(game->wallet().getTotalMoney(), 200);
    EXPECT_EQ(game->lives().getLivePoint(), 3);
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), START_TIME);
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
    // Zero makes the appearance timer overdue at once, which is why the corridor fills during the
    // first frames.
    EXPECT_EQ(game->getLastOtaAppearedTime(), 0);
    EXPECT_EQ(game->getMaxOtaNum(), 6);
    EXPECT_TRUE(game->getIgnoredRestartDialog());
    EXPECT_TRUE(game->hasNewBadgeForCollection());
    EXPECT_DOUBLE_EQ(savedDouble(*game, "rareOtakuAppearPercentage"), 0.3);
}

// The load that follows at start-up decides what a new game shows.
TEST(GameManagerCreationTest, UntilTheFirstLoadNoLiveIsOnOfferAndNoBadgeIsShown) {
    // This test has no fixture, so it fixes the clock itself. The constructor reads the time,
    // which allows the real clock to be restored before the checks.
    setNowProvider([] { return 1700000000L; });
    const GameManager created;
    resetNowProvider();
    EXPECT_FALSE(created.lives().isLiveOccuring());
    EXPECT_EQ(created.getLastOtaAppearedTime(), 1700000000L);
    EXPECT_FALSE(created.hasNewBadgeForCollection());
}

TEST_F(ProgressTest, FinishingAMonthTurnsItsNeedIntoFameAndPaysItsMoney) {
    game->calendar().addLove(650);
    // The line needs a fan in it, or the empty line after the month's end would prove nothing.
    game->addOtakuToLine(FAN_BOY_STUDENT);
    EXPECT_TRUE(game->proceedNextMonth());
    EXPECT_EQ(game->calendar().getCurrentMonth(), 1);
    // April needs 500, so 150 of the 650 love carries over. Fame gains 50, and the money rises by
    // 300 from the starting 200.
    EXPECT_EQ(game->calendar().getLove(), 150);
    EXPECT_EQ(game->fame().getFame(), 50);
    EXPECT_EQ(game->wallet().getMoney(), 500);
    EXPECT_EQ(game->wallet().getTotalMoney(), 500);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 0);
    EXPECT_EQ(game->fame().getCurrentRank(), 2);
}

TEST_F(ProgressTest, TheLastMonthCannotBeFinished) {
    startFromSaved(*game, {{"month", MONTH_AFTER_YEAR_OVER}});
    // Even the largest possible love must not finish this month, and a refused call must leave
    // fame and money alone.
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
    // The month is still MONTH_YEAR_OVER from the call before; the fame of the true end alone
    // turns the answer to false. One month later the answer is true again, whatever the fame.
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
    // The starting 200 plus 1000, less the 200 spent on the girl student, leaves the 1000 expected
    // after the restart.
    game->wallet().addMoney(1000);
    game->buyFan(FAN_GIRL_STUDENT);
    game->addOtakuToLine(FAN_BOY_STUDENT);
    // Moving the clock shows that the restart sets the appearance timer to the present and does
    // not keep an old value.
    now += 50;

    game->gameover();

    EXPECT_EQ(game->calendar().getUnitGenerationNum(), 1);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 0);
    EXPECT_EQ(game->fame().getFame(), 5000);
    EXPECT_EQ(game->wallet().getMoney(), 1000);
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 0);
    EXPECT_EQ(game->getLastOtaAppearedTime(), now);
    // One finished generation is worth 100 percent. No goods have been bought, so the whole bonus
    // is the same number.
    EXPECT_EQ(game->getLoveBonusPercentageOfClear(), 100);
    EXPECT_EQ(game->getLoveBonusPercentage(), 100);
}

TEST_F(ProgressTest, FlagsOutsideTheirListsAreIgnored) {
    // 36 is the last story and 37 the first index outside; the collection items below are tested
    // in the same way at 99 and 100.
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

// A screen that goes away unsets only itself: the observer set after it stays told.
TEST_F(ProgressTest, LifeCycleReachesTheDelegateOnlyWhenOneIsSet) {
    RecordingDelegate former;
    // `former` is not the delegate in place, so unsetting it must leave `observer` registered.
    game->unsetDelegate(&former);
    game->onEnterBackground();
    game->onEnterForeground();
    EXPECT_EQ(observer.backgrounds, 1);
    EXPECT_EQ(observer.foregrounds, 1);
    game->unsetDelegate(&observer);
    game->onEnterBackground();
    // The count stays at 1 because the second call found no delegate, which must be harmless.
    EXPECT_EQ(observer.backgrounds, 1);
}
