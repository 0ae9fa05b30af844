#pragma once

#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Sprite.h"
#include "game/Random.h"
#include "tests/support/SceneTestFixture.h"

// A fresh director running one empty scene over the generated assets, the picture caches
// emptied, log lines dropped and the game's random numbers seeded; all of it undone afterwards.
class CharactersTest : public SceneTestFixture {
  protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        seedRandomForTesting(6);
        runEmptyScene();
    }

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
};
