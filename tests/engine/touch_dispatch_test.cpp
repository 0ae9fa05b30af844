/*
 * Exercises how the event dispatcher orders touch listeners, remembers which of them claimed a
 * touch and routes its later phases. Helpers register listeners that append their name and phase
 * to a shared log, and comparing the whole log checks the order of calls as well as the absence of
 * others. A touch starts with Began, where the handler's return value decides the claim; Moved,
 * Ended and Cancelled then go to the claimers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"

namespace engine {
namespace {

using testing::DirectorTest;
using Phase = EventDispatcher::TouchPhase;

class TouchDispatchTest : public DirectorTest {
  protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A listener that logs "<name>:<phase>" and claims when `claims` says so.
    RefPtr<EventListenerTouchOneByOne> makeListener(const std::string& name, bool claims = true,
                                                    bool swallow = false) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            log.push_back(name + ":cancelled");
        };
        return listener;
    }
    RefPtr<Node> addNode(Node* parent, int z = 0) {
        RefPtr<Node> node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    void onNode(const std::string& name, Node* node, bool claims = true, bool swallow = false) {
        dispatcher().addEventListenerWithSceneGraphPriority(makeListener(name, claims, swallow),
                                                            node);
    }
    void fixed(const std::string& name, int priority, bool claims = true, bool swallow = false) {
        dispatcher().addEventListenerWithFixedPriority(makeListener(name, claims, swallow),
                                                       priority);
    }

    std::vector<std::string> log;
};

TEST_F(TouchDispatchTest, BeganGoesThroughFixedThenFrontMostNodesThenPositiveFixed) {
    RefPtr<Node> back = addNode(scene, 0);
    RefPtr<Node> front = addNode(scene, 1);
    RefPtr<Node> frontChild = addNode(front);
    RefPtr<Node> lifted = addNode(back);
    // lifted is a child of the rear node, yet its global z order of 5 brings it ahead of the front
    // nodes.
    lifted->setGlobalZOrder(5);
    fixed("f10", 10);
    onNode("back", back);
    fixed("f-1", -1);
    onNode("front", front);
    fixed("f-100", -100);
    onNode("frontChild", frontChild);
    onNode("lifted", lifted);
    // Listeners are registered out of order, so the sequence below comes from priority: negative
    // ones ascending, then nodes from front to back with a child before its parent, then zero and
    // above. All of them claim but none swallows, so the touch travels through to the end.
    fixed("f0", 0);

    touch(Phase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"f-100:began", "f-1:began", "lifted:began",
                                             "frontChild:began", "front:began", "back:began",
                                             "f0:began", "f10:began"}));
}

TEST_F(TouchDispatchTest, SwallowingClaimerHidesTheTouchFromLaterListeners) {
    RefPtr<Node> node = addNode(scene);
    // Swallowing takes effect together with a claim. This listener swallows but declines, so the
    // touch goes on to the next one, which stops it before the node.
    fixed("declines", -2, false, true);
    fixed("swallows", -1, true, true);
    onNode("node", node);
    touch(Phase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"declines:began", "swallows:began"}));
}

TEST_F(TouchDispatchTest, MovesAndEndsReachOnlyTheClaimers) {
    fixed("claims", -2);
    fixed("declines", -1, false);
    fixed("alsoClaims", 1);
    touch(Phase::Began, {1, 1});
    log.clear();
    touch(Phase::Moved, {2, 2});
    touch(Phase::Ended, {2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"claims:moved", "alsoClaims:moved", "claims:ended",
                                             "alsoClaims:ended"}));
    // After the end nothing more arrives for that touch.
    log.clear();
    touch(Phase::Moved, {3, 3});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatchTest, HiddenOrOffSceneNodesGetNoTouches) {
    RefPtr<Node> parent = addNode(scene);
    RefPtr<Node> child = addNode(parent);
    RefPtr<Node> loose = Node::create();
    RefPtr<Node> visible = addNode(scene);
    onNode("child", child);
    onNode("loose", loose);
    onNode("visible", visible);
    // Hiding the parent is enough to silence the child, whose own visibility is untouched. The
    // loose node was never added to the scene, so it gets nothing in either round.
    parent->setVisible(false);
    touch(Phase::Began, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"visible:began"}));
    touch(Phase::Ended, {1, 1});

    log.clear();
    parent->setVisible(true);
    touch(Phase::Began, {1, 1});
    // parent and visible have equal z, and the one added to the scene later counts as in front, so
    // visible is asked before the child of parent.
    EXPECT_EQ(log, (std::vector<std::string>{"visible:began", "child:began"}));
}

TEST_F(TouchDispatchTest, ListenersMayBeAddedAndRemovedInsideHandlers) {
    auto first = makeListener("first");
    auto second = makeListener("second");
    // Changes the set of listeners while a touch is being dispatched. second is gone before its
    // turn, added does not join the touch in progress despite its priority, and first hears no
    // Ended although it returned true.
    first->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("first:began");
        dispatcher().removeEventListener(second);
        dispatcher().removeEventListener(first);
        dispatcher().addEventListenerWithFixedPriority(makeListener("added"), -50);
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(first, -10);
    dispatcher().addEventListenerWithFixedPriority(second, -5);
    touch(Phase::Began, {1, 1});
    touch(Phase::Ended, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began"}));
    log.clear();
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"added:began", "added:ended"}));
}

TEST_F(TouchDispatchTest, RemovingTheNodeWithCleanupRemovesItsListeners) {
    RefPtr<Node> node = addNode(scene);
    onNode("node", node);
    // The local RefPtr still holds the node, so it is the removal from the parent that drops the
    // listener, not the node's destruction.
    node->removeFromParent();
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, ANodeRemovedInItsOwnHandlerLivesUntilItReturns) {
    // Static because a member function of a local struct cannot use the automatic variables of the
    // enclosing function. The reset below lets a repeated run start from false.
    static bool destroyed = false;
    struct Watched : Node {
        ~Watched() override { destroyed = true; }
    };
    destroyed = false;
    bool aliveInHandler = false;
    Node* raw = nullptr;
    {
        // The block ends the test's own reference and leaves the node to the scene. With that
        // reference still held, removal could not destroy the node and the last check would fail.
        RefPtr<Watched> node = makeRef<Watched>();
        raw = node.get();
        scene->addChild(node);
    }
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event* event) {
        event->getCurrentTarget()->removeFromParent();
        // The scene's reference is already dropped here, so the dispatcher must hold the node
        // until the handler returns and let it go once the dispatch is over.
        aliveInHandler = !destroyed;
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, raw);
    touch(Phase::Began, {1, 1});
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchDispatchTest, CancellingOtherClaimersHandsTheTouchOver) {
    auto keeper = makeListener("keeper");
    keeper->onTouchMoved = [&](Touch* t, Event*) {
        log.push_back("keeper:moved");
        // Runs before other has its turn, so other receives a cancel in place of this move and
        // nothing at the end.
        dispatcher().cancelOtherClaimers(*t, keeper);
    };
    dispatcher().addEventListenerWithFixedPriority(keeper, -1);
    fixed("other", 1);
    touch(Phase::Began, {1, 1});
    log.clear();
    touch(Phase::Moved, {20, 1});
    touch(Phase::Ended, {20, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"keeper:moved", "other:cancelled", "keeper:ended"}));
}

TEST_F(TouchDispatchTest, TheTouchKnowsWhereItStartedAndMoved) {
    auto listener = makeListener("l");
    std::vector<Vec2> seen;
    listener->onTouchMoved = [&](Touch* t, Event*) {
        // Each move overwrites seen, so the check sees the second one. The start is still (10,
        // 10), and the delta is (15, 30) - (15, 10) = (0, 20), measured from the previous position
        // and not from the start.
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    touch(Phase::Began, {10, 10}, 3);
    touch(Phase::Moved, {15, 10}, 3);
    touch(Phase::Moved, {15, 30}, 3);
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {15, 10}, {15, 30}, {0, 20}}));
}

TEST_F(TouchDispatchTest, ALayerWiredToItsHandlersGetsWhatItClaims) {
    // Claims touches left of x = 100 only.
    struct Screen : Layer {
        bool onTouchBegan(Touch* touch, Event*) override {
            log->push_back("screen:began");
            return touch->getLocation().x < 100;
        }
        void onTouchMoved(Touch*, Event*) override { log->push_back("screen:moved"); }
        void onTouchEnded(Touch*, Event*) override { log->push_back("screen:ended"); }
        void onTouchCancelled(Touch*, Event*) override { log->push_back("screen:cancelled"); }
        std::vector<std::string>* log = nullptr;
    };
    RefPtr<Screen> screen = makeRef<Screen>();
    screen->log = &log;
    scene->addChild(screen);
    // With true the layer swallows what it claims: below hears nothing of the touches at x = 50
    // but gets the one at x = 150, which the layer declines.
    const RefPtr<EventListenerTouchOneByOne> listener = screen->addTouchListener(true);
    EXPECT_EQ(listener->getSceneGraphNode(), screen.get());
    fixed("below", 1);

    touch(Phase::Began, {50, 50});
    touch(Phase::Moved, {60, 50});
    touch(Phase::Ended, {60, 50});
    touch(Phase::Began, {150, 50});
    touch(Phase::Cancelled, {150, 50});
    touch(Phase::Began, {50, 50});
    dispatcher().cancelAllTouches();
    EXPECT_EQ(log, (std::vector<std::string>{"screen:began", "screen:moved", "screen:ended",
                                             "screen:began", "below:began", "below:cancelled",
                                             "screen:began", "screen:cancelled"}));

    screen->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
}

TEST_F(TouchDispatchTest, QueuedTouchesArriveAtTheStartOfTheNextFrame) {
    fixed("l", -1);
    director().queueTouch(Phase::Began, 0, {1, 1});
    // Queueing alone calls no handler; the step below runs the frame that delivers the touch.
    EXPECT_TRUE(log.empty());
    step(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"l:began"}));
}

}  // namespace
}  // namespace engine
