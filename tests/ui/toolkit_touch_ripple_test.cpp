/*
 * Checks that each touch draws a ring at its location without taking the touch away from the
 * listeners. The fixture writes the ring's picture into the temporary asset folder and installs
 * the effect over the empty scene. Tests then send taps through the dispatcher and count the rings
 * among the scene's children; rings stay until frames are stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Sprite.h"
#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/TouchListeners.h"
#include "ui/TouchRipple.h"

namespace {

using engine::Vec2;

class TouchRippleTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        writePicture(TOUCH_RIPPLE_PICTURE, 96, 96);
        installTouchRipple();
    }
    void TearDown() override {
        uninstallTouchRipple();
        ToolkitTest::TearDown();
    }

    // Looks at direct children only and tells rings by their picture's name. The pointers are
    // borrowed, so ask again after stepping frames.
    std::vector<const engine::Node*> rings() const {
        std::vector<const engine::Node*> found;
        for (const engine::RefPtr<engine::Node>& child : scene->getChildren()) {
            if (child->getName() == TOUCH_RIPPLE_PICTURE) {
                found.push_back(child.get());
            }
        }
        return found;
    }
};

// The ring comes where the finger is, above everything, and is gone once it has spread; the
// touch still reaches whoever would have had it, a blocker that swallows everything included,
// and also when the dispatcher takes no touches at all.
TEST_F(TouchRippleTest, EveryTouchSpreadsARingAtTheFingerAndStillReachesItsListener) {
    engine::Node* room = createNode(scene, 0, Vec2(), {640, 1136});
    int roomTaps = 0;
    createSingleTouchListener(
        room,
        [&](engine::Touch*, engine::Event*) {
            ++roomTaps;
            return true;
        },
        {}, {}, {}, true, 0);

    tap(Vec2(100, 200));
    EXPECT_EQ(roomTaps, 1);
    ASSERT_EQ(rings().size(), 1u);
    EXPECT_EQ(rings()[0]->getPosition(), Vec2(100, 200));
    EXPECT_EQ(rings()[0]->getGlobalZOrder(), TOUCH_RIPPLE_GLOBAL_Z);

    int blockerTaps = 0;
    // Its priority of -10000 puts it ahead of the room's listener, and it swallows the touch, so
    // roomTaps stays at 1 below.
    const auto blocker = createSingleTouchListener(
        room,
        [&](engine::Touch*, engine::Event*) {
            ++blockerTaps;
            return true;
        },
        {}, {}, {}, true, -10000);
    tap(Vec2(300, 400));
    EXPECT_EQ(blockerTaps, 1);
    EXPECT_EQ(roomTaps, 1);
    ASSERT_EQ(rings().size(), 2u);
    EXPECT_EQ(rings()[1]->getPosition(), Vec2(300, 400));
    destroySingleTouchListener(blocker, room);

    director().getEventDispatcher().setEnabled(false);
    tap(Vec2(50, 60));
    // No frame has run since the first tap, so all three rings are still there.
    EXPECT_EQ(rings().size(), 3u);
    director().getEventDispatcher().setEnabled(true);

    step(0.2f, 3);
    EXPECT_TRUE(rings().empty());
}

TEST_F(TouchRippleTest, UninstalledItDrawsNothing) {
    // TearDown uninstalls once more, so a second uninstall has to be harmless.
    uninstallTouchRipple();
    tap(Vec2(100, 200));
    EXPECT_TRUE(rings().empty());
}

}  // namespace
