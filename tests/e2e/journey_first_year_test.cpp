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
        EXPECT_TRUE(game->isStoryShown(0));
        EXPECT_TRUE(game->isStoryShown(1));
        EXPECT_FALSE(game->hasTutorialShown(TUTORIAL_IDOL_BORN)) << "no page before the room";
        nameUnit();
        EXPECT_EQ(game->getAppearingOtaNum(), 0);
        EXPECT_EQ(tutorialPageOnScreen(), nullptr) << "the first page comes a second later";
    }

    // Pages 3 to 8 in the room of April: one fan, the first love, the full corridor, the
    // power-up button.
    void playTheFirstPages() {
        readTutorialRun(
            {TUTORIAL_IDOL_BORN, TUTORIAL_TOURNAMENT, TUTORIAL_TOURNAMENT_2, TUTORIAL_GATHER_FANS});
        EXPECT_EQ(game->getAppearingOtaNum(), 1) << "the introduction's one fan";
        runSeconds(30.0f);
        EXPECT_EQ(game->getAppearingOtaNum(), 1) << "no timed fan before the first love";

        ASSERT_TRUE(tapCorridorFan());
        EXPECT_GT(game->getLove(), 0);
        readTutorialRun({TUTORIAL_LOVE_INCREASED});
        EXPECT_EQ(game->getAppearingOtaNum(), game->getMaxOtaNum()) << "the corridor fills at once";

        EXPECT_FALSE(footerEnabled(TAB_POWERUP));
        EXPECT_FALSE(footerEnabled(TAB_COLLECTION));
        const int needed =
            game->getFanInfo(FAN_BOY_STUDENT)->lovePerTap * (game->getMaxOtaNum() + 2);
        EXPECT_EQ(needed, 160);
        ASSERT_TRUE(
            playRoomUntil([this] { return game->hasTutorialShown(TUTORIAL_POWERUP); }, 600.0f));
        EXPECT_EQ(game->getLove(), needed) << "page 8 comes as soon as love reaches 16";
        EXPECT_TRUE(footerEnabled(TAB_POWERUP));
        EXPECT_TRUE(footerEnabled(TAB_COLLECTION));
        EXPECT_FALSE(footerEnabled(TAB_LIVE));
        readTutorialRun({TUTORIAL_POWERUP});
    }

    // The power-up tab's first page, and back to the room.
    void visitThePowerupTab() {
        tapFooter(TAB_POWERUP);
        readTutorialRun({TUTORIAL_FAN});
        tapFooter(TAB_ROOM);
        ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_ROOM); }, SCREEN_LIMIT_SECONDS));
    }

    // April's love, its clear screen with page 12, and May's room with pages 13 and 14.
    void finishAprilAndOpenTheLives() {
        ASSERT_TRUE(
            playRoomUntil([this] { return game->getNeedRestLoveToNextMonth() <= 0; }, 3600.0f));
        closeMonthToRoom(TUTORIAL_MONTH_CLEAR);
        EXPECT_EQ(game->getCurrentMonth(), MONTH_MAY);
        expectSavedAsPlayed();
        readTutorialRun({TUTORIAL_GAME_FLOW});

        EXPECT_FALSE(footerEnabled(TAB_LIVE)) << "the live button waits for page 14";
        ASSERT_TRUE(
            playRoomUntil([this] { return game->hasTutorialShown(TUTORIAL_MINI_LIVE); }, 3600.0f));
        EXPECT_GE(game->getLove(), 150);
        EXPECT_TRUE(footerEnabled(TAB_LIVE));
        readTutorialRun({TUTORIAL_MINI_LIVE});
        tapFooter(TAB_LIVE);
        readTutorialRun({TUTORIAL_MINI_LIVE_COUNT});
    }
};

TEST_F(JourneyFirstYearTest, ANewPlayerIsLedFromTheTitleThroughTheFirstPagesIntoMay) {
    reachTheRoomAsANewPlayer();
    playTheFirstPages();
    visitThePowerupTab();
    finishAprilAndOpenTheLives();
}

}  // namespace
