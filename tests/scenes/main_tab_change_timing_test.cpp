// A tab change against the instants of its steps: the layer left is taken down a hundredth of a
// second after the change, the new one shown a hundredth later, and only then may the tab change
// again.
#include <gtest/gtest.h>

#include "scenes/BaseLayer.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/FrameSteps.h"

namespace {

constexpr float MARGIN = 0.004f;

class MainTabChangeTimingTest : public MainSceneTest {};

TEST_F(MainTabChangeTimingTest, TheOldLayerGoesAtOneHundredthAndTheNewComesAtTwo) {
    markNamedUnit();
    markEveryPageShown();
    startMainScene();
    changeTabAndWait(TAB_POWERUP);
    ASSERT_NE(main->getLayer(TAB_POWERUP), nullptr);

    main->changeTab(TAB_COLLECTION);
    float elapsed = 0;
    runFramesTo(elapsed, 0.01f - MARGIN);
    EXPECT_NE(main->getLayer(TAB_POWERUP), nullptr) << "the power-ups before 0.01 s";
    runFramesTo(elapsed, 0.01f + MARGIN);
    EXPECT_EQ(main->getLayer(TAB_POWERUP), nullptr) << "the power-ups after 0.01 s";
    runFramesTo(elapsed, 0.02f - MARGIN);
    EXPECT_EQ(main->getLayer(TAB_COLLECTION), nullptr) << "the album before 0.02 s";
    EXPECT_TRUE(main->isTabChanging());
    runFramesTo(elapsed, 0.02f + MARGIN);
    ASSERT_NE(main->getLayer(TAB_COLLECTION), nullptr) << "the album after 0.02 s";
    EXPECT_TRUE(main->getLayer(TAB_COLLECTION)->isVisible());
    EXPECT_FALSE(main->isTabChanging());
}

}  // namespace
