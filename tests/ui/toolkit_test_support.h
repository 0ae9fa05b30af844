#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

// A fresh director running one scene, assets in a temporary folder that is the only search path
// (the writable directory inside it), log lines collected and the picture caches empty; all of
// it undone afterwards.
class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-ui-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({folder_.string()});
        files.setWritablePath((folder_ / "data").string());
        engine::resetReportedMissing();
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        clearCaches();
        director().reset();
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        director().reset();
        clearCaches();
        engine::setLogSink({});
        engine::resetReportedMissing();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath("");
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director().mainLoop(dt);
        }
    }
    static void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 location) {
        director().getEventDispatcher().dispatchTouch(phase, 0, location);
    }
    static void tap(engine::Vec2 location) {
        touch(engine::EventDispatcher::TouchPhase::Began, location);
        touch(engine::EventDispatcher::TouchPhase::Ended, location);
    }

    // Writes a picture of one colour as the asset `name`.
    void writePicture(const std::string& name, int width, int height,
                      engine::Color4B color = {255, 255, 255, 255}) const {
        const engine::RefPtr<engine::Texture> texture = engine::Texture::create(width, height);
        texture->clear(color);
        ASSERT_TRUE(engine::ImageIO::savePng(*texture, (folder_ / name).string()));
    }

    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> lines;

  private:
    static void clearCaches() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::filesystem::path folder_;
    std::vector<std::string> savedSearchPaths_;
};
