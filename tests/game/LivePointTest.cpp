/*
 * Checks that live points come back by the hour as game frames run, and that the delegate hears of
 * it. Tests spend points, move the fake clock and call frames, since the clock alone changes
 * nothing until update runs.
 */
#include "GameManagerFixture.h"

using LivePointTest = GameManagerTest;

TEST_F(LivePointTest, TwoHoursAwayRecoverTwoPointsInTwoFrames) {
    game->lives().consumeLivePoint(1);
    game->lives().consumeLivePoint(1);
    // One frame gives back at most one point. The first moves the recovery time on by 3600,
    // leaving 3601 seconds, enough for the second. That one fills the points, so the time becomes
    // now instead of START_TIME + 7200.
    now = START_TIME + 7201;

    frames(1);
    EXPECT_EQ(game->lives().getLivePoint(), 2);
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), START_TIME + 3600);
    frames(1);
    EXPECT_EQ(game->lives().getLivePoint(), 3);
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), now);
    EXPECT_EQ(observer.livePointRecoveries, 2);

    frames(5);
    EXPECT_EQ(game->lives().getLivePoint(), 3);
    EXPECT_EQ(observer.livePointRecoveries, 2);
    EXPECT_EQ(game->lives().getRestTimeToRecoverLivePoint(), 0);
}

TEST_F(LivePointTest, NoPointRecoversBeforeTheHourIsOver) {
    game->lives().consumeLivePoint(1);
    now = START_TIME + 3599;
    frames(3);
    EXPECT_EQ(game->lives().getLivePoint(), 2);
    now = START_TIME + 3600;
    frames(1);
    EXPECT_EQ(game->lives().getLivePoint(), 3);
}

TEST_F(LivePointTest, AnAbsenceShorterThanAllPointsKeepsTheClockOnItsBeat) {
    game->lives().consumeLivePoint(3);
    // Of the 5400 seconds away, 3600 buy one point and the other 1800 still count, so 3600 - 1800
    // = 1800 remain.
    now = START_TIME + 3600 + 1800;
    frames(3);
    EXPECT_EQ(game->lives().getLivePoint(), 1);
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), START_TIME + 3600);
    EXPECT_EQ(game->lives().getRestTimeToRecoverLivePoint(), 1800);
}

// The observer hears of points given back, and of nothing when the points are full.
TEST_F(LivePointTest, TheObserverHearsOfEveryPointGivenBack) {
    EXPECT_EQ(game->recoverLivePoint(1, false), 3);
    EXPECT_EQ(observer.livePointRecoveries, 0);
    game->lives().consumeLivePoint(1);
    EXPECT_EQ(game->recoverLivePoint(1, true), 3);
    EXPECT_EQ(observer.livePointRecoveries, 1);
}
