// The whole game in-process, as the program runs it: the application, the desktop host with its
// overlay above the scene, real assets, touches through the headless loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopHostOverlay.h"
#include "app/GameApplication.h"
#include "app/ScriptDriver.h"
#include "app/TitleScene.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/desktop/DesktopHost.h"
#include "scenes/HelpDialog.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
const engine::Vec2 SCREEN_CENTRE{320, 568};

class GameE2eTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director().reset();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(data.getPath().string());
        files.setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
        engine::setAudioEngine(std::make_unique<engine::SilentAudio>(false));
        saveGameWithFinishedFirstRun();
        host = std::make_shared<platform::DesktopHost>(
            data.getPath(), [this](const std::string& line) { hostLines.push_back(line); });
        platform::setHost(host);
        overlay = DesktopHostOverlay::create(host);
        director().setNotificationNode(overlay.get());
        loop.emplace(application);
    }
    void TearDown() override {
        loop.reset();
        director().reset();
        overlay = nullptr;
        game->unsetDelegate();
        getSceneManager()->setContext(nullptr);
        game->resetToNewGame();
        saves->saveOk();
        saves->setStore(nullptr);
        platform::setHost(nullptr);
        engine::setAudioEngine(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        engine::FileUtils::getInstance().setSearchPaths({});
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // The opening episode, episode 1 and the unit's name are behind the player.
    void saveGameWithFinishedFirstRun() const {
        ASSERT_TRUE(saves->openStore(data.getPath()));
        game->resetToNewGame();
        for (const int tutorial : {0, 1, 2}) {
            game->tutorialEnded(tutorial);
        }
        ASSERT_TRUE(saves->saveAll(true));
        game->resetToNewGame();
        saves->setStore(nullptr);
    }

    static MainScene* runningMainScene() {
        const engine::Scene* scene = director().getRunningScene();
        if (!scene || dynamic_cast<const engine::TransitionFade*>(scene) ||
            scene->getChildrenCount() == 0) {
            return nullptr;
        }
        return dynamic_cast<MainScene*>(scene->getChildren().front().get());
    }

    void runSeconds(float seconds) { loop->stepFrames(static_cast<long>(seconds / DT + 0.5f), DT); }

    // Steps through the script driver, as a script would; the failure, if any.
    std::string drive(std::vector<ScriptStep> steps) {
        ScriptDriver driver(Script{"", std::move(steps), ""},
                            [this](int index) { return overlay->pressAlertButton(index); });
        driver.run(*loop, DT);
        return driver.getFailure();
    }

    // With POMERUNE_SCREENSHOT_DIR set, the tests leave what they saw there for a person to look
    // at.
    void keepScreenshot(const std::string& name) const {
        if (const char* folder = std::getenv("POMERUNE_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(loop->saveScreenshot((std::filesystem::path(folder) / name).string()));
        }
    }

    MainScene* reachMainScene() {
        EXPECT_TRUE(loop->launch());
        runSeconds(0.5f);
        keepScreenshot("title.png");
        loop->tap(SCREEN_CENTRE);
        runSeconds(TitleScene::FADE_TO_MAIN_SECONDS);
        return runningMainScene();
    }

    const TemporaryDirectory data;
    GameApplication application;
    std::optional<engine::HeadlessLoop> loop;
    std::shared_ptr<platform::DesktopHost> host;
    engine::RefPtr<DesktopHostOverlay> overlay;
    std::vector<std::string> hostLines;
    GameManager* const game = getGameManager();
    SaveManager* const saves = getSaveManager();
};

TEST_F(GameE2eTest, ATapOnTheTitleReachesTheRoomWithinTheFade) {
    ASSERT_TRUE(loop->launch());
    runSeconds(0.5f);
    loop->tap(SCREEN_CENTRE);
    runSeconds(TitleScene::FADE_TO_MAIN_SECONDS * 0.9f);
    EXPECT_EQ(runningMainScene(), nullptr) << "the fade is still under way";
    runSeconds(TitleScene::FADE_TO_MAIN_SECONDS * 0.1f);

    MainScene* main = runningMainScene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_TRUE(main->getHeaderSprite()->isVisible());
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_NE(ScriptDriver::findVisibleNode("logo_banner.png"), nullptr);
    keepScreenshot("main_scene.png");
}

TEST_F(GameE2eTest, BackgroundAndForegroundReloadTheSaveAndKeepTheScreen) {
    MainScene* main = reachMainScene();
    ASSERT_NE(main, nullptr);
    game->money = 4321;
    loop->enterBackground();
    game->money = 1;
    loop->enterForeground();
    runSeconds(0.1f);
    EXPECT_EQ(game->getMoney(), 4321);
    EXPECT_EQ(runningMainScene(), main);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
}

TEST_F(GameE2eTest, AHelpPageOpensFromTheHelpDialogAndTheDialogComesBack) {
    MainScene* main = reachMainScene();
    ASSERT_NE(main, nullptr);
    const engine::RefPtr<HelpDialog> dialog = HelpDialog::create();
    ASSERT_TRUE(dialog);
    dialog->setCloseProc([main, shown = dialog.get()] { main->unsetOverLayer(shown); });
    main->setOverLayer(dialog.get(), OVER_LAYER_ORDER_DIALOG);
    runSeconds(0.5f);
    keepScreenshot("help_dialog.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("help_plate.png"), ScriptStep::wait(1.0f)}), "");
    EXPECT_TRUE(getSceneManager()->isTutorialShowing());
    EXPECT_LT(dialog->getDialogSprite()->getScale(), 0.1f);
    keepScreenshot("tutorial_page.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("tutorialNextButton"), ScriptStep::wait(1.0f)}), "");
    EXPECT_FALSE(getSceneManager()->isTutorialShowing());
    EXPECT_FLOAT_EQ(dialog->getDialogSprite()->getScale(), 1.0f);
    EXPECT_TRUE(main->isOverLayerShown());

    ASSERT_EQ(drive({ScriptStep::tapNode("dialog_close_button.png"), ScriptStep::wait(0.5f)}), "");
    EXPECT_FALSE(main->isOverLayerShown());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(GameE2eTest, AnAlertOfTheHostIsAnsweredThroughTheDriver) {
    ASSERT_NE(reachMainScene(), nullptr);
    int pressed = -1;
    Native_AlertView("", "ユニット名はこれでよろしいですか？", "いいえ", "はい",
                     [&pressed](int index) { pressed = index; });
    runSeconds(0.2f);
    keepScreenshot("alert.png");
    EXPECT_NE(ScriptDriver::findVisibleNode("alert_button_1"), nullptr);

    ASSERT_EQ(drive({ScriptStep::alert(1), ScriptStep::wait(0.1f)}), "");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ScriptDriver::findVisibleNode("alert_button_1"), nullptr);
    EXPECT_NE(drive({ScriptStep::alert(0)}), "") << "no alert is open any more";
}

}  // namespace
