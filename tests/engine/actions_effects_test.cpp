#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ProgressAction.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

using testing::DirectorTest;

class ActionEffectsTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    RefPtr<Node> node;
};

// Each action's end state, reached exactly at its duration with coarse and fine steps.
TEST_F(ActionEffectsTest, EachActionEndsAtItsTargetState) {
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        std::function<void(const Node&)> check;
    };
    const std::vector<Case> cases = {
        {"RotateTo", [] { return RotateTo::create(0.5f, -20); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), -20.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 45); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 55.0f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3, 0.5f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 6.0f);
             EXPECT_EQ(n.getScaleY(), 1.0f);
         }},
        {"FadeOut", [] { return FadeOut::create(0.5f); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 77); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.5f, 100, 100, 100); },
         [](const Node& n) {
             EXPECT_EQ(n.getColor(), (Color3B{100, 100, 100}));
         }},
        {"FlipX", [] { return FlipX::create(true); },
         [](const Node& n) { EXPECT_TRUE(n.isFlippedX()); }},
        // Hops in place end where they started.
        {"JumpBy",
         [] {
             return JumpBy::create(0.5f, {0, 0}, 200, 3);
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20)); }},
    };
    for (const Case& c : cases) {
        for (float dt : {0.5f, 0.01f, 2.0f}) {
            node->setRotation(10);
            node->setScale(2, 2);
            node->setOpacity(128);
            node->setColor({255, 0, 0});
            node->setFlippedX(false);
            node->setPosition(10, 20);
            node->runAction(c.make());
            for (float t = 0; t < 0.5f - 1e-4f; t += dt) {
                step(dt);
            }
            SCOPED_TRACE(std::string(c.name) + " dt " + std::to_string(dt));
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            c.check(*node);
        }
    }
}

TEST_F(ActionEffectsTest, JumpHopsUpAtMidHopAndMovesAddUp) {
    node->runAction(JumpBy::create(1.0f, {0, 0}, 100, 2));
    node->runAction(MoveBy::create(1.0f, {40, 0}));
    step(0.25f);
    // A quarter of the way: the top of the first hop.
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
    step(0.75f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionX(), 40.0f, 1e-3f);
}

TEST_F(ActionEffectsTest, ProgressActionSeesItsProgressEndingAtOne) {
    std::vector<float> seen;
    node->runAction(ProgressAction::create(1.0f, [&](float t) { seen.push_back(t); }));
    step(0.25f);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(ActionEffectsTest, ActionsWaitWhileTheDirectorIsPaused) {
    node->runAction(MoveBy::create(1.0f, {10, 0}));
    director().pause();
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    director().resume();
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 5.0f);
}

class AnimateTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            frames.push_back(SpriteFrame::create(Texture::create(10 + i, 10)));
        }
        sprite = Sprite::createWithSpriteFrame(frames[3]);
        scene->addChild(sprite);
    }
    // Which of frames 0..3 the sprite shows.
    int shown() const {
        for (int i = 0; i < 4; ++i) {
            if (sprite->getSpriteFrame() == frames[static_cast<std::size_t>(i)].get()) {
                return i;
            }
        }
        return -1;
    }

    std::vector<RefPtr<SpriteFrame>> frames;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, FramesFollowTheClockThroughLoopsAndEndOnTheLastOrTheOriginal) {
    for (bool restore : {false, true}) {
        sprite->setSpriteFrame(frames[3]);
        RefPtr<Animation> animation = Animation::create({frames[0], frames[1], frames[2]}, 0.1f, 2);
        animation->setRestoreOriginalFrame(restore);
        RefPtr<Animate> animate = Animate::create(animation);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
        sprite->runAction(animate);
        std::vector<int> seen;
        for (int i = 0; i < 6; ++i) {
            step(i == 0 ? 0.0f : 0.1f);
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
        step(0.1f);
        EXPECT_EQ(shown(), restore ? 3 : 2) << "restore " << restore;
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(AnimateTest, ARepeatingWalkOfMovesAndFramesKeepsTimeAtAnyFrameRate) {
    for (float dt : {1.0f / 60.0f, 0.35f}) {
        sprite->setPosition(0, 0);
        RefPtr<Animation> animation = Animation::create({frames[0], frames[1]}, 0.25f, 1);
        sprite->runAction(RepeatForever::create(Spawn::create(
            Animate::create(animation),
            Sequence::create(MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {-10, 0})))));
        float elapsed = 0.0f;
        while (elapsed + dt <= 2.1f + 1e-4f) {
            step(dt);
            elapsed += dt;
        }
        step(2.125f - elapsed);
        // 2.125 s: a quarter into the fifth round, half through its first frame and move.
        EXPECT_EQ(shown(), 0) << "dt " << dt;
        EXPECT_NEAR(sprite->getPositionX(), 5.0f, 1e-3f) << "dt " << dt;
        sprite->stopAllActions();
    }
}

// Two pictures alternating every 0.1 s for as long as the screen stays: after an hour of 60 fps
// frames they still switch on the very frames that reach each boundary. A finite animation of
// that length keeps time the same way.
TEST_F(AnimateTest, LongAnimationsSwitchFramesExactlyOnTheBoundaries) {
    constexpr int kHour = 60 * 60 * 60;
    for (unsigned loops : {Animation::LOOPS_FOREVER, 18010u}) {
        RefPtr<Animate> animate =
            Animate::create(Animation::create({frames[0], frames[1]}, 0.1f, loops));
        sprite->runAction(animate);
        int wrong = 0;
        int firstWrong = 0;
        for (int frame = 1; frame <= kHour + 24; ++frame) {
            step(1.0f / 60.0f);
            // Six frames of 1/60 s a picture.
            if (shown() != frame / 6 % 2 && wrong++ == 0) {
                firstWrong = frame;
            }
        }
        EXPECT_EQ(wrong, 0) << "loops " << loops << ", first wrong frame " << firstWrong;
        EXPECT_FALSE(animate->isDone());
        sprite->stopAllActions();
    }
}

// A wait, then two poses of 0.5 s each without end: the endless animation closes the sequence
// and starts exactly where the wait ends, also when one frame spans both.
TEST_F(AnimateTest, AnEndlessAnimationClosesASequence) {
    // Frame lengths in 60ths of a second; the wait is 18 of them and each pose 30.
    for (int ticks : {1, 15}) {
        // A loop count of -1 converts to the endless one.
        RefPtr<Animation> poses = Animation::create({frames[0], frames[1]}, 0.5f, -1);
        RefPtr<Sequence> cheer = Sequence::create(DelayTime::create(0.3f), Animate::create(poses));
        EXPECT_TRUE(std::isinf(cheer->getDuration()));
        sprite->setSpriteFrame(frames[3]);
        sprite->runAction(cheer);
        std::vector<int> seen;
        std::vector<int> expected;
        for (int tick = ticks; tick <= 180; tick += ticks) {
            step(static_cast<float>(ticks) / 60.0f);
            seen.push_back(shown());
            expected.push_back(tick < 18 ? 3 : (tick - 18) / 30 % 2);
        }
        EXPECT_EQ(seen, expected) << "ticks " << ticks;
        EXPECT_FALSE(cheer->isDone());
        sprite->stopAllActions();
    }
}

// A missing picture keeps its slot: the sprite holds the frame before it meanwhile (the one it
// had, when the first is missing), and the animation lasts as long as its slots say.
TEST_F(AnimateTest, AMissingFrameKeepsItsTime) {
    struct Case {
        const char* name;
        std::vector<RefPtr<SpriteFrame>> slots;
        std::vector<int> shownPerStep;
    };
    const std::vector<Case> cases = {
        {"first", {nullptr, frames[1], frames[2]}, {3, 1, 2, 2}},
        {"middle", {frames[0], nullptr, frames[2]}, {0, 0, 2, 2}},
        {"last", {frames[0], frames[1], nullptr}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        sprite->setSpriteFrame(frames[3]);
        RefPtr<Animate> animate = Animate::create(Animation::create(c.slots, 0.1f, 1));
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f) << c.name;
        sprite->runAction(animate);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            step(i == 0 ? 0.0f : 0.1f);
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, c.shownPerStep) << c.name;
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace engine
