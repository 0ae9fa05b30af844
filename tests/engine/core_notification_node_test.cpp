/*
 * Checks how the director treats a notification node beside the running scene: drawn last, offered
 * touches first, and kept going while the scene is stopped, paused or replaced. Each test sets up
 * both sides, moves time on by hand with step() and compares what was recorded. Drawing is read as
 * the marker tags held by a RecordingRenderer, touches as strings that the listeners push into the
 * fixture's shared `log`. Both lists are in call order, so comparing them checks order as well as
 * content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core_test_support.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace engine::testing;

struct Counting : Node {
    void update(float) override { ++updates; }
    int updates = 0;
};

class NotificationNodeTest : public DirectorTest {
  protected:
    // A listener on `node` that logs "<name>:<phase>" and claims every touch.
    void listen(const std::string& name, Node* node, bool swallow = false) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // `name` is captured by value because the callbacks run after listen() has returned.
        // Returning true claims the touch, which is what brings its later phases to this listener.
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name + ":began");
            return true;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            log.push_back(name + ":cancelled");
        };
        if (node) {
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            // Without a node the listener belongs to neither tree, so a change of scene does not
            // take it away. The touch test relies on this: its blocker still answers after the
            // fade.
            director().getEventDispatcher().addEventListenerWithFixedPriority(listener, -10000);
        }
    }

    std::vector<std::string> log;
};

TEST_F(NotificationNodeTest, DrawsAboveTheSceneAndAFadeTransitionAndOutlivesScenes) {
    // The scene's marker is raised to global z 50, yet the overlay, with no z set, must still be
    // drawn after it.
    RefPtr<MarkerNode> lifted = MarkerNode::create(1);
    lifted->setGlobalZOrder(50);
    scene->addChild(lifted);
    RefPtr<MarkerNode> overlay = MarkerNode::create(9);
    overlay->runAction(MoveBy::create(4.0f, {40, 0}));
    director().setNotificationNode(overlay);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    step(0.0f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{1, 9}));

    RefPtr<Scene> next = Scene::create();
    next->addChild(MarkerNode::create(2));
    director().replaceScene(next, 1.0f, Color3B::black());
    // The black cover (tag 0) lies over either scene, and the overlay over the cover.
    step(0.25f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{1, 0, 9}));
    // Brings the fade to 0.75 s of its 1 s, past the middle, so marker 2 of the incoming scene now
    // lies under the cover instead of marker 1.
    step(0.5f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{2, 0, 9}));
    step(0.25f);
    step(0.0f);
    EXPECT_EQ(renderer.tags(), (std::vector<int>{2, 9}));

    director().replaceScene(Scene::create());
    // The frames now add up to 0 + 0.25 + 0.5 + 0.25 + 0 + 1 = 2 s. At 40 units in 4 s the overlay
    // has moved 20, the x checked below.
    step(1.0f);
    EXPECT_EQ(director().getNotificationNode(), overlay.get());
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_EQ(renderer.tags(), (std::vector<int>{9}));
    // Its action went on through both scene changes.
    EXPECT_FLOAT_EQ(overlay->getPositionX(), 20.0f);
}

TEST_F(NotificationNodeTest, ItsListenersComeFirstAndKeepTouchesWhileTheSceneIsShutOff) {
    RefPtr<Node> overlay = Node::create();
    RefPtr<Node> front = Node::create();
    overlay->addChild(front);
    director().setNotificationNode(overlay);
    RefPtr<Node> sceneNode = Node::create();
    scene->addChild(sceneNode);
    listen("scene", sceneNode);
    // Swallows the touches it claims, so "scene" is missing from the expected logs. Though added
    // before the overlay's listeners and given a very low priority number, it is called after
    // them.
    listen("blocker", nullptr, true);
    listen("overlay", overlay);
    listen("front", front);

    touch(Phase::Began, {1, 1});
    touch(Phase::Ended, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "overlay:began", "blocker:began",
                                             "front:ended", "overlay:ended", "blocker:ended"}));

    struct Case {
        const char* name;
        std::function<void()> shutOff;
        std::function<void()> restore;
    };
    const Case cases[] = {
        {"fade transition",
         [] {
             director().replaceScene(Scene::create(), 1.0f, Color3B::black());
             // A frame of no length gets the fade under way without using up any of its second, so
             // the step in `restore` covers it whole.
             step(0.0f);
         },
         [] { step(1.0f); }},
        {"stopped animation", [] { director().stopAnimation(); },
         [] { director().startAnimation(); }},
    };
    for (const Case& c : cases) {
        touch(Phase::Began, {1, 1});
        log.clear();
        // The scene side lets go of the touch in progress; the overlay keeps it.
        c.shutOff();
        touch(Phase::Moved, {2, 2});
        touch(Phase::Ended, {2, 2});
        touch(Phase::Began, {3, 3});
        touch(Phase::Ended, {3, 3});
        EXPECT_EQ(log,
                  (std::vector<std::string>{"blocker:cancelled", "front:moved", "overlay:moved",
                                            "front:ended", "overlay:ended", "front:began",
                                            "overlay:began", "front:ended", "overlay:ended"}))
            << c.name;
        c.restore();
        log.clear();
        touch(Phase::Began, {1, 1});
        EXPECT_EQ(log, (std::vector<std::string>{"front:began", "overlay:began", "blocker:began"}))
            << c.name;
        // Ends this touch because the next case begins one with the same id 0.
        touch(Phase::Ended, {1, 1});
    }
}

TEST_F(NotificationNodeTest, KeepsRunningWhileTheSceneIsStoppedOrPaused) {
    RefPtr<Counting> sceneNode = makeRef<Counting>();
    scene->addChild(sceneNode);
    sceneNode->scheduleUpdate();
    sceneNode->runAction(MoveBy::create(10.0f, {100, 0}));
    RefPtr<Node> held = Node::create();
    scene->addChild(held);
    held->runAction(MoveBy::create(10.0f, {100, 0}));
    held->pause();
    int sceneTimer = 0;
    // Interval 0 means one call per frame, and the null target ties the timer to no node. It shows
    // that a freeze also holds timers that no node's pause could reach.
    director().getScheduler().schedule([&](float) { ++sceneTimer; }, nullptr, 0.0f,
                                       Scheduler::REPEAT_FOREVER, 0.0f, false, "scene timer");
    listen("scene", sceneNode);

    RefPtr<Counting> overlay = makeRef<Counting>();
    overlay->setContentSize({10, 10});
    overlay->scheduleUpdate();
    overlay->runAction(MoveBy::create(10.0f, {100, 0}));
    listen("overlay", overlay);
    director().setNotificationNode(overlay);
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    sceneNode->addChild(MarkerNode::create(1));
    overlay->addChild(MarkerNode::create(9));

    struct Case {
        const char* name;
        std::function<void()> freeze;
        std::function<void()> thaw;
        std::vector<std::string> touches;
    };
    // Touches reach a paused scene as always; a stopped one gets none.
    const Case cases[] = {
        {"stopped",
         [] { director().stopAnimation(); },
         [] { director().startAnimation(); },
         {"overlay:began", "overlay:ended"}},
        {"paused",
         [] { director().pause(); },
         [] { director().resume(); },
         {"overlay:began", "scene:began", "overlay:ended", "scene:ended"}},
    };
    // The expected totals run on through both cases because the nodes and their moves are shared.
    // Per case the overlay gains 20 frozen and 5 thawed, ending at 50; the scene gains only the 5,
    // ending at 10. Both stay within the 100 units of their moves.
    float sceneX = 0.0f;
    float overlayX = 0.0f;
    int sceneUpdates = 0;
    int overlayUpdates = 0;
    int sceneTimerCalls = 0;
    for (const Case& c : cases) {
        c.freeze();
        log.clear();
        // Given to the scene during the freeze: it waits with the rest of the scene.
        RefPtr<Node> late = Node::create();
        scene->addChild(late);
        late->runAction(MoveBy::create(1.0f, {10, 0}));
        director().queueTouch(Phase::Began, 0, {5, 5});
        director().queueTouch(Phase::Ended, 0, {5, 5});
        // Two frames of 1 s at 10 units a second: the overlay moves 20 and counts 2 updates, while
        // the scene stands still but is drawn all the same.
        step(1.0f, 2);
        EXPECT_EQ(log, c.touches) << c.name;
        EXPECT_EQ(renderer.tags(), (std::vector<int>{1, 9})) << c.name;
        overlayX += 20.0f;
        overlayUpdates += 2;
        EXPECT_FLOAT_EQ(overlay->getPositionX(), overlayX) << c.name;
        EXPECT_EQ(overlay->updates, overlayUpdates) << c.name;
        EXPECT_FLOAT_EQ(sceneNode->getPositionX(), sceneX) << c.name;
        EXPECT_EQ(sceneNode->updates, sceneUpdates) << c.name;
        EXPECT_EQ(sceneTimer, sceneTimerCalls) << c.name;
        EXPECT_EQ(late->getPositionX(), 0.0f) << c.name;

        // Thawed, the scene goes on from where it stood; what was paused on its own stays so.
        c.thaw();
        // One frame of half a second gives 5 units to either side, and 5 to `late`, whose 10 units
        // in 1 s begin only now.
        step(0.5f);
        sceneX += 5.0f;
        overlayX += 5.0f;
        ++sceneUpdates;
        ++overlayUpdates;
        ++sceneTimerCalls;
        EXPECT_FLOAT_EQ(sceneNode->getPositionX(), sceneX) << c.name;
        EXPECT_EQ(sceneNode->updates, sceneUpdates) << c.name;
        EXPECT_EQ(sceneTimer, sceneTimerCalls) << c.name;
        EXPECT_FLOAT_EQ(late->getPositionX(), 5.0f) << c.name;
        EXPECT_EQ(held->getPositionX(), 0.0f) << c.name;
        late->removeFromParent();
    }
}

TEST_F(NotificationNodeTest, ReplacingOrResettingItEndsTheOldOne) {
    RefPtr<Node> first = Node::create();
    first->runAction(MoveBy::create(1.0f, {10, 0}));
    director().setNotificationNode(first);
    EXPECT_TRUE(first->isRunning());

    RefPtr<Node> second = Node::create();
    director().setNotificationNode(second);
    // Being replaced both stops the node and drops its actions, so the unfinished move does not
    // stay behind on it.
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(second->isRunning());

    // A node of a tree cannot be the root of another.
    std::vector<std::string> lines;
    setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    RefPtr<Node> child = Node::create();
    scene->addChild(child);
    // Refused because `child` already hangs in the scene: the call logs one line and leaves
    // `second` in place.
    director().setNotificationNode(child);
    // The sink holds a reference to `lines`, so it is taken off before the vector goes out of
    // scope.
    setLogSink({});
    EXPECT_EQ(director().getNotificationNode(), second.get());
    EXPECT_EQ(lines, (std::vector<std::string>{"the notification node must not have a parent"}));

    director().reset();
    EXPECT_EQ(director().getNotificationNode(), nullptr);
    EXPECT_FALSE(second->isRunning());
}

}  // namespace
}  // namespace engine
