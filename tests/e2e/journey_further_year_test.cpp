// A further school year from a saved game with fame enough for both: March closed into the true
// ending, the thirteenth month played to the final ending, the restart offer refused until the
// game comes back from the background, then accepted.
#include <gtest/gtest.h>

#include "game/Clock.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/JourneyGame.h"
#include "tests/support/SavedState.h"

namespace {

// Many restarts behind the player: each adds a hundred percent to every tap's love.
constexpr int GENERATIONS = 40;

class JourneyFurtherYearTest : public JourneyGame {
  protected:
    // Everything bought, every story of the year read, March one tap short, and the fame of
    // the final ending.
    void saveMarchOfAFurtherYear() const {
        saveGame([](GameManager& saved) {
            passFirstRun(saved);
            for (int story = 0; story < STORY_INDEX_COUNT; ++story) {
                if (story < 13 || story > 16) {
                    saved.progress().setStoryShown(story);
                }
            }
            fillSavedFlags(saved, "hasBoughtFanType", true);
            fillSavedFlags(saved, "hasBoughtLiveType", true);
            fillSavedFlags(saved, "hasBoughtGoodsType", true);
            fillSavedFlags(saved, "hasBoughtRoomType", true);
            startFromSaved(saved,
                           {{"unitGenerationNum", GENERATIONS},
                            {"fame", FAME_OF_FINAL_END},
                            {"month", MONTH_MARCH},
                            {"love", saved.calendar().getNeedLoveToNextMonth(MONTH_MARCH) - 1}});
            saved.crowd().setCorridor(std::vector<int>(
                static_cast<std::size_t>(saved.getMaxOtaNum()), FAN_TYPE_COUNT - 1));
            startFromSaved(saved, {{"lastOtaAppearedTime", std::to_string(getNow())}});
        });
    }
};

TEST_F(JourneyFurtherYearTest, MarchLeadsToTheTrueEndingAndTheThirteenthMonthToTheFinalOne) {
    saveMarchOfAFurtherYear();
    main = reachMainScene();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(playUntil(
        [this] {
            return game->calendar().getCurrentMonth() == 12 && isOnTab(TAB_ROOM) &&
                   !room()->isInLive();
        },
        600.0f));
    EXPECT_TRUE(game->progress().isStoryShown(14)) << "the true ending";
    EXPECT_FALSE(game->progress().isStoryShown(13));
    EXPECT_FALSE(game->isNowMonthAfterClear()) << "the true ending plays on";
    expectSavedAsPlayed();

    ASSERT_TRUE(playUntil(
        [this] {
            return game->calendar().getCurrentMonth() == 13 && isOnTab(TAB_ROOM) &&
                   !room()->isInLive();
        },
        12 * 3600.0f));
    EXPECT_TRUE(game->progress().isStoryShown(16)) << "the final ending";

    // Asked before any return from the background could have made the offer possible.
    answerTutorialPage(TUTORIAL_RESTART_YEAR_AFTER_TRUE_END, "tutorialNoButton");
    runSeconds(30.0f);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 13) << "いいえ keeps the year's end";
    EXPECT_EQ(tutorialPageOnScreen(), nullptr) << "and the offer does not come again";
    expectSavedAsPlayed();

    const int fame = game->fame().getFame();
    answerTutorialPage(TUTORIAL_RESTART_YEAR_AFTER_TRUE_END, "tutorialYesButton");
    ASSERT_TRUE(runUntil([this] { return main->getCurrentTab() == TAB_STORY; }, 10.0f));
    readStoryTo(TAB_UNIT);
    nameUnit();
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_APRIL);
    EXPECT_EQ(game->calendar().getUnitGenerationNum(), GENERATIONS + 1);
    EXPECT_EQ(game->fame().getFame(), fame);
    expectSavedAsPlayed();
}

// While the offer is due, the help dialog over the room holds it back.
TEST_F(JourneyFurtherYearTest, TheRestartOfferWaitsWhileTheHelpDialogIsOpen) {
    saveGame([](GameManager& saved) {
        passFirstRun(saved);
        startFromSaved(saved, {{"month", 12}});
        saved.progress().setStoryShown(13);
        startFromSaved(saved, {{"lastOtaAppearedTime", std::to_string(getNow())}});
    });
    main = reachMainScene();
    ASSERT_NE(main, nullptr);
    answerTutorialPage(TUTORIAL_RESTART_YEAR, "tutorialNoButton");
    ASSERT_EQ(drive({ScriptStep::tapNode("status_help_button.png"), ScriptStep::wait(1.0f)}), "");
    ASSERT_TRUE(main->isOverLayerShown());
    loop->enterBackground();
    loop->enterForeground();
    EXPECT_FALSE(game->getIgnoredRestartDialog()) << "the return made the offer possible again";
    runSeconds(10.0f);
    EXPECT_FALSE(main->getScenes().isTutorialShowing()) << "not over the help dialog";

    ASSERT_EQ(drive({ScriptStep::tapNode("dialog_close_button.png"), ScriptStep::wait(1.0f)}), "");
    EXPECT_FALSE(main->isOverLayerShown());
    answerTutorialPage(TUTORIAL_RESTART_YEAR, "tutorialNoButton");
}

}  // namespace
