#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "scenes/SceneManager.h"

// A fresh director running one scene, a new game, a SceneManager without state, and pictures of
// known sizes in a temporary folder that is the only search path (the writable directory inside
// it); all of it undone afterwards.
class ScenesServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-scenes-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({folder.string()});
        files.setWritablePath((folder / "data").string());
        engine::setLogSink([](std::string_view) {});
        clearCaches();
        director().reset();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        getSceneManager()->resetForTesting();
        getGameManager()->resetToNewGame();
    }
    void TearDown() override {
        scene = nullptr;
        director().reset();
        getSceneManager()->resetForTesting();
        clearCaches();
        engine::setLogSink({});
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath("");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director().mainLoop(dt);
        }
    }
    static void tap(engine::Vec2 location) {
        engine::EventDispatcher& dispatcher = director().getEventDispatcher();
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, location);
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, location);
    }
    // The centre of the node's content on screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    void writePicture(const std::string& name, int width, int height) const {
        const engine::RefPtr<engine::Texture> texture = engine::Texture::create(width, height);
        texture->clear({255, 255, 255, 255});
        ASSERT_TRUE(engine::ImageIO::savePng(*texture, (folder / name).string()));
    }

    engine::RefPtr<engine::Scene> scene;
    std::filesystem::path folder;

  private:
    static void clearCaches() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::vector<std::string> savedSearchPaths_;
};
