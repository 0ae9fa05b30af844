/*
 * Checks the idol's dances in three ways: by the length of the action built for a step, by the
 * position or pose after the frame loop has run for a given time, and by the size of the step list
 * that the fever and live settings fill. Each idol is put into the running scene, because its
 * actions only advance when the director steps that scene. The step list is static and so shared
 * by all idols.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/HimeCharacter.h"
#include "tests/characters/characters_test_support.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

class HimeDanceTest : public CharactersTest {
  protected:
    HimeCharacter* addIdol(IdolType idol) {
        const engine::RefPtr<HimeCharacter> hime = HimeCharacter::create();
        EXPECT_TRUE(hime->initWithIdolInfo(idol));
        hime->setPosition(320.0f, 490.0f);
        scene->addChild(hime);
        // The local reference ends here and the scene keeps the idol alive, so the pointer is good
        // until removeFromParent.
        return hime.get();
    }
};

struct StepLength {
    int step;
    float speed;
    float seconds;
};

TEST_F(HimeDanceTest, StepLengthsFollowTheFrameTimeExceptForTheChainedSteps) {
    const HimeCharacter* hime = addIdol(IDOL_HINAKO);
    // Steps 0, 32, 35 and -1 last no time, yet they must still return an action, since the loop
    // calls getDuration on the result.
    const StepLength cases[] = {
        {0, 1.0f, 0.0f},
        {1, 1.0f, 1.6f},
        {6, 2.0f, 0.8f},
        {9, 1.0f, 2.6f},
        {20, 1.0f, 0.4f},
        {25, 1.0f, 1.6f},
        {32, 1.0f, 0.0f},
        {34, 0.5f, 3.2f},
        {35, 1.0f, 0.0f},
        {-1, 1.0f, 0.0f},
        // Chained steps play their parts at speed 1 whatever speed they are asked for.
        {21, 2.0f, 2.8f},
        {24, 0.5f, 1.2f},
    };
    for (const StepLength& c : cases) {
        EXPECT_NEAR(hime->getDanceAction(c.step, c.speed)->getDuration(), c.seconds, 1e-4f)
            << "step " << c.step << " at speed " << c.speed;
    }
}

TEST_F(HimeDanceTest, StepThirtyThreeBobsLongestForManaAndShortestForArisa) {
    const struct {
        IdolType idol;
        float seconds;
    } cases[] = {{IDOL_HINAKO, 2.0f}, {IDOL_MANA, 2.4f}, {IDOL_ARISA, 1.6f}};
    for (const auto& c : cases) {
        HimeCharacter* hime = addIdol(c.idol);
        EXPECT_NEAR(hime->getDanceAction(33, 1.0f)->getDuration(), c.seconds, 1e-4f);

        // The idol goes down and comes back to where it stood.
        hime->runAction(hime->getDanceAction(33, 1.0f));
        // Halfway through, 1.2 s for Mana, the idol must be more than 10 below its starting
        // height.
        advance(c.seconds / 2.0f);
        EXPECT_LT(hime->getPositionY(), 490.0f - 10.0f) << "idol " << c.idol;
        // The extra 0.05 s is three frames, enough for the action to finish despite rounding in
        // the frame times.
        advance(c.seconds / 2.0f + 0.05f);
        EXPECT_NEAR(hime->getPositionX(), 320.0f, 1e-3f);
        EXPECT_NEAR(hime->getPositionY(), 490.0f, 1e-3f);
        hime->removeFromParent();
    }
}

TEST_F(HimeDanceTest, RoomRoutineDependsOnTheLoveLevel) {
    // Steps 1 and 2 take 3.2 s at every level; what follows tells the routines apart.
    const struct {
        int level;
        float at;
        int pose;
    } cases[] = {
        {3, 3.3f, 4},   // step 33
        {4, 3.3f, 9},   // step 5
        {5, 4.9f, 4},   // then step 34
        {6, 4.9f, 17},  // step 5, then step 10
        {8, 3.3f, 17},  // step 10, no step 5
        {8, 4.3f, 22},  // then step 12
        {12, 5.1f, 4},  // and the still step 3 at the end
    };
    for (const auto& c : cases) {
        HimeCharacter* hime = addIdol(IDOL_MANA);
        hime->danceInRoom(c.level);
        // Time counts from danceInRoom on a fresh idol, so 3.3 s at level 3 is 0.1 s into step 33.
        advance(c.at);
        EXPECT_TRUE(shows(*hime, getResourceIdolPoseName(IDOL_MANA, c.pose)))
            << "level " << c.level << " at " << c.at << " s";
        hime->removeFromParent();
    }
}

TEST_F(HimeDanceTest, FeverListGrowsWithTheLevel) {
    const struct {
        int level;
        std::size_t steps;
    } cases[] = {{0, 3},  {1, 3},  {2, 5},  {3, 5},  {4, 8},   {5, 8},
                 {6, 10}, {7, 10}, {8, 15}, {9, 15}, {10, 20}, {11, 20}};
    for (const auto& c : cases) {
        HimeCharacter::setDanceInFever(c.level);
        // The exact size also shows that each call replaces the shared list: appending would give
        // 6 steps at level 1, not 3.
        ASSERT_EQ(HimeCharacter::s_randomDanceType.size(), c.steps) << "level " << c.level;
        for (const int step : HimeCharacter::s_randomDanceType) {
            EXPECT_GE(step, 1);
            EXPECT_LE(step, 32);
        }
    }
}

TEST_F(HimeDanceTest, LiveRoutinesCoverLiveNumbersZeroToSixOnly) {
    HimeCharacter* hime = addIdol(IDOL_ARISA);
    HimeCharacter::setDanceInLive(3);
    EXPECT_EQ(HimeCharacter::s_randomDanceType.size(), 10u);
    for (int live = 0; live <= 6; ++live) {
        EXPECT_TRUE(hime->danceInLive(live)) << "live " << live;
        // Still one action after each call, so a new routine takes the place of the one before.
        EXPECT_EQ(hime->getNumberOfRunningActions(), 1u);
    }
    for (const int live : {-1, 7}) {
        // The room dance gives the idol a running action, so the count of 0 below shows that a
        // refused live number also stops the current dance.
        hime->danceInRoom(1);
        EXPECT_FALSE(hime->danceInLive(live)) << "live " << live;
        EXPECT_EQ(hime->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(HimeDanceTest, WaitDanceSwaysStepOneAtHalfSpeedWithoutEnd) {
    HimeCharacter* hime = addIdol(IDOL_HINAKO);
    hime->waitDance();
    advance(0.2f);
    EXPECT_TRUE(shows(*hime, getResourceIdolPoseName(IDOL_HINAKO, 0)));
    advance(0.4f);
    EXPECT_TRUE(shows(*hime, getResourceIdolPoseName(IDOL_HINAKO, 1)));
    // Step 1 takes 1.6 s, so 3.2 s at half speed. One full round later the same pose must be
    // showing again.
    advance(3.2f);
    EXPECT_TRUE(shows(*hime, getResourceIdolPoseName(IDOL_HINAKO, 1)));
    EXPECT_EQ(hime->getNumberOfRunningActions(), 1u);
}

}  // namespace
