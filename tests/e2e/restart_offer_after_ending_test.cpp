// A player who refused the restart at the normal ending plays the thirteenth month out: the
// ending that follows it asks again, with no return from the background in between to make the
// offer possible.
#include <gtest/gtest.h>

#include "game/Clock.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "tests/e2e/JourneyGame.h"
#include "tests/support/SavedState.h"

namespace {

// Many restarts behind the player, so that the month's love comes quickly.
constexpr int GENERATIONS = 40;

class RestartOfferAfterEndingTest : public JourneyGame {};

TEST_F(RestartOfferAfterEndingTest, TheEndingAfterTheThirteenthMonthOffersTheRestartAgain) {
    saveGame([](GameManager& saved) {
        passFirstRun(saved);
        for (int story = 0; story < STORY_INDEX_COUNT; ++story) {
            if (story < 14 || story > 16) {
                saved.progress().setStoryShown(story);
            }
        }
        fillSavedFlags(saved, "hasBoughtFanType", true);
        startFromSaved(saved,
                       {{"unitGenerationNum", GENERATIONS},
                        {"month", MONTH_YEAR_OVER},
                        {"love", saved.calendar().getNeedLoveToNextMonth(MONTH_YEAR_OVER) - 1}});
        saved.crowd().setCorridor(
            std::vector<int>(static_cast<std::size_t>(saved.getMaxOtaNum()), FAN_TYPE_COUNT - 1));
        startFromSaved(saved, {{"lastOtaAppearedTime", std::to_string(getNow())}});
    });
    main = reachMainScene();
    ASSERT_NE(main, nullptr);
    answerTutorialPage(TUTORIAL_RESTART_YEAR, "tutorialNoButton");
    ASSERT_TRUE(game->getIgnoredRestartDialog());

    EXPECT_TRUE(playUntil(
        [this] {
            return game->calendar().getCurrentMonth() == MONTH_AFTER_YEAR_OVER &&
                   showsTutorialPage(TUTORIAL_RESTART_YEAR);
        },
        1800.0f));
    EXPECT_TRUE(game->progress().isStoryShown(15)) << "the ending after the thirteenth month";
    answerTutorialPage(TUTORIAL_RESTART_YEAR, "tutorialNoButton");
}

}  // namespace
