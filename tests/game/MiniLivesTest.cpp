/*
 * Checks the mini-lives on their own, without the game model: spending and recovering points, the
 * hourly clock, the offer and a run. Time comes from the fixture's now, so a test moves that field
 * and asks again. Spending from full points starts the hour, and the later time answers are
 * counted from that moment. An offer and a point are both needed for a live to run.
 */
#include "game/MiniLives.h"

#include <gtest/gtest.h>

#include "game/Clock.h"
#include "game/Random.h"

namespace {

// The mini-lives on a clock that only moves when the test moves it.
class MiniLivesTest : public ::testing::Test {
  protected:
    static constexpr long START_TIME = 1700000000;

    void SetUp() override {
        setNowProvider([this] { return now; });
        seedRandomForTesting(1);
        // The member was constructed before SetUp installed the clock and the seed, so a new one
        // is assigned to start under both.
        lives = MiniLives();
    }
    // The provider captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { resetNowProvider(); }

    long now = START_TIME;
    MiniLives lives;
};

}  // namespace

TEST_F(MiniLivesTest, TheHourStartsWithTheFirstPointSpent) {
    now = START_TIME + 100;
    EXPECT_EQ(lives.consumeLivePoint(1), 2);
    EXPECT_EQ(lives.getLastLivePointRecoveredTime(), START_TIME + 100);
    now += 60;
    // The points are no longer full, so this spending must not restart the hour. The next point
    // stays due at 100 + 3600 = 3700 after the start, and both missing points take 3540 + 3600 =
    // 7140 seconds.
    EXPECT_EQ(lives.consumeLivePoint(1), 1);
    EXPECT_EQ(lives.getLastLivePointRecoveredTime(), START_TIME + 100);
    EXPECT_EQ(lives.getLivePointRecoverTime(), START_TIME + 3700);
    EXPECT_EQ(lives.getRestTimeToRecoverLivePoint(), 3600 - 60);
    EXPECT_EQ(lives.getRestTimeToFullRecoverLivePoint(), 2 * 3600 - 60);
}

TEST_F(MiniLivesTest, NoPointIsSpentWithoutPoints) {
    lives.consumeLivePoint(3);
    // -1 means refused, while 0 would mean that the last point was spent.
    EXPECT_EQ(lives.consumeLivePoint(1), -1);
    EXPECT_EQ(lives.getLivePoint(), 0);
}

TEST_F(MiniLivesTest, APointIsDueOnceTheHourIsOverAndNeverWhenFull) {
    EXPECT_FALSE(lives.isLivePointDue(START_TIME + 99999));
    lives.consumeLivePoint(1);
    EXPECT_FALSE(lives.isLivePointDue(START_TIME + 3599));
    EXPECT_TRUE(lives.isLivePointDue(START_TIME + 3600));
}

TEST_F(MiniLivesTest, RecoveringWithKeepTimeLeavesTheClock) {
    lives.consumeLivePoint(1);
    now += 1000;
    // With true as the second argument the recovery time stays at START_TIME, although 1000
    // seconds have passed.
    EXPECT_EQ(lives.recoverLivePoint(1, true), 3);
    EXPECT_EQ(lives.getLastLivePointRecoveredTime(), START_TIME);
}

TEST_F(MiniLivesTest, PointsStopAtThree) {
    EXPECT_EQ(lives.recoverLivePoint(1, false), 3);
    lives.consumeLivePoint(2);
    // One point is left and five are given, but the sum of 6 is cut to 3.
    EXPECT_EQ(lives.recoverLivePoint(5, false), 3);
    EXPECT_EQ(lives.getRestTimeToFullRecoverLivePoint(), 0);
}

// A live is offered among those up to the last one bought, and only with a point to run it.
TEST_F(MiniLivesTest, ALiveIsOfferedOnlyWithAPointToRunIt) {
    // A new object already holds an offer, which the run test below uses without calling
    // occurLive. It is ended here so that occurLive has to make one.
    lives.endLive();
    EXPECT_EQ(lives.occurLive(LIVE_GYMNASIUM)->type, LIVE_GYMNASIUM);
    lives.consumeLivePoint(3);
    EXPECT_EQ(lives.occurLive(LIVE_GYMNASIUM), nullptr);
    EXPECT_FALSE(lives.isLiveOccuring());
}

// A run spends the point, counts itself and ends the offer; without an offer nothing runs.
TEST_F(MiniLivesTest, TheFirstRunSucceedsAndEndsTheOffer) {
    const MiniLives::Run first = lives.runCurrentLive();
    EXPECT_EQ(first.type, LIVE_GYMNASIUM);
    EXPECT_EQ(first.result, LIVE_RESULT_SUCCESS);
    EXPECT_EQ(lives.getLivePoint(), 2);
    EXPECT_EQ(lives.getTotalLiveExecNum(), 1);
    EXPECT_FALSE(lives.isLiveOccuring());

    // The first run ended the offer, so LIVE_NONE tells the caller that nothing ran, and neither
    // the points nor the count may change.
    const MiniLives::Run none = lives.runCurrentLive();
    EXPECT_EQ(none.type, LIVE_NONE);
    EXPECT_EQ(lives.getLivePoint(), 2);
    EXPECT_EQ(lives.getTotalLiveExecNum(), 1);
}

TEST_F(MiniLivesTest, TheMoneyOfALiveByItsResult) {
    EXPECT_EQ(MiniLives::getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_SUCCESS), 30);
    EXPECT_EQ(MiniLives::getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_GREAT_SUCCESS), 150);
    EXPECT_EQ(MiniLives::getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_FAILURE), 15);
    // LIVE_TYPE_COUNT is one past the last live, and a type without a row pays 0.
    EXPECT_EQ(MiniLives::getMoneyOfLive(LIVE_TYPE_COUNT, LIVE_RESULT_SUCCESS), 0);
}
