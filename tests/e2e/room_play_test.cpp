// The room played through touches from saved games: a month finished, and a full January.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "characters/OtakuCharacter.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"

namespace {

// Love still missing from the month, counted in taps: saveRoomGame starts the game this many taps
// short. The April test taps exactly this often and then expects the month's need to be met, so
// both uses must share one value. January only borrows it as a starting point and taps no fan.
constexpr int TAPS_TO_FINISH = 3;

class RoomE2eTest : public E2eGame {};

TEST_F(RoomE2eTest, TappingFansFinishesAprilAndTheLevelUpLeavesTheRoom) {
    saveRoomGame(MONTH_APRIL, TAPS_TO_FINISH, TAPS_TO_FINISH, 0);
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->getCurrentTab(), TAB_ROOM);
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    runSeconds(1.0f);
    keepScreenshot("room_april.png");

    // Read once before the loop and compared after every tap: a tapped fan brings love, never
    // money.
    const int money = game->wallet().getMoney();
    for (int tap = 0; tap < TAPS_TO_FINISH; ++tap) {
        // Looked up anew for each tap, because a fan already tapped is no longer one of those
        // roaming the corridor.
        OtakuCharacter* const fan = roamingCorridorFan(room);
        ASSERT_NE(fan, nullptr) << "tap " << tap;
        // The checks after the tap come before any runSeconds, so the love and its saved copy must
        // both be there without waiting for the fan's walk to finish.
        const int loveBefore = game->calendar().getLove();
        loop->tap(ScriptDriver::worldCentre(*fan));

        EXPECT_EQ(game->calendar().getLove(),
                  loveBefore + game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT))
            << "tap " << tap;
        EXPECT_EQ(game->wallet().getMoney(), money);
        EXPECT_EQ(savedInt("love"), game->calendar().getLove()) << "tap " << tap;
        // Each tap gets 1.3 + 0.7 = 2 s, since the room takes no further tap while a fan walks in.
        // The split leaves a moment for the picture of the popup.
        runSeconds(1.3f);
        if (tap == 0) {
            keepScreenshot("room_april_popup.png");
        }
        runSeconds(0.7f);
    }

    EXPECT_GE(game->calendar().getLove(), game->calendar().getNeedLoveToNextMonth(MONTH_APRIL));
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled()) << "the level-up holds the footer";
    // The last tap is now 1.3 + 0.7 + 3.5 = 5.5 s old, so with the 4 s hold the pose has to end
    // within 1.5 s of the tap.
    runSeconds(3.5f);
    EXPECT_NE(main->getCurrentTab(), TAB_ROOM) << "the room is left 4 s after the pose end";
    EXPECT_FALSE(room->isVisible());
}

// The room is rebuilt on every return to it; a fan tapped in the first frames after that walks
// in like any other, however quickly the player taps.
TEST_F(RoomE2eTest, AFanTappedAsTheRoomComesBackFromTheStoryEventTakesItsSeat) {
    saveGame([](GameManager& saved) {
        passFirstRun(saved);
        startFromSaved(saved, {{"month", MONTH_APRIL},
                               {"love", saved.calendar().getNeedLoveToNextMonth(MONTH_APRIL) / 2}});
        // Four fans, of which the test taps two, leave others roaming for the last lookup.
        saved.crowd().setCorridor(std::vector<int>(4, FAN_BOY_STUDENT));
    });
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    runSeconds(1.0f);
    OtakuCharacter* const first = roamingCorridorFan(room);
    ASSERT_NE(first, nullptr);
    loop->tap(ScriptDriver::worldCentre(*first));
    ASSERT_TRUE(runUntil([main] { return main->getCurrentTab() == TAB_STORY; }, 10.0f))
        << "the pose end past half the month's love starts its story event";
    // A visible room is not enough: a tap during the tab change would come too early, so both
    // conditions must hold.
    ASSERT_TRUE(readStoryUntil([main, room] { return room->isVisible() && !main->isTabChanging(); },
                               600.0f));

    // No runSeconds may be added before this tap; the first frames after the return are the case
    // under test.
    OtakuCharacter* const fan = roamingCorridorFan(room);
    ASSERT_NE(fan, nullptr);
    const int love = game->calendar().getLove();
    loop->tap(ScriptDriver::worldCentre(*fan));
    ASSERT_GT(game->calendar().getLove(), love);
    ASSERT_TRUE(room->isBusy());

    runSeconds(3.0f);
    EXPECT_FALSE(room->isBusy()) << "the pose end frees the room";
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_NE(roamingCorridorFan(room), nullptr);
    EXPECT_TRUE(room->isOtakuTouchEnabled());
}

TEST_F(RoomE2eTest, JanuaryFillsEightyFrontSeatsUnderTheMonitorAndSpotlights) {
    // Six fans wander the corridor and 80 are already seated.
    saveRoomGame(MONTH_JANUARY, TAPS_TO_FINISH, 6, 80);
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    runSeconds(1.0f);
    keepScreenshot("room_january.png");

    int seated = 0;
    // Counted by tag, so that a child with another tag doesn't add to the seats.
    for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
        seated += child->getTag() == RoomLayer::TAG_ROOM_FAN ? 1 : 0;
    }
    EXPECT_EQ(seated, 80);
    // 4 back and 12 front spotlights and the monitor.
    EXPECT_EQ(room->getBgSprite()->getChildrenCount(), 17u);

    // Calls the handler directly instead of tapping, so this covers the window and the locked
    // footer, not the button's reach.
    room->adButtonCallback(nullptr);
    runSeconds(0.5f);
    keepScreenshot("room_january_ad_window.png");
    EXPECT_NE(room->getAdWindow(), nullptr);
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
}

}  // namespace
