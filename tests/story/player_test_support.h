#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Touch.h"
#include "story/StoryLayer.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/story/player_test_scripts.h"

// A running main scene and a story layer on it that plays a small test script. Touches go to the
// layer's handlers directly, at points of the screen; the message windows and one name plate are
// pictures of their own heights, so that a test can tell which one is shown.
class StoryPlayerTest : public MainSceneTest {
  protected:
    // Inside the text band: the content area starts 228 points up the screen.
    static constexpr engine::Vec2 TEXT_AREA_POINT{320, 300};
    static constexpr float WINDOW_HEIGHTS[] = {300, 301, 302, 303};
    static constexpr float KANAKO_PLATE_HEIGHT = 56;

    void SetUp() override {
        MainSceneTest::SetUp();
        for (int idol = 0; idol < 4; ++idol) {
            writePicture(getResourceMessageWindow(idol), 640,
                         static_cast<int>(WINDOW_HEIGHTS[idol]));
        }
        writePicture("name_kanako.png", 180, static_cast<int>(KANAKO_PLATE_HEIGHT));
    }
    void TearDown() override {
        layer = nullptr;
        MainSceneTest::TearDown();
    }

    // The main scene on the room of a player past the first run, then the script as `episode`,
    // returning to `after`.
    StoryLayer* play(TestScript script, int episode = 2, TabType after = TAB_ROOM) {
        if (!main) {
            markNamedUnit();
            startMainScene();
        }
        scenes().setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, episode);
        scenes().setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, after);
        layer = StoryLayer::create();
        main->addChild(layer, 2);
        layer->initLayerWithStoryData(main, main->getContentRect(), script.records, script.count);
        return layer.get();
    }

    void touch(engine::Vec2 from, engine::Vec2 to) const {
        engine::Touch finger(0, from);
        layer->onTouchBegan(&finger, nullptr);
        if (to.x != from.x || to.y != from.y) {
            finger.moveTo(to);
            layer->onTouchMoved(&finger, nullptr);
        }
        layer->onTouchEnded(&finger, nullptr);
    }
    void tapText() const { touch(TEXT_AREA_POINT, TEXT_AREA_POINT); }

    // Taps the text band through the main scene every quarter of a second until done() holds;
    // false after ten simulated minutes.
    static bool tapThroughUntil(const std::function<bool()>& done) {
        constexpr float DT = 1.0f / 60.0f;
        constexpr int FRAMES_PER_TAP = 15;
        constexpr int MAX_FRAMES = 36000;
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            step(DT);
            if (done()) {
                return true;
            }
            if (frame % FRAMES_PER_TAP == 0) {
                tap(TEXT_AREA_POINT);
            }
        }
        return false;
    }

    float windowHeight() const { return layer->getMessageWindow()->getContentSize().height; }

    engine::RefPtr<StoryLayer> layer;
};
