#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

// The engine as a scene test wants it: a fresh director, a temporary folder that is the only
// asset search path (the writable directory inside it), log lines dropped, no asset reported
// missing yet and the picture caches empty; all of it undone afterwards. A suite adds what it
// needs in its own SetUp: an empty running scene, more search paths, silent recorded audio.
class SceneTestFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-test-XXXXXX").string();
        const char* const made = ::mkdtemp(pattern.data());
        ASSERT_NE(made, nullptr) << "no temporary folder from " << pattern;
        folder = made;
        files.setSearchPaths({folder.string()});
        files.setWritablePath((folder / "data").string());
        engine::resetReportedMissing();
        engine::setLogSink([](std::string_view) {});
        clearCaches();
        director().reset();
    }
    void TearDown() override {
        stopDirector();
        restoreEngine();
    }

    // The first half of TearDown, for a suite that has its own state to reset while the asset
    // folder still stands: the scene released and the director reset.
    void stopDirector() {
        scene = nullptr;
        director().reset();
    }
    // The second half of TearDown: audio, caches, log and search paths as they were, the folder
    // removed.
    void restoreEngine() {
        if (audio) {
            audio = nullptr;
            engine::setAudioEngine(nullptr);
        }
        clearCaches();
        engine::setLogSink({});
        engine::resetReportedMissing();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath("");
        if (!folder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            folder.clear();
        }
    }

    // Runs a new empty scene as `scene`.
    void runEmptyScene() {
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }
    // Looks for assets in `path` too, after the temporary folder.
    static void addSearchPath(const std::string& path) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        paths.push_back(path);
        files.setSearchPaths(paths);
    }
    // Plays through silent audio that records its calls in `audio`.
    void installSilentAudio() {
        auto silent = std::make_unique<engine::SilentAudio>();
        audio = silent.get();
        engine::setAudioEngine(std::move(silent));
    }
    // Writes a picture of one colour as the asset `name` in the temporary folder.
    void writePicture(const std::string& name, int width, int height,
                      engine::Color4B color = {255, 255, 255, 255}) const {
        const engine::RefPtr<engine::Texture> picture = engine::Texture::create(width, height);
        picture->clear(color);
        ASSERT_TRUE(engine::ImageIO::savePng(*picture, (folder / name).string()));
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
    // The centre of the node's content on screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static void tapNode(const engine::Node* node) { tap(centreOf(node)); }
    // The first node of that name under root (its children before their children's), visible
    // or not; null when there is none. Names are what the scene tree shows: a sprite is named by
    // its picture, a menu by "menu" and its first item's picture.
    static engine::Node* findNamed(const engine::Node* root, const std::string& name) {
        for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
            if (child->getName() == name) {
                return child.get();
            }
        }
        for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
            if (engine::Node* found = findNamed(child.get(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::RefPtr<engine::Scene> scene;
    std::filesystem::path folder;
    engine::SilentAudio* audio = nullptr;

  private:
    static void clearCaches() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::vector<std::string> savedSearchPaths_;
};
