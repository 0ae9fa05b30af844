/*
 * Checks what the eye-catch screen shows for a given scene value and where it leads once its card
 * has run. The value is put in SCENE_FLAG_EYE_CATCH before the tab opens; the layer takes it,
 * picks a card and, when the time is up, sets the flags for the next screen. Month values, live
 * values and the year's end each take their own way out.
 */
#include <gtest/gtest.h>

#include "story/EyeCatchLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"

namespace {

class EyeCatchTest : public BetweenScreensTest {
  protected:
    EyeCatchLayer* openEyeCatch(int value) {
        startMainScene();
        // Must be set before the tab changes, since the layer reads the flag as it opens and
        // resets it to 0.
        scenes().setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, value);
        changeTabAndWait(TAB_EYE_CATCH);
        return currentLayer<EyeCatchLayer>();
    }
};

TEST_F(EyeCatchTest, AMonthCardOpensTheNextMonthsEpisodeAfterFiveSecondsAndATenth) {
    startFromSaved(*gameState(), {{"month", 3}});
    EyeCatchLayer* const layer = openEyeCatch(3);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), 0) << "the value is taken";
    EXPECT_TRUE(layer->isMonthCard());
    // The card's number is one above the value: 3 gives eyecatch_4.png, as 12 gives
    // eyecatch_13.png below.
    EXPECT_EQ(layer->getTitleCard()->getName(), "eyecatch_4.png");
    EXPECT_EQ(layer->getTitleCard()->getOpacity(), 0);
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());

    step(2.5f);
    EXPECT_EQ(layer->getTitleCard()->getOpacity(), 255);
    // The card starts at 350 and has risen 80 points to its resting height.
    EXPECT_FLOAT_EQ(layer->getTitleCard()->getPositionY(), 350 + 80);
    EXPECT_EQ(countEffects("se_eyecatch.ogg"), 1);
    step(2.5f);
    EXPECT_EQ(main->getCurrentTab(), TAB_EYE_CATCH) << "the card still runs at 5.0 s";
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 255);

    // At 5.0 s the screen is fully covered but the tab has not changed; this last tenth brings the
    // episode.
    step(0.1f);
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 4);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_ROOM);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE), 0);
}

TEST_F(EyeCatchTest, ALiveCardPlaysTheLiveStoryWithTheRoomsLiveDueAfterIt) {
    // Value 101 is live number 1. It shows live card 2, plays episode 31 and leaves 2 in
    // SCENE_FLAG_ROOM_LIVE for the room.
    EyeCatchLayer* const layer = openEyeCatch(101);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isMonthCard());
    EXPECT_EQ(layer->getLiveNumber(), 1);
    EXPECT_EQ(layer->getTitleCard()->getName(), "eyecatch_live_2.png");

    step(EyeCatchLayer::CARD_SECONDS);
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 31);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_ROOM);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE), 2);
}

TEST_F(EyeCatchTest, AfterTheTrueEndTheCardLeadsToTheRoomWithTheFadeRemoved) {
    startFromSaved(*gameState(), {{"month", 12}});
    EyeCatchLayer* const layer = openEyeCatch(12);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTitleCard()->getName(), "eyecatch_13.png");

    step(EyeCatchLayer::CARD_SECONDS);
    // This exit skips the story tab, so the room's layer needs its own delay to appear before the
    // fade is checked.
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 0);
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 0);
}

}  // namespace
