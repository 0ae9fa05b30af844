// A tutorial page against the instants of its steps: it grows to full size in a tenth of a second,
// its buttons come half a second later, a turned page hides them for a tenth, and the last page
// shrinks away over 0.26 s.
#include <gtest/gtest.h>

#include "tests/support/FrameSteps.h"
#include "tutorial_test_support.h"

namespace {

constexpr float MARGIN = 0.02f;

class TutorialPageTimingTest : public TutorialTest {
  protected:
    bool nextButtonShown() const {
        const engine::Sprite* const next = button("tutorialNextButton");
        return next && next->isVisible();
    }
};

TEST_F(TutorialPageTimingTest, GrowTurnAndCloseTakeTheirTimes) {
    ASSERT_TRUE(scenes().showTutorials(scene, {TUTORIAL_POWERUP, TUTORIAL_FAN}, 0.0f, {}, {}));
    step(0.0f);
    ASSERT_NE(page(), nullptr);
    float elapsed = 0;
    EXPECT_NEAR(page()->getScale(), 0.05f, 1e-3);
    runFramesTo(elapsed, 0.05f);
    EXPECT_NEAR(page()->getScale(), 0.525f, 0.03f) << "halfway through the growth";
    runFramesTo(elapsed, 0.1f + MARGIN);
    EXPECT_FLOAT_EQ(page()->getScale(), 1.0f);
    runFramesTo(elapsed, 0.6f - MARGIN);
    EXPECT_FALSE(nextButtonShown()) << "the buttons before 0.6 s";
    runFramesTo(elapsed, 0.6f + MARGIN);
    ASSERT_TRUE(nextButtonShown()) << "the buttons after 0.6 s";

    tapButton("tutorialNextButton");
    elapsed = 0;
    runFramesTo(elapsed, 0.1f - MARGIN);
    EXPECT_FALSE(nextButtonShown()) << "the turned page's buttons before 0.1 s";
    runFramesTo(elapsed, 0.1f + MARGIN);
    ASSERT_TRUE(nextButtonShown()) << "the turned page's buttons after 0.1 s";

    tapButton("tutorialNextButton");
    elapsed = 0;
    runFramesTo(elapsed, 0.13f);
    ASSERT_NE(page(), nullptr);
    EXPECT_NEAR(page()->getScale(), 1.08f, 0.02f);
    runFramesTo(elapsed, 0.26f - MARGIN);
    EXPECT_NE(page(), nullptr) << "the page before 0.26 s";
    runFramesTo(elapsed, 0.26f + MARGIN);
    EXPECT_EQ(page(), nullptr) << "the page after 0.26 s";
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 0);
}

}  // namespace
