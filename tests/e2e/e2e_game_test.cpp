// The whole game in-process, as the program runs it: the title, the room, the host's life cycle,
// the help pages and the host's alerts, through touches.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "platform/Native.h"
#include "scenes/HelpDialog.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"

namespace {

// Each test starts from a saved game with the first-run pages ended, so the title leads to the
// room without a tutorial in the way.
class GameE2eTest : public E2eGame {
  protected:
    void SetUp() override {
        E2eGame::SetUp();
        saveGame(passFirstRun);
    }
};

TEST_F(GameE2eTest, ATapOnTheTitleReachesTheRoomWithinTheFade) {
    launch();
    keepScreenshot("title.png");
    loop->tap(SCREEN_CENTRE);
    // The fade through black takes two seconds.
    runSeconds(1.8f);
    EXPECT_EQ(runningMainScene(), nullptr) << "the fade is still under way";
    // 1.8 s and 0.2 s make up the two seconds of the fade: a shorter fade fails the check above,
    // and a longer one the check below.
    runSeconds(0.2f);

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
    // 4321 is in the game when it goes to the background, and 1 replaces it in memory meanwhile.
    // Finding 4321 again shows that it was saved on leaving and loaded on return; without the
    // reload the wallet would still hold 1.
    startFromSaved(*game, {{"money", 4321}});
    loop->enterBackground();
    startFromSaved(*game, {{"money", 1}});
    loop->enterForeground();
    runSeconds(0.1f);
    EXPECT_EQ(game->wallet().getMoney(), 4321);
    // The same pointer as before: the scene was kept and not built again.
    EXPECT_EQ(runningMainScene(), main);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
}

TEST_F(GameE2eTest, AHelpPageOpensFromTheHelpDialogAndTheDialogComesBack) {
    MainScene* main = reachMainScene();
    ASSERT_NE(main, nullptr);
    // Held by the test as well, so that the dialog can still be asked for its parent after it has
    // closed.
    const engine::RefPtr<HelpDialog> dialog = HelpDialog::create(main->getScenes());
    ASSERT_TRUE(dialog);
    // The closure keeps a plain pointer; a counted reference stored inside the dialog itself would
    // keep it alive for good.
    dialog->setCloseProc([main, shown = dialog.get()] { main->unsetOverLayer(shown); });
    main->setOverLayer(dialog.get(), OVER_LAYER_ORDER_DIALOG);
    runSeconds(0.5f);
    keepScreenshot("help_dialog.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("help_plate.png"), ScriptStep::wait(1.0f)}), "");
    EXPECT_TRUE(main->getScenes().isTutorialShowing());
    // The dialog is shrunk while the page is open and not removed, so it can grow back to full
    // size when the page closes.
    EXPECT_LT(dialog->getDialogSprite()->getScale(), 0.1f);
    keepScreenshot("tutorial_page.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("tutorialNextButton"), ScriptStep::wait(1.0f)}), "");
    EXPECT_FALSE(main->getScenes().isTutorialShowing());
    EXPECT_FLOAT_EQ(dialog->getDialogSprite()->getScale(), 1.0f);
    EXPECT_TRUE(main->isOverLayerShown());

    ASSERT_EQ(drive({ScriptStep::tapNode("dialog_close_button.png"), ScriptStep::wait(0.5f)}), "");
    EXPECT_FALSE(main->isOverLayerShown());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(GameE2eTest, AnAlertOfTheHostIsAnsweredThroughTheDriver) {
    ASSERT_NE(reachMainScene(), nullptr);
    int pressed = -1;
    // Buttons are numbered from 0 in the order given, so はい is 1, both in the node's name and in
    // the answer.
    Native_AlertView("", "ユニット名はこれでよろしいですか？", "いいえ", "はい",
                     [&pressed](int index) { pressed = index; });
    runSeconds(0.2f);
    keepScreenshot("alert.png");
    EXPECT_NE(ScriptDriver::findVisibleNode("alert_button_1"), nullptr);

    ASSERT_EQ(drive({ScriptStep::alert(1), ScriptStep::wait(0.1f)}), "");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ScriptDriver::findVisibleNode("alert_button_1"), nullptr);
    // Here the failure is the expected result: a step that answers an alert gives an error text
    // when there is none.
    EXPECT_NE(drive({ScriptStep::alert(0)}), "") << "no alert is open any more";
}

}  // namespace
