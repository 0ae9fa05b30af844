// The eye-catch's title card frame by frame, against the instants of its sequence: the screen
// uncovered over a second, the card rising in over 0.3 s a second later with its sound, shown
// 1.5 s, rising out over 0.3 s, the screen covered again and the episode two seconds after.
#include <gtest/gtest.h>

#include "story/EyeCatchLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float FRAME = FRAME_SECONDS;

class EyeCatchTimingTest : public BetweenScreensTest {
  protected:
    float cardTime = 0;
};

TEST_F(EyeCatchTimingTest, TheCardRisesInAndOutAtItsInstants) {
    const struct {
        float at;
        int cardOpacity;
        float cardY;
        bool soundPlayed;
        int screenCover;
        TabType tab;
    } samples[] = {
        {0.5f, 0, 350, false, 127, TAB_EYE_CATCH},  {0.95f, 0, 350, false, 13, TAB_EYE_CATCH},
        {1.15f, 127, 390, false, 0, TAB_EYE_CATCH}, {1.35f, 255, 430, true, 0, TAB_EYE_CATCH},
        {2.75f, 255, 430, true, 0, TAB_EYE_CATCH},  {2.95f, 127, 470, true, 0, TAB_EYE_CATCH},
        {3.15f, 0, 510, true, 13, TAB_EYE_CATCH},   {3.6f, 0, 510, true, 127, TAB_EYE_CATCH},
        {5.05f, 0, 510, true, 255, TAB_EYE_CATCH},
    };
    startFromSaved(*gameState(), {{"month", MONTH_JULY}});
    startMainScene();
    scenes().setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, MONTH_JULY);
    main->changeTab(TAB_EYE_CATCH);
    EyeCatchLayer* layer = nullptr;
    for (int frame = 0; frame < 600 && !layer; ++frame) {
        step(FRAME);
        layer = dynamic_cast<EyeCatchLayer*>(main->getCurrentLayer());
    }
    ASSERT_NE(layer, nullptr);
    const engine::Node* const card = layer->getTitleCard();
    for (const auto& sample : samples) {
        SCOPED_TRACE(testing::Message() << "at " << sample.at << " s");
        runFramesTo(cardTime, sample.at);
        // Within a frame's change of the samples taken halfway through a rise.
        EXPECT_NEAR(card->getOpacity(), sample.cardOpacity, 16);
        EXPECT_NEAR(card->getPositionY(), sample.cardY, 5);
        EXPECT_EQ(countEffects("se_eyecatch.ogg") == 1, sample.soundPlayed);
        EXPECT_NEAR(scenes().getFadeLayer()->getOpacity(), sample.screenCover, 8);
        EXPECT_EQ(main->getCurrentTab(), sample.tab);
    }
    runFramesTo(cardTime, 5.15f);
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
}

}  // namespace
