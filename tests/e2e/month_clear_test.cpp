// A month closed in the running game: the last fan's tap, the clear screen, the eye-catch and the
// new month's episode, back in the room with the new month saved; and the naming screens as the
// player sees them.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "characters/OtakuCharacter.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "story/EyeCatchLayer.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"

namespace {

// Long enough for any screen of the month's close to pass.
constexpr float SCREEN_LIMIT_SECONDS = 10.0f;
// Long enough to read any episode to its end.
constexpr float READING_LIMIT_SECONDS = 600.0f;

// Follows the close of a month through the main scene's tabs. Both tests start from a saved June:
// one lets a tap complete its love, the other keeps it incomplete so that the naming screens can
// be opened directly.
class MonthE2eTest : public E2eGame {
  protected:
    static bool isOnTab(const MainScene* main, TabType tab) {
        return main->getCurrentTab() == tab && main->getLayer(tab) &&
               main->getLayer(tab)->isVisible();
    }
};

TEST_F(MonthE2eTest, ClosingJuneLeadsThroughTheClearScreenAndEpisodeFourToJulySaved) {
    saveRoomGame(MONTH_JUNE, 1, 3, 0);
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    const auto* const room = static_cast<const RoomLayer*>(main->getLayer(TAB_ROOM));
    // Fans walk, so the condition only waits until one is in the corridor. It is looked up again
    // for the tap, and as no frame runs in between, the tap lands where the fan stands.
    ASSERT_TRUE(runUntil([room] { return roamingCorridorFan(room); }, SCREEN_LIMIT_SECONDS));
    loop->tap(ScriptDriver::worldCentre(*roamingCorridorFan(room)));
    EXPECT_GE(game->calendar().getLove(), game->calendar().getNeedLoveToNextMonth(MONTH_JUNE));

    ASSERT_TRUE(runUntil([&] { return isOnTab(main, TAB_CLEAR); }, SCREEN_LIMIT_SECONDS))
        << "the level-up leads to the clear screen";
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_JUNE)
        << "the month closes with the OK button";
    // At this point the save holds June together with its full love: the love is stored as soon as
    // it is complete, the new month only after the OK button.
    EXPECT_EQ(savedInt("month"), MONTH_JUNE);
    EXPECT_GE(savedInt("love"), game->calendar().getNeedLoveToNextMonth(MONTH_JUNE))
        << "the month's complete love is kept";
    // The tab is reached before its button appears, so the button needs a wait of its own.
    ASSERT_TRUE(runUntil([] { return ScriptDriver::findVisibleNode("clear_go_button.png"); },
                         SCREEN_LIMIT_SECONDS));
    keepScreenshot("clear_screen.png");
    // This first press does not leave the screen; it brings up the popup for the risen rank. The
    // second press on the same button, further down, leads on to the eye-catch.
    ASSERT_EQ(drive({ScriptStep::tapNode("clear_go_button.png")}), "");
    ASSERT_TRUE(
        runUntil([] { return ScriptDriver::findVisibleNode("famePopup"); }, SCREEN_LIMIT_SECONDS))
        << "rank 1 became rank 3";
    runSeconds(0.5f);
    keepScreenshot("clear_rank_popup.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("clear_go_button.png")}), "");
    ASSERT_TRUE(runUntil([&] { return isOnTab(main, TAB_EYE_CATCH); }, SCREEN_LIMIT_SECONDS));
    ASSERT_TRUE(runUntil([] { return ScriptDriver::findVisibleNode("eyecatch_4.png"); }, 3.0f));
    // The card fades in after a second of black; it stands at full opacity from 1.3 s to 2.8 s.
    runSeconds(2.0f);
    keepScreenshot("eye_catch_card.png");
    // The card's full length serves as the limit although two seconds of it have already run, so
    // the story must begin by itself within that time.
    ASSERT_TRUE(
        runUntil([&] { return main->getCurrentTab() == TAB_STORY; }, EyeCatchLayer::CARD_SECONDS));
    // The story's index is the number of the card shown before it, eyecatch_4.png.
    EXPECT_EQ(main->getScenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 4);

    ASSERT_TRUE(readStoryUntil([&] { return isOnTab(main, TAB_ROOM); }, READING_LIMIT_SECONDS));
    EXPECT_TRUE(game->progress().isStoryShown(4));
    EXPECT_EQ(savedInt("month"), MONTH_JULY) << "the month's close is kept as it is made";
    EXPECT_EQ(savedInt("monthEndStep"), MONTH_END_NONE);
    EXPECT_EQ(savedInt("money"), GameManager::NEW_GAME_MONEY + 800);
    keepScreenshot("room_july.png");
}

TEST_F(MonthE2eTest, TheNamingScreensAsThePlayerSeesThem) {
    saveGame([](GameManager& saved) {
        passFirstRun(saved);
        // Love stays 1 below June's need, so the month does not close while the test moves between
        // the naming screens.
        startFromSaved(saved, {{"month", MONTH_JUNE},
                               {"love", saved.calendar().getNeedLoveToNextMonth(MONTH_JUNE) - 1}});
    });
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    main->gotoLayer(TAB_UNIT);
    runSeconds(0.5f);
    // The random button supplies a name, so the OK press after it has something to confirm.
    ASSERT_EQ(drive({ScriptStep::tapNode("unit_random_button.png"), ScriptStep::wait(0.3f)}), "");
    keepScreenshot("unit_naming.png");
    // Answer 1 accepts the name, as the change to the room afterwards shows; the screen does not
    // move on with the OK button alone.
    ASSERT_EQ(drive({ScriptStep::tapNode("unit_ok_button.png"), ScriptStep::wait(0.2f),
                     ScriptStep::alert(1), ScriptStep::wait(0.2f)}),
              "");
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);

    // Fame is changed in the running game, and before the nickname screen is entered, so that the
    // screen opens with the new value.
    startFromSaved(*game, {{"fame", 60230}});
    main->gotoLayer(TAB_NICKNAME);
    runSeconds(0.5f);
    keepScreenshot("nickname_list.png");
    EXPECT_NE(ScriptDriver::findVisibleNode("nickname_bg.png"), nullptr);
}

}  // namespace
