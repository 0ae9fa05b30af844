// The restart of the school year accepted at its offer, against the instants of its sequence: the
// screen covered over four seconds, the year restarted and saved at four, story 17 two seconds
// later with the cover lifted.
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float MARGIN = 3 * FRAME_SECONDS;

class RestartYearTimingTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        markNamedUnit();
        markEveryPageShown();
        model().pauseOtaAppearing();
        startFromSaved(model(), {{"month", MONTH_YEAR_OVER}});
        model().progress().setStoryShown(13);
    }

    GameManager& model() { return *gameState(); }

    // The page's button of that name, once the page shows its buttons; none after ten seconds.
    engine::Node* pageButton(const char* name) {
        for (int frame = 0; frame < 600; ++frame) {
            const engine::Node* const page = findNamed(scene.get(), "tutorialPage");
            engine::Node* const button = page ? page->getChildByName(name) : nullptr;
            if (button && button->isVisible() && page->getScale() == 1.0f) {
                return button;
            }
            step(FRAME_SECONDS);
        }
        return nullptr;
    }
};

TEST_F(RestartYearTimingTest, TheYearRestartsAtFourSecondsAndStorySeventeenComesAtSix) {
    startMainScene();
    engine::Node* const yes = pageButton("tutorialYesButton");
    ASSERT_NE(yes, nullptr);
    const int generation = model().calendar().getUnitGenerationNum();
    tapNode(yes);

    float elapsed = 0;
    runFramesTo(elapsed, 2.0f);
    EXPECT_NEAR(scenes().getFadeLayer()->getOpacity(), 127, 8) << "half covered";
    runFramesTo(elapsed, 4.0f - MARGIN);
    EXPECT_EQ(model().calendar().getCurrentMonth(), MONTH_YEAR_OVER) << "the year before 4 s";
    runFramesTo(elapsed, 4.0f + MARGIN);
    EXPECT_EQ(model().calendar().getCurrentMonth(), MONTH_APRIL) << "the new year after 4 s";
    EXPECT_EQ(model().calendar().getUnitGenerationNum(), generation + 1);
    runFramesTo(elapsed, 6.0f - MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM) << "story 17 before 6 s";
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 255);
    runFramesTo(elapsed, 6.0f + MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY) << "story 17 after 6 s";
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 17);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_UNIT);
}

}  // namespace
