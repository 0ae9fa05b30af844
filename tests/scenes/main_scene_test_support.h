#pragma once

#include <initializer_list>
#include <string>

#include "engine/assets/TextureCache.h"
#include "platform/RecordingHost.h"
#include "scenes/MainScene.h"
#include "scenes/SceneContentLayers.h"
#include "scenes/SceneManager.h"
#include "story/StoryContentLayers.h"
#include "tests/support/GameSceneTestFixture.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TutorialType.h"

// Every content layer of the game registered, a fresh director, game model and scene services, a
// recording host, silent recorded audio, a fixed clock, and the pictures the main scene shows
// written into a temporary asset folder (each of its own size, so a picture can be told apart by
// its texture). startMainScene runs the scene.
class MainSceneTest : public GameSceneTestFixture {
  protected:
    static constexpr long NOW = 1'700'000'000;

    MainSceneTest() : GameSceneTestFixture(NOW) {}

    void SetUp() override {
        GameSceneTestFixture::SetUp();
        registerSceneContentLayers();
        registerStoryContentLayers();
        writePictures();
        installSilentAudio();
        installRecordingHost();
    }

    void TearDown() override {
        main = nullptr;
        GameSceneTestFixture::TearDown();
    }

    void markTutorials(std::initializer_list<int> tutorials) {
        for (const int tutorial : tutorials) {
            gameState()->progress().tutorialEnded(tutorial);
        }
    }
    // A player who has named the unit: the main scene opens on the room.
    void markNamedUnit() { markTutorials({0, 1, 2}); }
    // The first-run pages that the room shows by itself are behind the player, so that none comes
    // up over the room; the pages that unlock footer buttons are left to each test.
    void markRoomPagesShown() {
        markTutorials(
            {TUTORIAL_IDOL_BORN, TUTORIAL_LOVE_INCREASED, TUTORIAL_GAME_FLOW, TUTORIAL_RARE_FAN});
    }
    // Every first-run page is behind the player, on every screen.
    void markEveryPageShown() {
        for (int page = TUTORIAL_IDOL_BORN; page < TUTORIAL_TYPE_COUNT; ++page) {
            gameState()->progress().tutorialEnded(page);
        }
    }

    // Runs a new main scene and lets its first tab change finish.
    void startMainScene() {
        scene = MainScene::createScene(game());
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

    // The running main scene's services.
    SceneManager& scenes() const { return main->getScenes(); }

    MainScene* main = nullptr;

  private:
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
};
