/*
 * Covers two services of SceneManager: small integers kept per flag between scenes, and the
 * coloured layer that fades the screen. The value tests work on a manager whose flags start at
 * zero. The fade tests register the layer on the scene first, then start fades and read opacity
 * after stepping; unregistering takes the layer off the scene again.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "scenes/SceneManager.h"
#include "services_test_support.h"

namespace {

using SceneValuesTest = ScenesServicesTest;

TEST_F(SceneValuesTest, PopYieldsTheValueOnceThenZero) {
    SceneManager* const manager = &scenes();
    manager->setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, 103);
    EXPECT_EQ(manager->getSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), 103);
    EXPECT_EQ(manager->popSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), 103);
    EXPECT_EQ(manager->popSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), 0);
}

TEST_F(SceneValuesTest, FlagsAreIndependentAndUnsetReadsZero) {
    SceneManager* const manager = &scenes();
    EXPECT_EQ(manager->getSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE), 0);
    manager->setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, 5);
    manager->setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, 8);
    manager->unsetSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX);
    EXPECT_EQ(manager->getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 0);
    EXPECT_EQ(manager->getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), 8);

    // SCENE_FLAG_COUNT lies one past the last flag. Setting it must be ignored, so the 7 is not
    // stored and the read gives 0.
    const auto outside = static_cast<SceneManager::SceneFlag>(SceneManager::SCENE_FLAG_COUNT);
    manager->setSceneValue(outside, 7);
    EXPECT_EQ(manager->getSceneValue(outside), 0);
}

class FadeTest : public ScenesServicesTest {
  protected:
    void SetUp() override {
        ScenesServicesTest::SetUp();
        scenes().registerFade(scene, 20);
        fade = scenes().getFadeLayer();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(fade, nullptr);
    }
    engine::LayerColor* fade = nullptr;
};

TEST_F(FadeTest, RegisteredLayerCoversTheScreenTransparently) {
    EXPECT_EQ(fade->getParent(), scene.get());
    EXPECT_EQ(fade->getOpacity(), 0);
    EXPECT_EQ(fade->getGlobalZOrder(), 20.0f);
    const engine::Rect box = fade->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({0, 0}));
    // The far corner of the 640 by 1136 screen; together with the origin it shows that the whole
    // screen is covered.
    EXPECT_TRUE(box.containsPoint({640, 1136}));

    scenes().unregisterFade();
    EXPECT_EQ(scenes().getFadeLayer(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(FadeTest, FadeInFromCoveredScreenTakesOneSecond) {
    scenes().fadeOn();
    EXPECT_EQ(fade->getOpacity(), 255);
    scenes().fadeIn(1.0f, engine::Color3B::black());
    step(0.5f);
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(fade->getOpacity(), 127, 1);
    step(0.5f);
    EXPECT_EQ(fade->getOpacity(), 0);
}

TEST_F(FadeTest, FadeOutEndsFullyCoveredInTheColour) {
    scenes().fadeOut(4.0f, engine::Color3B::red());
    // Starting a fade out leaves the layer clear until time passes; four steps of 1 s then use up
    // its 4 s.
    EXPECT_EQ(fade->getOpacity(), 0);
    step(1.0f, 4);
    EXPECT_EQ(fade->getOpacity(), 255);
    EXPECT_EQ(fade->getColor(), engine::Color3B::red());
}

TEST_F(FadeTest, ImmediateFadeStopsARunningOne) {
    scenes().fadeOut(2.0f, engine::Color3B::black());
    step(1.0f);
    scenes().fadeOff();
    // Long enough for the 2 s fade, stopped halfway, to have reached 255 if it were still running.
    step(2.0f);
    EXPECT_EQ(fade->getOpacity(), 0);
}

// Once the fade is unregistered, no fade reaches the layer that was taken down or puts a new one
// on the screen.
TEST_F(FadeTest, FadesWithoutAFadeLayerDoNothing) {
    // This reference keeps the layer alive after unregisterFade removes it from the scene, so that
    // it can still be read below.
    const engine::RefPtr<engine::LayerColor> former(fade);
    scenes().unregisterFade();
    scenes().fadeOut(1.0f, engine::Color3B::red());
    scenes().fadeIn(1.0f, engine::Color3B::red());
    scenes().fadeOn();
    step(0.5f);

    EXPECT_EQ(scenes().getFadeLayer(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(former->getOpacity(), 0);
    // The fades asked for red, so black shows that they did not touch the old layer's colour
    // either.
    EXPECT_EQ(former->getColor(), engine::Color3B::black());
    EXPECT_EQ(former->getNumberOfRunningActions(), 0u);
}

}  // namespace
