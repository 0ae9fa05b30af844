/*
 * Plays the room tab through taps on its fans and checks the model's counts beside the nodes on
 * screen. A test sets the corridor with rebuildRoom, takes its fans from the drawing list, taps
 * through tapNode and moves time on with step. What a tap changes at once is checked before
 * stepping, what the entering pose holds back after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/room_test_support.h"

namespace {

using State = OtakuCharacter::OtakuState;

TEST_F(RoomTest, ATapTakesTheFanInEarnsItsLoveAndFreesTheRoomAtItsPoseEnd) {
    rebuildRoom(MONTH_APRIL, 1, 0);
    GameManager* const game = gameState();
    OtakuCharacter* const fan = corridorFans().front();
    const int loveBefore = game->calendar().getLove();

    tapNode(fan);

    EXPECT_EQ(fan->getState(), State::Entering);
    EXPECT_EQ(fan->getTag(), RoomLayer::TAG_ROOM_FAN);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 0);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 1);
    // Love is read before the tap, as the fan's love is already in the total here; rebuildRoom
    // makes fans of kind 0, hence the argument.
    EXPECT_EQ(game->calendar().getLove(), loveBefore + game->getLoveOfOtakuWithBonus(0));
    EXPECT_TRUE(room->isBusy());
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
    const engine::Node* const profile = roomNode("menustatus_profile_button.png");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getColor(), engine::Color3B::gray());
    EXPECT_EQ(countEffects("se_tap.ogg"), 1);

    // Twelve frames of 0.1 s outlast the pose that keeps the room busy; ten more, 2.2 s in all,
    // bring the fan to seat 0.
    step(0.1f, 12);
    EXPECT_FALSE(room->isBusy());
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_EQ(profile->getColor(), engine::Color3B::white());
    bool popupShown = false;
    for (int size = 1; size <= 6; ++size) {
        popupShown = popupShown || roomNode("number_" + std::to_string(size) + "_plus.png");
    }
    EXPECT_TRUE(popupShown) << "the love popup rises";
    step(0.1f, 10);
    EXPECT_EQ(fan->getPosition(), room->getOtakuSeatPos(0));
}

TEST_F(RoomTest, OfTwoFansUnderOneTouchOnlyOneWalksInUntilItsPoseEnds) {
    rebuildRoom(MONTH_APRIL, 2, 0);
    std::vector<OtakuCharacter*> fans = corridorFans();
    for (OtakuCharacter* fan : fans) {
        // Without this the fans would walk on, and the shared position would not last until the
        // taps.
        fan->stopAllActions();
        fan->setPosition({300.0f, 40.0f});
    }

    tapNode(fans.front());
    // The second tap falls within the first fan's pose, so one of the two stays in the corridor
    // count.
    tapNode(fans.front());

    int entering = 0;
    for (const OtakuCharacter* fan : fans) {
        entering += fan->getState() == State::Entering ? 1 : 0;
    }
    EXPECT_EQ(entering, 1);
    EXPECT_EQ(gameState()->crowd().getAppearingOtaNum(), 1);
}

TEST_F(RoomTest, TapsDoNothingOnAnotherTabOrDuringATutorialPage) {
    rebuildRoom(MONTH_APRIL, 1, 0);
    OtakuCharacter* const hidden = corridorFans().front();
    hidden->stopAllActions();
    changeTabAndWait(TAB_POWERUP);
    tapNode(hidden);
    EXPECT_EQ(hidden->getState(), State::Roaming);
    EXPECT_EQ(gameState()->crowd().getAppearingOtaNum(), 1);
    changeTabAndWait(TAB_ROOM);

    // Entering the tab rebuilt the fans.
    OtakuCharacter* const fan = corridorFans().front();
    fan->stopAllActions();

    ASSERT_TRUE(scenes().showTutorial(main, TUTORIAL_GATHER_FANS, 0.0f, {}, {}));
    step(0.1f);
    EXPECT_FALSE(room->isOtakuTouchEnabled());
    tapNode(fan);
    EXPECT_EQ(fan->getState(), State::Roaming);
    EXPECT_EQ(gameState()->crowd().getAppearingOtaNum(), 1);
}

}  // namespace
