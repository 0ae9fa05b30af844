#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressAction.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace engine {
namespace {

using testing::DirectorTest;

// An endless Repeat is a finite-time action and so can be a step of a sequence; RepeatForever is
// not, and that mistake is reported where the sequence is built.
template <typename A>
concept SequenceStep = requires(A action) {
    Sequence::create(action);
};
static_assert(SequenceStep<RefPtr<Repeat>>);
static_assert(!SequenceStep<RefPtr<RepeatForever>>);
// Owning pointers convert to a base, never to a derived or unrelated type.
static_assert(std::is_convertible_v<RefPtr<Sequence>, RefPtr<Action>>);
static_assert(!std::is_constructible_v<RefPtr<Sequence>, RefPtr<Action>>);
static_assert(!std::is_constructible_v<RefPtr<Sequence>, RefPtr<Repeat>>);

// Sets a flag when it is destroyed.
class WatchedNode : public Node {
  public:
    static RefPtr<WatchedNode> create(bool* destroyed) {
        RefPtr<WatchedNode> node = makeRef<WatchedNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~WatchedNode() override { *destroyed_ = true; }

  private:
    bool* destroyed_ = nullptr;
};

class ActionTimingTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Steps by dt until `seconds` have passed (the last step shorter if need be).
    void run(float seconds, float dt) {
        float left = seconds;
        while (left > 1e-6f) {
            const float now = std::min(dt, left);
            step(now);
            left -= now;
        }
    }
    RefPtr<Node> node;
};

TEST_F(ActionTimingTest, OneLongStepRunsEveryStepOfASequenceInOrder) {
    std::vector<int> order;
    std::vector<RefPtr<FiniteTimeAction>> steps;
    for (int i = 0; i < 10; ++i) {
        steps.push_back(MoveBy::create(0.1f, {1, 0}));
        steps.push_back(CallFunc::create([&order, i, this] {
            order.push_back(i);
            EXPECT_NEAR(node->getPositionX(), static_cast<float>(i + 1), 1e-4f);
        }));
    }
    node->runAction(Sequence::create(std::move(steps)));
    step(1.0f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The same nested action stepped at different frame rates ends in the same state, with the
// callbacks of each sequence at the same points.
TEST_F(ActionTimingTest, LargeAndSmallStepsGiveTheSameEndState) {
    for (float dt : {2.5f, 1.0f, 0.3f, 0.07f, 1.0f / 60.0f, 1.0f / 240.0f}) {
        node->setPosition(0, 0);
        node->setScale(1);
        std::vector<std::string> log;
        auto mark = [&](const char* what) {
            return CallFunc::create([&log, what, this] {
                log.push_back(std::string(what) + "@" +
                              std::to_string(static_cast<int>(node->getPositionX() + 0.5f)));
            });
        };
        node->runAction(Sequence::create(
            mark("start"),
            Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), mark("hop")), 3),
            Spawn::create(MoveBy::create(0.5f, {20, 0}), ScaleTo::create(0.2f, 2.0f),
                          Sequence::create(DelayTime::create(0.1f),
                                           CallFunc::create([&log] { log.push_back("inside"); }))),
            mark("end")));
        run(2.5f, dt);
        EXPECT_EQ(log, (std::vector<std::string>{"start@0", "hop@10", "hop@20", "hop@30", "inside",
                                                 "end@50"}))
            << "dt " << dt;
        EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f) << "dt " << dt;
        EXPECT_EQ(node->getScale(), 2.0f) << "dt " << dt;
    }
}

TEST_F(ActionTimingTest, InstantStepsFireWhenReached) {
    node->setVisible(false);
    node->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                     DelayTime::create(0.5f), Hide::create()));
    step(0.4f);
    EXPECT_FALSE(node->isVisible());
    step(0.1f);
    EXPECT_TRUE(node->isVisible());
    step(0.45f);
    EXPECT_TRUE(node->isVisible());
    step(0.05f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTimingTest, DialogOpenScaleEndsAtExactlyOneAfterItsDuration) {
    auto open = Sequence::create(ScaleTo::create(0.0f, 0.01f), ScaleTo::create(0.08f, 1.12f),
                                 ScaleTo::create(0.08f, 0.9f), ScaleTo::create(0.05f, 1.05f),
                                 ScaleTo::create(0.04f, 0.98f), ScaleTo::create(0.03f, 1.0f));
    EXPECT_FLOAT_EQ(open->getDuration(), 0.28f);
    for (float dt : {0.28f, 1.0f / 60.0f, 0.1f}) {
        node->setScale(0.5f);
        node->runAction(cloneAction(*open));
        run(0.28f, dt);
        EXPECT_EQ(node->getScale(), 1.0f) << "dt " << dt;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "dt " << dt;
    }
    // Before the end it is still moving.
    node->runAction(cloneAction(*open));
    step(0.1f);
    EXPECT_NEAR(node->getScale(), 1.12f + (0.9f - 1.12f) * 0.25f, 1e-4f);
}

TEST_F(ActionTimingTest, RepeatForeverCarriesOverAndAnInstantBodyRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(10.0f);
    EXPECT_EQ(calls, 1);
    step(0.0f);
    EXPECT_EQ(calls, 2);

    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; }))));
    step(1.05f);
    EXPECT_EQ(rounds, 10);
    step(0.05f);
    EXPECT_EQ(rounds, 11);
}

TEST_F(ActionTimingTest, TagsFindAndStopActions) {
    RefPtr<Action> move = MoveTo::create(1.0f, {100, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateTo::create(1.0f, 90));
    EXPECT_EQ(node->getActionByTag(7), move.get());
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    step(0.5f);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(move->getTarget(), nullptr);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 50.0f);
    EXPECT_EQ(node->getRotation(), 90.0f);
    node->runAction(MoveTo::create(1.0f, {0, 0}));
    node->stopAllActions();
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, StoppingFromInsideACallbackEndsTheSequenceThere) {
    bool after = false;
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&] { after = true; })));
    step(0.1f);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, AnActionRunFromACallbackGetsTheRestOfTheFrame) {
    // An instant action fires where the frame starts: the move it runs gets all of the frame.
    node->runAction(CallFunc::create([this] { node->runAction(MoveBy::create(1.0f, {10, 0})); }));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 5.0f);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
    // An interval action's end fires a quarter second into the frame.
    node->runAction(ProgressAction::create(0.25f, [this](float t) {
        if (t >= 1.0f) {
            node->runAction(MoveBy::create(1.0f, {10, 0}));
        }
    }));
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 12.5f, 1e-4f);
}

// A typewriter: each character's delay is run from the callback of the one before. At 60 fps
// the ten 0.03 s delays end on the frames that reach 0.03, 0.06, ... 0.30 s, on one node or
// hopping to a node whose actions were stepped earlier in the frame.
TEST_F(ActionTimingTest, ActionsChainedFromCallbacksKeepExactTime) {
    RefPtr<Node> earlier = Node::create();
    scene->addChild(earlier);
    for (bool hop : {false, true}) {
        earlier->stopAllActions();
        node->stopAllActions();
        earlier->runAction(DelayTime::create(100.0f));
        node->runAction(DelayTime::create(100.0f));
        int frame = 0;
        std::vector<int> ends;
        std::function<void(int)> type = [&](int character) {
            Node* on = hop && character % 2 == 1 ? earlier.get() : node.get();
            on->runAction(
                Sequence::create(DelayTime::create(0.03f), CallFunc::create([&, character] {
                                     ends.push_back(frame);
                                     if (character < 9) {
                                         type(character + 1);
                                     }
                                 })));
        };
        type(0);
        for (frame = 1; frame <= 20; ++frame) {
            step(1.0f / 60.0f);
        }
        EXPECT_EQ(ends, (std::vector<int>{2, 4, 6, 8, 9, 11, 13, 15, 17, 18})) << "hop " << hop;
    }
}

// Actions that take no time, each run from the callback of the one before, move on by one
// link a frame beyond the first instead of hanging the frame. A link run with nothing of the
// frame left waits for the next frame.
TEST_F(ActionTimingTest, AChainOfInstantActionsCannotHangAFrame) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        node->runAction(CallFunc::create(again));
    };
    node->runAction(CallFunc::create(again));
    step(1.0f / 60.0f);
    EXPECT_EQ(calls, 2);
    step(1.0f / 60.0f, 9);
    EXPECT_EQ(calls, 20);
    node->stopAllActions();

    bool fired = false;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                         node->runAction(CallFunc::create([&] { fired = true; }));
                                     })));
    step(0.5f);
    EXPECT_FALSE(fired);
    step(0.0f);
    EXPECT_TRUE(fired);
}

// A button's idle loop: wait, show, hop, then wait and slide without end. The endless step
// carries leftover time across its rounds at any frame rate and never ends.
TEST_F(ActionTimingTest, AnEndlessRepeatClosesASequenceAndKeepsTime) {
    struct Case {
        float dt;
        int frames;
    };
    // Each case runs 28.25 s: 2.5 s of opening, three rounds of 6.5 s, half of the fourth slide.
    for (const Case c : {Case{1.0f / 60.0f, 1695}, Case{0.25f, 113}, Case{28.25f, 1}}) {
        node->setVisible(false);
        node->setPosition(0, 0);
        int rounds = 0;
        RefPtr<Sequence> idle = Sequence::create(
            DelayTime::create(2.0f), Show::create(), JumpBy::create(0.5f, {0, 0}, 30, 3),
            Repeat::create(Sequence::create(DelayTime::create(6.0f), MoveBy::create(0.5f, {10, 0}),
                                            CallFunc::create([&] { ++rounds; })),
                           Repeat::FOREVER));
        EXPECT_TRUE(std::isinf(idle->getDuration()));
        node->runAction(idle);
        step(c.dt, c.frames);
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(rounds, 3);
        EXPECT_NEAR(node->getPositionX(), 35.0f, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3f);
        EXPECT_FALSE(idle->isDone());
        node->stopAllActions();
    }

    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), Repeat::FOREVER));
    step(10.0f);
    EXPECT_EQ(calls, 1);
    step(0.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTimingTest, RemoveSelfTakesTheNodeOffItsParentWhenReached) {
    bool destroyed = false;
    bool after = false;
    WatchedNode* fading = nullptr;
    {
        RefPtr<WatchedNode> owned = WatchedNode::create(&destroyed);
        fading = owned.get();
        scene->addChild(owned);
        owned->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create(),
                                          CallFunc::create([&] { after = true; })));
    }
    step(0.4f);
    EXPECT_EQ(fading->getParent(), scene.get());
    // The removal cleans up: the rest of its own sequence is stopped, and the node goes once
    // the step is over.
    step(0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);

    // Without cleanup the node keeps its other actions, to go on when it is added again.
    node->runAction(MoveBy::create(1.0f, {10, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(false)));
    step(0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(ActionTimingTest, AnActionAlreadyRunningIsNotRunTwice) {
    RefPtr<Action> move = MoveBy::create(1.0f, {10, 0});
    node->runAction(move);
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    other->runAction(cloneAction(*move));
    step(1.0f);
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(other->getPositionX(), 10.0f);
}

}  // namespace
}  // namespace engine
