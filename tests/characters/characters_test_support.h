#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/Random.h"

// A fresh director running one empty scene over the generated assets, the picture caches
// emptied, log lines dropped and the game's random numbers seeded; all of it undone afterwards.
class CharactersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
        engine::setLogSink([](std::string_view) {});
        clearCaches();
        seedRandomForTesting(6);
        director().reset();
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        director().reset();
        clearCaches();
        engine::setLogSink({});
        engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // Steps the frame loop by `seconds` in frames of at most `frame` seconds.
    static void advance(float seconds, float frame = 1.0f / 60.0f) {
        while (seconds > 1e-6f) {
            const float dt = seconds < frame ? seconds : frame;
            director().mainLoop(dt);
            seconds -= dt;
        }
    }
    // Whether the sprite shows the frame of that name from the sprite-frame cache.
    static bool shows(const engine::Sprite& sprite, const std::string& frameName) {
        return sprite.getSpriteFrame() != nullptr &&
               sprite.getSpriteFrame() ==
                   engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName).get();
    }

    engine::RefPtr<engine::Scene> scene;

  private:
    static void clearCaches() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::vector<std::string> savedSearchPaths_;
};
