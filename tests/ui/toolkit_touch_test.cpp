/*
 * Checks the helpers that register touch listeners and those that block touches for the nodes
 * below a dialog, by sending touches through the scene and counting the handlers that ran.
 */
#include <gtest/gtest.h>

#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/TouchListeners.h"

namespace {

using engine::Vec2;
using Phase = engine::EventDispatcher::TouchPhase;

using TouchListenersTest = ToolkitTest;

TEST_F(TouchListenersTest, ListenerGetsItsHandlersAndTheRegistrationAsked) {
    engine::Node* node = createNode(scene, 0, Vec2(), {640, 1136});
    int began = 0, moved = 0, ended = 0;
    const auto listener = createSingleTouchListener(
        node,
        [&](engine::Touch*, engine::Event*) {
            ++began;
            // Claims the touch, so that the moved and ended handlers get their turn too.
            return true;
        },
        [&](engine::Touch*, engine::Event*) { ++moved; },
        [&](engine::Touch*, engine::Event*) { ++ended; }, {}, true, 0);
    EXPECT_EQ(listener->getSceneGraphNode(), node);
    EXPECT_TRUE(listener->isSwallowTouches());

    touch(Phase::Began, Vec2(10, 10));
    touch(Phase::Moved, Vec2(12, 10));
    touch(Phase::Ended, Vec2(12, 10));
    EXPECT_EQ(began + moved + ended, 3);

    destroySingleTouchListener(listener, node);
    tap(Vec2(10, 10));
    // Still 1 from the touch above; a listener left registered would have counted the tap as a
    // second.
    EXPECT_EQ(began, 1);

    const auto fixed = createSingleTouchListener(node, {}, {}, {}, {}, false, 5);
    // A priority other than 0 registers the listener by that number and not by a node, whereas the
    // 0 above tied it to the node.
    EXPECT_EQ(fixed->getSceneGraphNode(), nullptr);
    EXPECT_EQ(fixed->getFixedPriority(), 5);
}

TEST_F(TouchListenersTest, BlockerStopsTouchesUnderItUntilRestarted) {
    engine::Node* room = createNode(scene, 0, Vec2(), {640, 1136});
    engine::Node* dialog = createNode(scene, 1, Vec2(), {640, 1136});
    int roomTouches = 0;
    createSingleTouchListener(
        room,
        [&](engine::Touch*, engine::Event*) {
            ++roomTouches;
            return true;
        },
        {}, {}, {}, true, 0);

    // The blocker has to work both with a priority far ahead of the others and with 0, where the
    // dialog's higher z-order puts it before the room.
    for (const int priority : {-10000, 0}) {
        SCOPED_TRACE(priority);
        // The pass before left this at 1.
        roomTouches = 0;
        const auto blocker = stopTouchEventListenerUnder(dialog, priority);
        tap(Vec2(100, 100));
        EXPECT_EQ(roomTouches, 0);

        restartTouchEventListenerUnder(dialog, blocker);
        tap(Vec2(100, 100));
        EXPECT_EQ(roomTouches, 1);
    }
    // Passing no blocker must be harmless.
    restartTouchEventListenerUnder(dialog, nullptr);
}

}  // namespace
