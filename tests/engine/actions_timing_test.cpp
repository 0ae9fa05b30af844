#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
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

TEST_F(ActionTimingTest, ActionsRunFromACallbackStartWithTheNextFrame) {
    node->runAction(CallFunc::create([this] { node->runAction(MoveBy::create(1.0f, {10, 0})); }));
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 5.0f);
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
