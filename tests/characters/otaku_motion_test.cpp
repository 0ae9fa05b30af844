/*
 * Checks how a fan moves through the corridor and into its seat: walk steps, random walking, runs,
 * poses, entering and fading. The tests place a fan with a known walk rectangle in the scene,
 * start an action on it, advance time to just before and just after an expected moment, and look
 * at its pose, position, state and parent. Durations are divided by the speed rate, which is 1
 * normally and 6 in fast motion. The state decides which calls are accepted, so a fan that is
 * entering, seated or leaving refuses roomIn.
 */
#include <gtest/gtest.h>

#include "characters/OtakuCharacter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "tests/characters/characters_test_support.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

using State = OtakuCharacter::OtakuState;

class OtakuMotionTest : public CharactersTest {
  protected:
    OtakuCharacter* addFan(int kind, engine::Vec2 position = {320.0f, 40.0f}) {
        const engine::RefPtr<OtakuCharacter> fan = OtakuCharacter::create();
        EXPECT_TRUE(fan->initWithOtakuTypeWithRare(kind));
        fan->setAnchorPoint({0.5f, 0.0f});
        fan->setPosition(position);
        // The rectangle is origin and size, so x runs from 40 to 600 and y from 0 to 80.
        fan->setWalkRect({40.0f, 0.0f, 560.0f, 80.0f});
        scene->addChild(fan);
        return fan.get();
    }
    // Builds the frame name from the fan's own kind, so the tests name only the pose: 5 is the
    // step, 6 is standing, and 4 and 2 alternate in the posing action.
    static bool showsPose(const OtakuCharacter& fan, int pose) {
        return shows(fan, getResourceFanPoseName(fan.getOtakuType(), pose));
    }
};

TEST_F(OtakuMotionTest, CreatedFanStandsStillWithTheDefaults) {
    const OtakuCharacter* fan = addFan(3);
    EXPECT_EQ(fan->getState(), State::Created);
    EXPECT_TRUE(showsPose(*fan, 6));
    EXPECT_EQ(fan->getWalkDuration(), 1.0f);
    EXPECT_EQ(fan->getWalkRadius(), 10.0f);
    EXPECT_FALSE(fan->isFastMotion());
    EXPECT_EQ(fan->getSpeedRate(), 1.0f);
}

// A walk step of nominal 2 s: at rate 1 it moves in 2 s with frames of 0.5 s (2 loops of step
// and stand); at rate 6 in 1/3 s with frames of 1/36 s (6 loops).
TEST_F(OtakuMotionTest, WalkStepAtSpeedRatesOneAndSix) {
    const struct {
        float rate;
        float frame;
        int frames;
    } cases[] = {{1.0f, 0.5f, 4}, {6.0f, 1.0f / 36.0f, 12}};
    for (const auto& c : cases) {
        OtakuCharacter* fan = addFan(2, {100.0f, 40.0f});
        const engine::RefPtr<engine::FiniteTimeAction> walk =
            fan->getWalkToAction({300.0f, 40.0f}, 2.0f, c.rate);
        EXPECT_NEAR(walk->getDuration(), 2.0f / c.rate, 1e-4f);
        fan->runAction(walk);
        for (int slot = 0; slot < c.frames; ++slot) {
            // Half a frame first and whole frames after it, so each check falls in the middle of a
            // frame, away from the moment of change: at rate 1 these are 0.25, 0.75, 1.25 and 1.75
            // s.
            advance(slot == 0 ? c.frame * 0.5f : c.frame, c.frame / 4.0f);
            EXPECT_TRUE(showsPose(*fan, slot % 2 == 0 ? 5 : 6))
                << "rate " << c.rate << " slot " << slot;
        }
        EXPECT_TRUE(fan->isFlippedX()) << "a fan walking right faces right";
        // One more frame passes the end: at rate 1 the time is now 2.25 s of a 2 s walk.
        advance(c.frame, c.frame / 4.0f);
        EXPECT_EQ(fan->getNumberOfRunningActions(), 0u) << "rate " << c.rate;
        EXPECT_NEAR(fan->getPositionX(), 300.0f, 1e-3f);
        EXPECT_TRUE(showsPose(*fan, 6));
        fan->removeFromParent();
    }
}

TEST_F(OtakuMotionTest, WalkingLeftFacesLeft) {
    OtakuCharacter* fan = addFan(2, {300.0f, 40.0f});
    // Starts out facing right, so the walk itself has to turn the fan.
    fan->setFlippedX(true);
    fan->runAction(fan->getWalkToAction({100.0f, 40.0f}, 1.0f, 1.0f));
    advance(0.1f);
    EXPECT_FALSE(fan->isFlippedX());
}

TEST_F(OtakuMotionTest, RandomWalkingStaysInsideTheWalkRectangle) {
    // Starting in the corner with a radius of 50, many of the points within reach lie outside the
    // rectangle, which puts its limits to the test from the first step.
    OtakuCharacter* fan = addFan(0, {40.0f, 0.0f});
    fan->setWalkRadius(50.0f);
    fan->setWalkDuration(0.2f);
    fan->walk();
    EXPECT_EQ(fan->getState(), State::Roaming);
    // 600 steps of 0.05 s make 30 s, long enough for many walks of this short duration.
    for (int i = 0; i < 600; ++i) {
        advance(0.05f);
        EXPECT_GE(fan->getPositionX(), 40.0f - 1e-3f);
        EXPECT_LE(fan->getPositionX(), 600.0f + 1e-3f);
        EXPECT_GE(fan->getPositionY(), 0.0f - 1e-3f);
        EXPECT_LE(fan->getPositionY(), 80.0f + 1e-3f);
    }
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u) << "it walks on without end";
}

TEST_F(OtakuMotionTest, RunCrossesTheCorridorAndLeaves) {
    OtakuCharacter* fan = addFan(29);
    // The fan leaves the scene by itself when the run ends; this reference keeps it alive for the
    // checks after that.
    const engine::RefPtr<OtakuCharacter> keep(fan);
    fan->setOpacity(0);
    fan->run();
    EXPECT_TRUE(fan->isRunning());
    EXPECT_EQ(fan->getOpacity(), 255);
    EXPECT_EQ(fan->getState(), State::Roaming);
    const float startX = fan->getPositionX();
    // A run may start at either side, 10 points beyond a 640 point wide corridor, and it ends at
    // the opposite one.
    EXPECT_TRUE(startX == -10.0f || startX == 650.0f) << startX;
    EXPECT_GE(fan->getPositionY(), 0.0f);
    EXPECT_LT(fan->getPositionY(), 80.0f);

    // Rare kind 29 runs as kind 9: 4.2 s.
    advance(4.1f);
    EXPECT_EQ(fan->getParent(), scene.get());
    // 4.1 s is still inside the run and 4.3 s is past it.
    advance(0.2f);
    EXPECT_EQ(fan->getParent(), nullptr);
    EXPECT_NEAR(fan->getPositionX(), startX == -10.0f ? 650.0f : -10.0f, 1e-3f);
}

TEST_F(OtakuMotionTest, RunEndRemovesOnlyARunningFan) {
    OtakuCharacter* walker = addFan(1);
    walker->walk();
    EXPECT_FALSE(walker->isRunning());
    // For a fan that is not running, runEnd returns false and leaves both its parent and its walk
    // untouched.
    EXPECT_FALSE(walker->runEnd());
    EXPECT_EQ(walker->getParent(), scene.get());
    EXPECT_EQ(walker->getNumberOfRunningActions(), 1u);

    OtakuCharacter* runner = addFan(1);
    const engine::RefPtr<OtakuCharacter> keep(runner);
    // No time is advanced on this 10 s run, so the removal below comes from runEnd and not from
    // the run finishing.
    runner->run({0.0f, 40.0f}, {600.0f, 40.0f}, 10.0f);
    EXPECT_TRUE(runner->runEnd());
    EXPECT_EQ(runner->getParent(), nullptr);
    EXPECT_EQ(runner->getNumberOfRunningActions(), 0u);
}

TEST_F(OtakuMotionTest, FastMotionRunsEveryActionSixTimesFaster) {
    OtakuCharacter* fan = addFan(0);
    fan->setFastMotion(true);
    EXPECT_EQ(fan->getSpeedRate(), 6.0f);
    const engine::RefPtr<OtakuCharacter> keep(fan);
    // 18 s at rate 6 take 3 s: the fan still runs at 2.9 s and is gone at 3.1 s.
    fan->run({0.0f, 40.0f}, {600.0f, 40.0f}, 18.0f);
    advance(2.9f);
    EXPECT_TRUE(fan->isRunning());
    advance(0.2f);
    EXPECT_EQ(fan->getParent(), nullptr);
}

// Pose 4, and pose 2 when the sheet has it: the pose lasts 0.8 s / rate either way.
TEST_F(OtakuMotionTest, PoseWithAndWithoutItsSecondImage) {
    // The case with both images has to come first, because the frame removed for the others is not
    // put back into the shared cache during the loop.
    const struct {
        bool secondPose;
        float rate;
    } cases[] = {{true, 1.0f}, {false, 1.0f}, {false, 6.0f}};
    for (const auto& c : cases) {
        OtakuCharacter* fan = addFan(4);
        if (!c.secondPose) {
            engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(
                getResourceFanPoseName(4, 2));
        }
        fan->setFlippedX(true);
        const engine::RefPtr<engine::FiniteTimeAction> pose = fan->getPoseAction(0.8f, c.rate);
        EXPECT_NEAR(pose->getDuration(), 0.8f / c.rate, 1e-4f);
        fan->runAction(pose);
        // The pose is four frames long: 0.8 / 4 = 0.2 s each at rate 1, and 1/30 s at rate 6.
        const float frame = 0.2f / c.rate;
        for (int slot = 0; slot < 4; ++slot) {
            advance(slot == 0 ? frame * 0.5f : frame, frame / 4.0f);
            // Odd frames show the second image when there is one; without it pose 4 stays for all
            // four frames, so the duration is unchanged.
            const bool second = c.secondPose && slot % 2 == 1;
            EXPECT_TRUE(showsPose(*fan, second ? 2 : 4)) << "slot " << slot;
        }
        EXPECT_FALSE(fan->isFlippedX()) << "posing, the fan faces the idols";
        advance(frame);
        EXPECT_EQ(fan->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(showsPose(*fan, 6));
        fan->removeFromParent();
    }
}

TEST_F(OtakuMotionTest, RoomInWalksToTheSeatAndRefusesASecondStart) {
    OtakuCharacter* fan = addFan(5, {100.0f, 40.0f});
    EXPECT_TRUE(fan->roomIn({320.0f, 110.0f}, {320.0f, 160.0f}, {295.0f, 340.0f}));
    EXPECT_EQ(fan->getState(), State::Entering);
    // The refused call asks for a different seat, x 345, so the seat checked next shows that the
    // first one was not overwritten.
    EXPECT_FALSE(fan->roomIn({320.0f, 110.0f}, {320.0f, 160.0f}, {345.0f, 340.0f}));
    EXPECT_EQ(fan->getSeatPos(), engine::Vec2(295.0f, 340.0f));

    // The first leg takes 0.3 s; the extra 0.01 s steps just past its end.
    advance(0.3f + 0.01f);
    EXPECT_NEAR(fan->getPositionX(), 320.0f, 1e-3f);
    EXPECT_NEAR(fan->getPositionY(), 110.0f, 1e-3f);
    advance(0.8f + 0.2f + 0.5f);
    EXPECT_NEAR(fan->getPositionX(), 295.0f, 1e-3f);
    EXPECT_NEAR(fan->getPositionY(), 340.0f, 1e-3f);
    EXPECT_NEAR(fan->getScale(), 0.66f, 1e-4f);
    EXPECT_TRUE(showsPose(*fan, 4)) << "it cheers in its seat";
    // The one action left is the cheering. The state stays Entering, since reaching the seat does
    // not change it here.
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(fan->getState(), State::Entering);
}

TEST_F(OtakuMotionTest, StateRulesOfSeatingAndLeaving) {
    OtakuCharacter* fan = addFan(6);
    // setInRoom seats the fan at once, at the same scale of 0.66 that roomIn ends with; after it,
    // a second seating and roomIn are both refused.
    EXPECT_TRUE(fan->setInRoom());
    EXPECT_NEAR(fan->getScale(), 0.66f, 1e-4f);
    EXPECT_FALSE(fan->setInRoom());
    EXPECT_FALSE(fan->roomIn({320.0f, 110.0f}, {320.0f, 160.0f}, {295.0f, 340.0f}));

    const engine::RefPtr<OtakuCharacter> keep(fan);
    fan->fadeOutAndFin(3.0f);
    EXPECT_EQ(fan->getState(), State::Leaving);
    EXPECT_FALSE(fan->roomIn({320.0f, 110.0f}, {320.0f, 160.0f}, {295.0f, 340.0f}));
    advance(2.9f);
    EXPECT_EQ(fan->getParent(), scene.get());
    advance(0.2f);
    EXPECT_EQ(fan->getParent(), nullptr);
}

TEST_F(OtakuMotionTest, FadeInStartsTheRandomWalk) {
    OtakuCharacter* fan = addFan(7);
    fan->setOpacity(0);
    fan->fadeIn(0.5f);
    // 0.1 s past the fade, the single running action is the walk that followed it.
    advance(0.6f);
    EXPECT_EQ(fan->getOpacity(), 255);
    EXPECT_EQ(fan->getState(), State::Roaming);
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u);
}

}  // namespace
