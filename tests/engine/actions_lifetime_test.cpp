/*
 * Checks what becomes of running actions when their node is destroyed, or is cleaned up while
 * still alive. The tests run an action on a node, drive frames with step(), then drop the last
 * reference or remove the node, and inspect the action through a reference of their own. An enum
 * and a helper repeat the same check with the action bare or nested in a composite. Reference
 * counts and the manager's total of running actions show whether anything was left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

using testing::DirectorTest;
using testing::Phase;

// Remembers whether stop() ran and which target it saw then, as an action that does something
// of its own when it stops (a music fade pausing the music) would.
class StopProbe : public ActionInterval {
  public:
    static RefPtr<StopProbe> create() { return makeRef<StopProbe>(); }
    // Far longer than the 0.1 s the test steps, so the probe cannot finish by itself and a
    // recorded stop can only come from the node's release.
    bool init(const InitKey&) { return initWithDuration(10.0f); }
    RefPtr<Action> clone() const override { return create(); }
    void update(float) override {}
    void stop() override {
        // Read before the base class's stop() runs, so the value is the target as it was on entry.
        targetAtStop = getTarget();
        ActionInterval::stop();
    }

    // Two levels of absence: no value means stop() has not run, while a held nullptr means it ran
    // with no target.
    std::optional<Node*> targetAtStop;
};

// How the running action is built around the animation or the probe.
enum class Wrapping { Plain, InSequence, InSpawn, InRepeat, InRepeatForever };

// Returns an action that contains inner itself, not a copy, so a caller that keeps its own
// reference can look at inner after the outer action has gone.
RefPtr<Action> wrap(FiniteTimeAction* inner, Wrapping wrapping) {
    switch (wrapping) {
        case Wrapping::InSequence:
            return Sequence::create(DelayTime::create(0.0f), RefPtr<FiniteTimeAction>(inner));
        case Wrapping::InSpawn:
            // The delay ends before the inner action does, so the inner one is still running when
            // its partner has already finished.
            return Spawn::create(DelayTime::create(0.05f), RefPtr<FiniteTimeAction>(inner));
        case Wrapping::InRepeat:
            return Repeat::create(inner, 3);
        case Wrapping::InRepeatForever:
            return RepeatForever::create(inner);
        case Wrapping::Plain:
            // Leaves the switch for the return below, which hands back inner unwrapped.
            break;
    }
    return RefPtr<Action>(inner);
}

const Wrapping kWrappings[] = {Wrapping::Plain, Wrapping::InSequence, Wrapping::InSpawn,
                               Wrapping::InRepeat, Wrapping::InRepeatForever};

// Supplies four distinct frames and an animation over three of them. The fourth is kept for the
// sprite's own look, so the frame it had before and the frames it plays can be told apart by
// pointer.
class ActionsLifetimeTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            frames.push_back(SpriteFrame::create(Texture::create(10 + i, 10)));
        }
    }
    ActionManager& actions() { return director().getActionManager(); }

    // A sprite showing frame 3 that plays frames 0..2.
    RefPtr<Animate> animationOf(bool restore) {
        // One loop at 0.1 s a frame, 0.3 s in total, so a test that steps 0.15 s stops it midway.
        RefPtr<Animation> animation = Animation::create({frames[0], frames[1], frames[2]}, 0.1f, 1);
        animation->setRestoreOriginalFrame(restore);
        return Animate::create(animation);
    }

    // Holds one reference to each frame for the whole test, which is why a count of 1 means that
    // no sprite or animation holds it any more.
    std::vector<RefPtr<SpriteFrame>> frames;
};

// Covers 20 combinations: restoring or not, on the scene or never added, and five wrappings.
TEST_F(ActionsLifetimeTest, ASpriteReleasedWhileItsAnimationRunsIsNotReachedByTheStop) {
    for (const bool restore : {false, true}) {
        for (const bool wasOnScene : {false, true}) {
            for (const Wrapping wrapping : kWrappings) {
                SCOPED_TRACE(::testing::Message()
                             << "restore " << restore << ", on scene " << wasOnScene
                             << ", wrapping " << static_cast<int>(wrapping));
                RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[3]);
                // This reference keeps the animation alive past the sprite, so its targets can
                // still be read at the end.
                const RefPtr<Animate> animate = animationOf(restore);
                if (wasOnScene) {
                    scene->addChild(sprite);
                }
                sprite->runAction(wrap(animate, wrapping));
                step(0.0f);
                step(0.15f);
                if (wasOnScene) {
                    // Without cleanup the actions stay with the sprite, so it is the release below
                    // that has to stop them.
                    sprite->removeFromParent(false);
                }
                sprite = nullptr;

                // Only the test holds the original frame now: the animation let go of it, and
                // no restore put it back into the sprite being destroyed.
                EXPECT_EQ(frames[3]->getReferenceCount(), 1);
                EXPECT_EQ(animate->getTarget(), nullptr);
                EXPECT_EQ(animate->getOriginalTarget(), nullptr);
                EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
                // One more frame after the release, to show that stepping goes on without the
                // sprite.
                step(0.1f);
            }
        }
    }
}

TEST_F(ActionsLifetimeTest, RemovingWithCleanupStopsTheAnimationOnTheLiveSprite) {
    for (const bool restore : {false, true}) {
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[3]);
        scene->addChild(sprite);
        sprite->runAction(animationOf(restore));
        // The zero step starts the animation. Then 0.15 s at 0.1 s a frame is 1.5 frames in, so
        // frames[1] is showing.
        step(0.0f);
        step(0.15f);
        ASSERT_EQ(sprite->getSpriteFrame(), frames[1].get());
        sprite->removeFromParent(true);
        // Here the sprite is alive when the stop comes, so restoring takes effect and brings back
        // frames[3]; without it the sprite stays on frames[1].
        EXPECT_EQ(sprite->getSpriteFrame(), frames[restore ? 3 : 1].get()) << "restore " << restore;
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        sprite = nullptr;
        EXPECT_EQ(frames[3]->getReferenceCount(), 1);
    }
}

TEST_F(ActionsLifetimeTest, AReleasedNodesActionsStillStopButWithoutTheirTarget) {
    for (const Wrapping wrapping : kWrappings) {
        SCOPED_TRACE(static_cast<int>(wrapping));
        RefPtr<Node> node = Node::create();
        const RefPtr<StopProbe> probe = StopProbe::create();
        node->runAction(wrap(probe, wrapping));
        node->resume();
        step(0.1f);
        // Rules out an earlier stop, so the value found after the release must come from the
        // release.
        ASSERT_FALSE(probe->targetAtStop.has_value());
        node = nullptr;
        ASSERT_TRUE(probe->targetAtStop.has_value());
        EXPECT_EQ(*probe->targetAtStop, nullptr);
    }
}

// Stopping an action can release the last hold on another node, whose own actions then go while
// the first node's are still being stopped.
TEST_F(ActionsLifetimeTest, ActionsThatReleaseAnotherNodeWhenStoppedLeaveNoActionBehind) {
    for (const bool byRelease : {false, true}) {
        SCOPED_TRACE(byRelease ? "released" : "stopAllActions");
        RefPtr<Node> other = Node::create();
        other->runAction(DelayTime::create(5.0f));
        RefPtr<Node> node = Node::create();
        node->runAction(Sequence::create(DelayTime::create(5.0f),
                                         CallFunc::create([keep = other] { keep->setTag(1); })));
        // A second action on the same node, so there is more than one to stop when the other node
        // is released.
        node->runAction(DelayTime::create(5.0f));
        other = nullptr;
        if (byRelease) {
            node = nullptr;
        } else {
            node->stopAllActions();
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        }
        // The total covers both nodes, so it also shows that the other node's delay went with it.
        EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsLifetimeTest, ANodeReleasedByAnotherNodesActionIsReachedByNothingAfterwards) {
    int otherTimerCalls = 0;
    int otherTouchEnds = 0;
    RefPtr<Node> other = Node::create();
    other->setContentSize({100, 100});
    scene->addChild(other);
    const RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    // Claims the touch, so that its end would be delivered to this listener if the node were still
    // there.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&otherTouchEnds](Touch*, Event* event) {
        ++otherTouchEnds;
        event->getCurrentTarget()->setTag(2);
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, other);
    touch(Phase::Began, {50, 50});

    const RefPtr<Node> node = Node::create();
    scene->addChild(node);
    // Captures by reference, so the callback owns nothing and clearing the test's pointer drops
    // the last hold, in the middle of a step.
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&other] {
                                         other->removeFromParent(false);
                                         // Resumed after the removal, so its move and timer are
                                         // not quiet merely because they are paused.
                                         other->resume();
                                         other = nullptr;
                                     })));
    other->runAction(MoveBy::create(1.0f, {10, 0}));
    other->schedule([&otherTimerCalls](float) { ++otherTimerCalls; }, 0.0f, "tick");
    step(0.0f);
    step(0.1f);
    ASSERT_EQ(other, nullptr);
    // The timer may have run before the release, so later calls are measured against this count,
    // not against zero.
    const int timerCallsAtRelease = otherTimerCalls;
    step(0.1f);
    touch(Phase::Ended, {50, 50});
    EXPECT_EQ(otherTimerCalls, timerCallsAtRelease);
    EXPECT_EQ(otherTouchEnds, 0);
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
