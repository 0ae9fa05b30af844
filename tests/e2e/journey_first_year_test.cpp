// A new player's first school year, played through touches only: the title, the opening, story 1,
// naming the unit, every first-run page in its situation, and the months after them.
#include <gtest/gtest.h>

#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/JourneyGame.h"

namespace {

class JourneyFirstYearTest : public JourneyGame {
  protected:
    bool footerEnabled(TabType tab) const { return main->getTabItem(tab)->isEnabled(); }

    // The title, the opening, story 1 and the naming; no page comes before the room.
    void reachTheRoomAsANewPlayer() {
        main = reachMainScene();
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->getCurrentTab(), TAB_STORY);
        readStoryTo(TAB_UNIT);
        EXPECT_TRUE(game->progress().isStoryShown(0));
        EXPECT_TRUE(game->progress().isStoryShown(1));
        EXPECT_FALSE(game->progress().hasTutorialShown(TUTORIAL_IDOL_BORN))
            << "no page before the room";
        nameUnit();
        EXPECT_EQ(game->crowd().getAppearingOtaNum(), 0);
        EXPECT_EQ(tutorialPageOnScreen(), nullptr) << "the first page comes a second later";
    }

    // Pages 3 to 8 in the room of April: one fan, the first love, the full corridor, the
    // power-up button.
    void playTheFirstPages() {
        readTutorialRun(
            {TUTORIAL_IDOL_BORN, TUTORIAL_TOURNAMENT, TUTORIAL_TOURNAMENT_2, TUTORIAL_GATHER_FANS});
        EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1) << "the introduction's one fan";
        runSeconds(30.0f);
        EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1) << "no timed fan before the first love";

        ASSERT_TRUE(tapCorridorFan());
        EXPECT_GT(game->calendar().getLove(), 0);
        readTutorialRun({TUTORIAL_LOVE_INCREASED});
        EXPECT_EQ(game->crowd().getAppearingOtaNum(), game->getMaxOtaNum())
            << "the corridor fills at once";

        EXPECT_FALSE(footerEnabled(TAB_POWERUP));
        EXPECT_FALSE(footerEnabled(TAB_COLLECTION));
        const int needed =
            game->getFanInfo(FAN_BOY_STUDENT)->lovePerTap * (game->getMaxOtaNum() + 2);
        EXPECT_EQ(needed, 160);
        ASSERT_TRUE(
            playRoomUntil([this] { return main->getScenes().isTutorialShowing(); }, 600.0f));
        EXPECT_EQ(game->calendar().getLove(), needed) << "page 8 comes as soon as love reaches 16";
        readTutorialRun({TUTORIAL_POWERUP});
        EXPECT_TRUE(footerEnabled(TAB_POWERUP)) << "once page 8 is closed";
        EXPECT_TRUE(footerEnabled(TAB_COLLECTION));
        EXPECT_FALSE(footerEnabled(TAB_LIVE));
    }

    // The power-up tab's first page, fan kind 1 bought and its pages, and back to the room.
    void visitThePowerupTab() {
        tapFooter(TAB_POWERUP);
        readTutorialRun({TUTORIAL_FAN});
        EXPECT_FALSE(game->progress().hasTutorialShown(TUTORIAL_POWERUP_VARIETY));
        buyFanKind(FAN_GIRL_STUDENT);
        readTutorialRun({TUTORIAL_POWERUP_VARIETY, TUTORIAL_MONEY});
        tapFooter(TAB_ROOM);
        ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_ROOM); }, SCREEN_LIMIT_SECONDS));
    }

    // April's love, its clear screen with page 12, and May's room with pages 13 and 14.
    void finishAprilAndOpenTheLives() {
        ASSERT_TRUE(playRoomUntil(
            [this] { return game->calendar().getNeedRestLoveToNextMonth() <= 0; }, 3600.0f));
        closeMonthToRoom(TUTORIAL_MONTH_CLEAR);
        EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_MAY);
        expectSavedAsPlayed();
        readTutorialRun({TUTORIAL_GAME_FLOW});

        EXPECT_FALSE(footerEnabled(TAB_LIVE)) << "the live button waits for page 14";
        ASSERT_TRUE(
            playRoomUntil([this] { return main->getScenes().isTutorialShowing(); }, 3600.0f));
        EXPECT_GE(game->calendar().getLove(), 150);
        readTutorialRun({TUTORIAL_MINI_LIVE});
        EXPECT_TRUE(footerEnabled(TAB_LIVE)) << "once page 14 is closed";
        tapFooter(TAB_LIVE);
        readTutorialRun({TUTORIAL_MINI_LIVE_COUNT});
    }

    // The first mini-live with its result page, then page 17 in the room: the start tutorial is
    // over.
    void runTheFirstMiniLive() {
        EXPECT_FALSE(game->progress().hasTutorialShown(TUTORIAL_HELP))
            << "no page 17 before a live";
        runMiniLive();
        EXPECT_EQ(game->lives().getTotalLiveExecNum(), 1);
        readTutorialRun({TUTORIAL_MINI_LIVE_RESULT});
        ASSERT_TRUE(playUntil([] { return showsTutorialPage(TUTORIAL_HELP); }, 600.0f));
        EXPECT_TRUE(isOnTab(TAB_ROOM));
        readTutorialRun({TUTORIAL_HELP});
        EXPECT_TRUE(game->progress().hasStartTutorialEnded());
    }

    // Month by month to the year's end, the save checked after each.
    void playOnToTheYearsEnd() {
        for (int month = MONTH_MAY; month < MONTH_COUNT - 2; ++month) {
            SCOPED_TRACE(testing::Message() << "month " << month);
            ASSERT_TRUE(playUntil(
                [this, month] {
                    return game->calendar().getCurrentMonth() > month && isOnTab(TAB_ROOM) &&
                           !room()->isInLive();
                },
                24 * 3600.0f));
            expectSavedAsPlayed();
        }
        EXPECT_TRUE(game->progress().isStoryShown(13)) << "the normal ending";
        EXPECT_TRUE(game->isNowMonthAfterClear());
    }

    // The offer at the year's end accepted: story 17, the naming again, and April of a new year.
    void restartTheYear() {
        const int fame = game->fame().getFame();
        const int money = game->wallet().getMoney();
        answerTutorialPage(TUTORIAL_RESTART_YEAR, "tutorialYesButton");
        ASSERT_TRUE(runUntil([this] { return main->getCurrentTab() == TAB_STORY; }, 10.0f));
        EXPECT_EQ(game->calendar().getUnitGenerationNum(), 1);
        readStoryTo(TAB_UNIT);
        nameUnit();
        EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_APRIL);
        EXPECT_EQ(game->fame().getFame(), fame);
        EXPECT_EQ(game->wallet().getMoney(), money);
        expectSavedAsPlayed();
    }
};

TEST_F(JourneyFirstYearTest, ANewPlayerPlaysFromTheTitleToTheNormalEndingAndRestarts) {
    reachTheRoomAsANewPlayer();
    playTheFirstPages();
    visitThePowerupTab();
    finishAprilAndOpenTheLives();
    runTheFirstMiniLive();
    playOnToTheYearsEnd();
    restartTheYear();
}

}  // namespace
