#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "game/Clock.h"
#include "game/GameManager.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "scenes/TutorialType.h"
#include "ui/catalogue/ResourceNames.h"

// A fresh director, game model and scene services, a recording host, silent recorded audio, a
// fixed clock, and the pictures the main scene shows written into a temporary asset folder (each
// of its own size, so a picture can be told apart by its texture). startMainScene runs the scene.
class MainSceneTest : public ::testing::Test {
  protected:
    static constexpr long NOW = 1'700'000'000;

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-main-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({folder_.string()});
        files.setWritablePath((folder_ / "data").string());
        engine::resetReportedMissing();
        engine::setLogSink([](std::string_view) {});
        clearCaches();
        writePictures();

        auto silent = std::make_unique<engine::SilentAudio>();
        audio = silent.get();
        engine::setAudioEngine(std::move(silent));
        host = std::make_shared<platform::RecordingHost>();
        platform::setHost(host);
        setNowProvider([] { return NOW; });

        director().reset();
        getSceneManager()->resetForTesting();
        getGameManager()->resetToNewGame();
    }

    void TearDown() override {
        main = nullptr;
        scene = nullptr;
        director().reset();
        getSceneManager()->resetForTesting();
        getGameManager()->unsetDelegate();
        getGameManager()->resetToNewGame();
        resetNowProvider();
        platform::setHost(nullptr);
        engine::setAudioEngine(nullptr);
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
    static void tap(engine::Vec2 location) {
        engine::EventDispatcher& dispatcher = director().getEventDispatcher();
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, location);
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, location);
    }

    static void markTutorials(std::initializer_list<int> tutorials) {
        for (const int tutorial : tutorials) {
            getGameManager()->tutorialEnded(tutorial);
        }
    }
    // A player who has named the unit: the main scene opens on the room.
    static void markNamedUnit() { markTutorials({0, 1, 2}); }

    // Runs a new main scene and lets its first tab change finish.
    void startMainScene() {
        scene = MainScene::createScene();
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        main = static_cast<MainScene*>(scene->getChildren().front().get());
        director().runWithScene(scene);
        step(MainScene::TAB_SHOW_DELAY);
    }

    // Changes the tab and lets the change finish.
    void changeTabAndWait(TabType tab) {
        main->changeTab(tab);
        step(MainScene::TAB_SHOW_DELAY);
    }

    int countHostCalls(const std::string& method) const {
        int count = 0;
        for (const platform::RecordedCall& call : host->calls()) {
            count += call.method == method ? 1 : 0;
        }
        return count;
    }
    int countEffects(const std::string& file) const {
        int count = 0;
        for (const engine::AudioCall& call : audio->getCalls()) {
            count += call.operation == "playEffect" && !call.arguments.empty() &&
                             call.arguments.front() == file
                         ? 1
                         : 0;
        }
        return count;
    }
    static engine::Texture* texture(const std::string& picture) {
        return engine::TextureCache::getInstance().addImage(picture).get();
    }

    engine::RefPtr<engine::Scene> scene;
    MainScene* main = nullptr;
    std::shared_ptr<platform::RecordingHost> host;
    engine::SilentAudio* audio = nullptr;

  private:
    void writePicture(const std::string& name, int width, int height) const {
        const engine::RefPtr<engine::Texture> picture = engine::Texture::create(width, height);
        picture->clear({255, 255, 255, 255});
        ASSERT_TRUE(engine::ImageIO::savePng(*picture, (folder_ / name).string()));
    }
    void writePictures() const {
        int side = 8;
        for (int tab = TAB_ROOM; tab <= TAB_COLLECTION; ++tab) {
            writePicture(getResourceFooterName(tab), 128, 128);
            writePicture(getResourceFooterDisabledName(tab), 128, 128);
        }
        for (int tab = TAB_ROOM; tab < RESOURCE_TAB_COUNT; ++tab) {
            writePicture(getResourceHeaderName(tab), 640, ++side);
        }
        for (int live = RESOURCE_HEADER_LIVE_FIRST; live <= RESOURCE_HEADER_LIVE_LAST; ++live) {
            writePicture(getResourceHeaderLiveName(live), 640, ++side);
        }
        writePicture("logo_banner.png", 640, 100);
        writePicture("drovek_footer_banner.png", 640, 101);
        writePicture("drovek_footer_banner_selected.png", 640, 102);
        writePicture("collection_new_badge.png", 56, 56);
    }
    static void clearCaches() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::filesystem::path folder_;
    std::vector<std::string> savedSearchPaths_;
};
