#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using LivePointTest = GameManagerTest;

TEST_F(LivePointTest, TheHourStartsWithTheFirstPointSpent) {
    now = START_TIME + 100;
    EXPECT_EQ(game->consumeLivePoint(1), 2);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME + 100);
    now += 60;
    EXPECT_EQ(game->consumeLivePoint(1), 1);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME + 100);
    EXPECT_EQ(game->getLivePointRecoverTime(), START_TIME + 3700);
    EXPECT_EQ(game->getRestTimeToRecoverLivePoint(), 3600 - 60);
    EXPECT_EQ(game->getRestTimeToFullRecoverLivePoint(), 2 * 3600 - 60);
}

TEST_F(LivePointTest, NoPointIsSpentWithoutPoints) {
    startFromSaved(*game, {{"livePoint", 0}});
    EXPECT_EQ(game->consumeLivePoint(1), -1);
    EXPECT_EQ(game->getLivePoint(), 0);
}

TEST_F(LivePointTest, TwoHoursAwayRecoverTwoPointsInTwoFrames) {
    game->consumeLivePoint(1);
    game->consumeLivePoint(1);
    now = START_TIME + 7201;

    frames(1);
    EXPECT_EQ(game->getLivePoint(), 2);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME + 3600);
    frames(1);
    EXPECT_EQ(game->getLivePoint(), 3);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), now);
    EXPECT_EQ(observer.livePointRecoveries, 2);

    frames(5);
    EXPECT_EQ(game->getLivePoint(), 3);
    EXPECT_EQ(observer.livePointRecoveries, 2);
    EXPECT_EQ(game->getRestTimeToRecoverLivePoint(), 0);
}

TEST_F(LivePointTest, NoPointRecoversBeforeTheHourIsOver) {
    game->consumeLivePoint(1);
    now = START_TIME + 3599;
    frames(3);
    EXPECT_EQ(game->getLivePoint(), 2);
    now = START_TIME + 3600;
    frames(1);
    EXPECT_EQ(game->getLivePoint(), 3);
}

TEST_F(LivePointTest, AnAbsenceShorterThanAllPointsKeepsTheClockOnItsBeat) {
    game->consumeLivePoint(3);
    now = START_TIME + 3600 + 1800;
    frames(3);
    EXPECT_EQ(game->getLivePoint(), 1);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME + 3600);
    EXPECT_EQ(game->getRestTimeToRecoverLivePoint(), 1800);
}

TEST_F(LivePointTest, RecoveringWithKeepTimeLeavesTheClock) {
    game->consumeLivePoint(1);
    now += 1000;
    EXPECT_EQ(game->recoverLivePoint(1, true), 3);
    EXPECT_EQ(game->getLastLivePointRecoveredTime(), START_TIME);
    EXPECT_EQ(observer.livePointRecoveries, 1);
}

TEST_F(LivePointTest, FullPointsRecoverNothing) {
    EXPECT_EQ(game->recoverLivePoint(1, false), 3);
    EXPECT_EQ(observer.livePointRecoveries, 0);
    startFromSaved(*game, {{"livePoint", 1}});
    EXPECT_EQ(game->recoverLivePoint(5, false), 3);
}
