/*
 * Checks that stopTouchEvent keeps taps from a button under a node and that restartTouchEvent for
 * the same node lets them through again. The evidence is the press counter, which the button's
 * callback raises.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "scenes/SceneManager.h"
#include "services_test_support.h"
#include "ui/NodeCreation.h"

namespace {

// A layer with one button in the middle of the screen that counts its presses.
class TouchBlockingTest : public ScenesServicesTest {
  protected:
    void SetUp() override {
        ScenesServicesTest::SetUp();
        writePicture("button.png", 100, 60);
        layer = engine::Node::create();
        scene->addChild(layer);
        createOneMenu(
            layer, "button.png", [this](engine::MenuItem*) { ++presses; }, 1, {0.5f, 0.5f},
            buttonCentre);
    }

    const engine::Vec2 buttonCentre{320, 568};
    engine::RefPtr<engine::Node> layer;
    int presses = 0;
};

TEST_F(TouchBlockingTest, BlockedButtonsComeBackAfterRestart) {
    // This first press shows that the tap reaches the button, so an unchanged count afterwards is
    // due to the block.
    tap(buttonCentre);
    ASSERT_EQ(presses, 1);

    scenes().stopTouchEvent(layer);
    tap(buttonCentre);
    EXPECT_EQ(presses, 1);

    scenes().restartTouchEvent(layer);
    tap(buttonCentre);
    EXPECT_EQ(presses, 2);
}

// Stops are not counted: two of them are lifted by a single restart.
TEST_F(TouchBlockingTest, OneRestartUndoesRepeatedStops) {
    scenes().stopTouchEvent(layer);
    scenes().stopTouchEvent(layer);
    scenes().restartTouchEvent(layer);
    tap(buttonCentre);
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchBlockingTest, RestartOfAnotherNodeLeavesTheBlockInPlace) {
    const engine::RefPtr<engine::Node> other = engine::Node::create();
    // A restart with no stop before it must not be saved up against the later stop of the layer.
    scenes().restartTouchEvent(other);
    scenes().stopTouchEvent(layer);
    scenes().restartTouchEvent(other);
    tap(buttonCentre);
    EXPECT_EQ(presses, 0);
}

}  // namespace
