/*
 * Drives the game frame by frame against a hand-set clock to check when fans enter the corridor
 * and which kinds come. The tests move `now`, call frames() so that the timer can act, then read
 * the corridor through crowd(). Calls such as appearOneOta(true) bypass the timer and are used
 * where the kind matters rather than the moment. Saved values and flags are written first to set
 * up purchases and chances.
 */
#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using OtakuAppearanceTest = GameManagerTest;

// A new game starts with a last appearance time of 0, so the timer is far overdue and adds one fan
// a frame until the six places are taken. The sixth fan brings the timer up to the present.
TEST_F(OtakuAppearanceTest, AfterANewGameTheCorridorFillsOneFanPerFrame) {
    for (int fans = 1; fans <= 6; ++fans) {
        frames(1);
        EXPECT_EQ(game->crowd().getAppearingOtaNum(), fans);
    }
    EXPECT_EQ(game->getLastOtaAppearedTime(), now);
    EXPECT_EQ(observer.appearedKinds.size(), 6u);
    for (int kind : observer.appearedKinds) {
        EXPECT_EQ(kind, FAN_BOY_STUDENT);
    }
}

TEST_F(OtakuAppearanceTest, AFullCorridorHoldsTheTimerAndAFreedPlaceFillsElevenSecondsLater) {
    frames(6);
    // Time spent with a full corridor must not be saved up, or the place freed below would fill on
    // the next frame.
    now += 100000;
    frames(10);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 6);

    EXPECT_EQ(game->disappearOneOta(FAN_BOY_STUDENT), 0);
    const long tapTime = now;
    // Ten seconds after the tap is still too early: more than ten must have passed, so the fan
    // comes at eleven.
    now = tapTime + 10;
    frames(3);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 5);
    now = tapTime + 11;
    frames(1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 6);
}

TEST_F(OtakuAppearanceTest, InSteadyPlayAFanComesEveryTenSeconds) {
    game->buyRoom(1);
    startFromSaved(*game, {{"money", 0}});
    startFromSaved(*game, {{"lastOtaAppearedTime", std::to_string(now)}});
    now += 11;
    frames(1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1);
    // The timer moves on by the ten-second interval and not to the current time. The fan came at
    // second 11, but the next wait runs from second 10, so the second fan is due at 21, not at 22.
    EXPECT_EQ(game->getLastOtaAppearedTime(), START_TIME + 10);
    now += 9;
    frames(1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1);
    now += 1;
    frames(1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 2);
    EXPECT_EQ(game->getLastOtaAppearedTime(), START_TIME + 20);
}

TEST_F(OtakuAppearanceTest, ExtensionsWidenTheCorridor) {
    fillSavedFlags(*game, "hasBoughtRoomType", true);
    // Thirty frames are more than the 18 places need, so the count shows the capacity and not a
    // lack of frames.
    frames(30);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 18);
}

TEST_F(OtakuAppearanceTest, PausedTimerStillLetsAForcedFanIn) {
    game->pauseOtaAppearing();
    frames(5);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 0);
    // Without force the paused timer refuses and -1 comes back; a forced call returns the kind
    // that entered.
    EXPECT_EQ(game->appearOneOta(false), -1);
    EXPECT_GE(game->appearOneOta(true), 0);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1);
    game->resumeOtaAppearing();
    frames(1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 2);
}

TEST_F(OtakuAppearanceTest, ForcedFansIgnoreTheCapacity) {
    frames(6);
    EXPECT_EQ(game->appearOneOtaWithType(FAN_GIRL_STUDENT, true), FAN_GIRL_STUDENT);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 7);
    // The corridor held six fans, so the forced one sits at index 6 and index 7 is already
    // outside.
    EXPECT_EQ(game->crowd().getAppearingOtakuType(6), FAN_GIRL_STUDENT);
    EXPECT_EQ(game->crowd().getAppearingOtakuType(7), -1);
    EXPECT_EQ(game->crowd().getAppearingOtakuType(-1), -1);
}

TEST_F(OtakuAppearanceTest, KindsAreDrawnAmongTheBoughtOnes) {
    setSavedFlag(*game, "hasBoughtFanType", FAN_GIRL_STUDENT, true);
    setSavedFlag(*game, "hasBoughtFanType", FAN_OLD_NEIGHBOUR, true);
    setSavedFlag(*game, "hasBoughtFanType", FAN_TEACHER, true);
    bool seen[FAN_TYPE_COUNT] = {};
    for (int i = 0; i < 300; ++i) {
        const int kind = game->appearOneOta(true);
        ASSERT_GE(kind, 0);
        // The teacher is bought as well but lies above this bound, so it must not be drawn.
        // Stopping here also keeps a wrong kind from indexing past the end of `seen`.
        ASSERT_LE(kind, FAN_OLD_NEIGHBOUR);
        seen[kind] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(OtakuAppearanceTest, TheKindComesFromTheSystemGeneratorAlone) {
    fillSavedFlags(*game, "hasBoughtFanType", true);
    srand48(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(game->appearOneOta(true));
    }
    srand48(99);
    // The game's own generator gets a different seed while srand48 repeats its own; equal kinds in
    // both rounds show that the former has no part in the draw.
    seedRandomForTesting(12345);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(game->appearOneOta(true), first[i]);
    }
}

TEST_F(OtakuAppearanceTest, RareFansOnlyAfterTheStartTutorialAndForBoughtKinds) {
    // A chance of 100 percent takes luck out of the test, so the tutorial and the purchase decide
    // the result.
    startFromSaved(*game, {{"rareOtakuAppearPercentage", static_cast<double>(100.0)}});
    EXPECT_DOUBLE_EQ(game->getRareAppearPercentage(FAN_BOY_STUDENT), 0.0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_LT(game->appearOneOta(true), RARE_OTAKU_OFFSET);
    }
    EXPECT_FALSE(game->crowd().isRareOtakuAppearing());

    game->progress().tutorialEnded(17);
    EXPECT_DOUBLE_EQ(game->getRareAppearPercentage(FAN_BOY_STUDENT), 100.0);
    EXPECT_DOUBLE_EQ(game->getRareAppearPercentage(FAN_GIRL_STUDENT), 0.0);
    EXPECT_EQ(game->appearOneOta(true), FAN_BOY_STUDENT + RARE_OTAKU_OFFSET);
    EXPECT_TRUE(game->crowd().isRareOtakuAppearing());
}

TEST_F(OtakuAppearanceTest, RareFansAreScarce) {
    game->progress().tutorialEnded(17);
    int rare = 0;
    constexpr int appearances = 100000;
    for (int i = 0; i < appearances; ++i) {
        rare += game->isRareOtaku(game->appearOneOta(true)) ? 1 : 0;
    }
    // A new game has a rare chance of 0.3 percent, which gives 300 in 100000. The margin of 75 is
    // more than four standard deviations of about 17, so chance alone seldom fails this.
    EXPECT_NEAR(rare, 300, 75);
}

TEST_F(OtakuAppearanceTest, ClearingTheCorridorRestartsTheTimer) {
    frames(3);
    now += 5;
    game->clearOtaku();
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 0);
    EXPECT_EQ(game->getLastOtaAppearedTime(), now);
    EXPECT_FALSE(game->canAppearOta());
}
