// A first-run page held back by its situation: the page that ends the start tutorial waits while
// the idols give a concert in the room, although a live has been run and fan kind 1 bought.
#include <gtest/gtest.h>

#include "game/Clock.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "tests/e2e/JourneyGame.h"
#include "tests/support/SavedState.h"

namespace {

class FirstRunPagesTest : public JourneyGame {};

TEST_F(FirstRunPagesTest, PageSeventeenWaitsOutTheConcertInTheRoom) {
    saveGame([](GameManager& saved) {
        for (int tutorial = 0; tutorial < TUTORIAL_HELP; ++tutorial) {
            saved.progress().tutorialEnded(tutorial);
        }
        saved.progress().tutorialEnded(TUTORIAL_LIVE);
        setSavedFlag(saved, "hasBoughtFanType", FAN_GIRL_STUDENT, true);
        startFromSaved(saved, {{"month", MONTH_MAY}});
        saved.progress().setStoryShown(MONTH_MAY + 18);
        startFromSaved(saved, {{"love", saved.calendar().getNeedLoveToNextMonth(MONTH_MAY) - 10}});
        saved.crowd().setCorridor(std::vector<int>(3, FAN_BOY_STUDENT));
        startFromSaved(saved, {{"lastOtaAppearedTime", std::to_string(getNow())}});
    });
    main = reachMainScene();
    ASSERT_NE(main, nullptr);
    tapFooter(TAB_LIVE);
    runMiniLive();
    ASSERT_EQ(game->lives().getTotalLiveExecNum(), 1);

    bool concertSeen = false;
    ASSERT_TRUE(playUntil(
        [this, &concertSeen] {
            if (isOnTab(TAB_ROOM) && room()->isInLive()) {
                concertSeen = true;
                EXPECT_FALSE(game->progress().hasTutorialShown(TUTORIAL_HELP))
                    << "not during the concert";
            }
            return showsTutorialPage(TUTORIAL_HELP);
        },
        600.0f));
    EXPECT_TRUE(concertSeen);
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_JUNE);
    EXPECT_FALSE(room()->isInLive());
}

}  // namespace
