/*
 * Checks the timers and update calls that run as the director steps: intervals, delays, repeat
 * counts, pausing, and removal from inside a callback. Nodes are hung in the running scene, given
 * callbacks that record into local variables, and driven by step(). Because of those locals, a
 * test that loops removes its node before each pass ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core_test_support.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using testing::DirectorTest;

class SchedulerTest : public DirectorTest {
  protected:
    RefPtr<Node> addNode() {
        RefPtr<Node> node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(SchedulerTest, IntervalsCarryLeftoverTimeWhateverTheFrameRate) {
    struct Case {
        float dt;
        int frames;
    };
    for (const Case& c : {Case{1.0f, 1}, Case{0.25f, 4}, Case{1.0f / 60.0f, 60}, Case{0.3f, 3}}) {
        RefPtr<Node> node = addNode();
        std::vector<float> calls;
        node->schedule([&](float passed) { calls.push_back(passed); }, 0.1f, "tick");
        step(c.dt, c.frames);
        // Gives 10 calls for the cases lasting 1 s and 9 for 0.3 * 3. The small addend keeps
        // rounding from costing a call, as a quotient just under 9 would be cut to 8.
        const int expected = static_cast<int>(c.dt * static_cast<float>(c.frames) / 0.1f + 1e-3f);
        EXPECT_EQ(static_cast<int>(calls.size()), expected) << "dt " << c.dt;
        for (float passed : calls) {
            EXPECT_FLOAT_EQ(passed, 0.1f);
        }
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, DelayAndRepeatCountAndOnce) {
    RefPtr<Node> node = addNode();
    std::vector<std::string> calls;
    // The first call comes after the 1 s delay and 2 repeats follow 0.5 s apart: 1.0, 1.5 and 2.0
    // s, three calls in all. The 5 s step must give the last two and no more.
    node->schedule([&](float) { calls.push_back("repeat"); }, 0.5f, 2, 1.0f, "repeat");
    node->scheduleOnce([&](float) { calls.push_back("once"); }, 0.75f, "once");
    step(0.25f, 2);
    EXPECT_TRUE(calls.empty());
    step(0.25f, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "repeat"}));
    EXPECT_FALSE(node->isScheduled("once"));
    step(5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "repeat", "repeat", "repeat"}));
    EXPECT_FALSE(node->isScheduled("repeat"));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleSafely) {
    RefPtr<Node> node = addNode();
    int first = 0;
    int second = 0;
    int later = 0;
    node->schedule(
        [&](float) {
            ++first;
            // The callback goes on using its captures after unscheduling itself, so its function
            // has to stay alive until it returns.
            node->unschedule("first");
            node->unschedule("second");
            node->schedule([&](float) { ++later; }, 0.0f, "later");
        },
        0.1f, "first");
    node->schedule([&](float) { ++second; }, 0.1f, "second");
    // Long enough for ten calls of either timer, so the counts of 1 and 0 show that removal takes
    // effect within the same frame.
    step(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Scheduled during a step, it starts with the next one.
    EXPECT_EQ(later, 0);
    step(0.1f);
    EXPECT_EQ(later, 1);
}

TEST_F(SchedulerTest, UpdatesPauseWithTheNodeAndWhileTheDirectorIsPaused) {
    struct Counting : Node {
        void update(float dt) override { total += dt; }
        float total = 0.0f;
    };
    RefPtr<Counting> node = makeRef<Counting>();
    scene->addChild(node);
    node->scheduleUpdate();
    // Scheduling twice must still give one call a frame: a total of 0.5 after the first step, not
    // 1.0.
    node->scheduleUpdate();
    step(0.5f);
    EXPECT_FLOAT_EQ(node->total, 0.5f);
    node->pause();
    step(0.5f);
    node->resume();
    director().pause();
    step(0.5f);
    director().resume();
    step(0.25f);
    EXPECT_FLOAT_EQ(node->total, 0.75f);
    node->unscheduleUpdate();
    step(0.25f);
    EXPECT_FLOAT_EQ(node->total, 0.75f);
}

TEST_F(SchedulerTest, ANodeReleasedInsideItsUpdateSurvivesTheCall) {
    // Static because a local class cannot use the function's automatic variables, and because
    // update() must be able to read them even if the node is gone.
    static bool destroyed = false;
    static bool aliveAtEnd = false;
    struct SelfRemoving : Node {
        ~SelfRemoving() override { destroyed = true; }
        void update(float) override {
            removeFromParent();
            aliveAtEnd = !destroyed;
        }
    };
    destroyed = false;
    // The temporary reference ends with this statement, which leaves the scene holding the node
    // until update() removes it.
    scene->addChild(makeRef<SelfRemoving>());
    scene->getChildren().back()->scheduleUpdate();
    step(0.1f);
    EXPECT_TRUE(aliveAtEnd);
    EXPECT_TRUE(destroyed);
}

// A timer's callback may hold the last reference to another node with timers of its own; that
// node goes when the callback is dropped, and its timers must go cleanly with it, whether the
// timer is dropped between frames or inside one.
TEST_F(SchedulerTest, DroppingATimerThatHoldsTheLastReferenceToANodeWithTimersIsSafe) {
    for (const bool duringAFrame : {false, true}) {
        SCOPED_TRACE(duringAFrame);
        RefPtr<Node> owner = addNode();
        RefPtr<Node> held = Node::create();
        int heldTicks = 0;
        held->schedule([&heldTicks](float) { ++heldTicks; }, 0.1f, "held");
        Node* const heldNode = held.get();
        // Moves the only reference into the callback, so dropping the keeper destroys the node.
        // `heldNode` is just printed afterwards, not followed.
        owner->schedule([keep = std::move(held)](float) {}, 0.1f, "keeper");
        int otherTicks = 0;
        owner->schedule([&otherTicks](float) { ++otherTicks; }, 0.1f, "other");
        if (duringAFrame) {
            // Fires at 0.05 s, inside the 0.06 s frame and before the 0.1 s timers are due.
            owner->scheduleOnce([&owner](float) { owner->unschedule("keeper"); }, 0.05f, "drop");
            step(0.06f);
        } else {
            owner->unschedule("keeper");
        }
        step(0.1f, 3);
        EXPECT_EQ(heldTicks, 0) << heldNode;
        EXPECT_GE(otherTicks, 2);
        owner->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
