/*
 * Runs the dialog open and close scale actions on a bare node and reads its scale at chosen
 * instants. The fixture adds the node to the running scene, since its actions advance with the
 * director's frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "scenes/SceneManager.h"
#include "services_test_support.h"

namespace {

class DialogActionsTest : public ScenesServicesTest {
  protected:
    void SetUp() override {
        ScenesServicesTest::SetUp();
        dialog = engine::Node::create();
        scene->addChild(dialog);
    }
    // Steps in frames of 10 ms, so that the steps of the action fall inside frames.
    static void stepMilliseconds(int ms) { step(0.01f, ms / 10); }

    engine::RefPtr<engine::Node> dialog;
};

TEST_F(DialogActionsTest, OpenPopsUpFromAlmostNothingToExactlyFullSize) {
    dialog->runAction(scenes().getDialogOpenScaleAction(dialog));
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.01f);
    stepMilliseconds(80);
    EXPECT_NEAR(dialog->getScale(), 1.12f, 1e-4);
    // 80 + 190 = 270 ms, one frame before the end; the next frame must land on exactly 1, not
    // merely near it.
    stepMilliseconds(190);
    EXPECT_NE(dialog->getScale(), 1.0f);
    stepMilliseconds(10);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);
}

TEST_F(DialogActionsTest, CloseShrinksAndHidesAfterItsTime) {
    dialog->runAction(scenes().getDialogCloseScaleAction(dialog));
    stepMilliseconds(130);
    EXPECT_NEAR(dialog->getScale(), 1.08f, 1e-4);
    // 130 + 120 = 250 ms still shows the dialog; the frame that reaches 260 ms hides it.
    stepMilliseconds(120);
    EXPECT_TRUE(dialog->isVisible());
    stepMilliseconds(10);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_NEAR(dialog->getScale(), 0.05f, 1e-4);
}

TEST_F(DialogActionsTest, OpenPassesEachOfItsScalesAtItsInstant) {
    const struct {
        int ms;
        float scale;
    } keys[] = {{0, 0.01f}, {80, 1.12f}, {160, 0.9f}, {210, 1.05f}, {250, 0.98f}, {280, 1.0f}};
    dialog->runAction(scenes().getDialogOpenScaleAction(dialog));
    int elapsed = 0;
    for (const auto& key : keys) {
        // Key times count from the start, so the difference is stepped: 0, 80, 80, 50, 40 and 30
        // ms. They are multiples of ten because stepMilliseconds divides by whole frames.
        stepMilliseconds(key.ms - elapsed);
        elapsed = key.ms;
        EXPECT_NEAR(dialog->getScale(), key.scale, 1e-4) << "at " << key.ms << " ms";
    }
}

}  // namespace
