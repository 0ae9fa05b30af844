/*
 * Drives the unit naming screen by its random, reset and OK buttons and by the host's yes/no
 * alert. The first two buttons write the name to the game state and the label and then block
 * touches for a moment; OK asks for confirmation, and only yes leaves for the room. What yes does
 * to the corridor depends on whether TUTORIAL_UNIT_NAMED was already set, so tests prepare the
 * saved state before they open the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameTables.h"
#include "scenes/UnitLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/Sound.h"

namespace {

class UnitNamingTest : public BetweenScreensTest {
  protected:
    UnitLayer* openUnitNaming() {
        startMainScene();
        changeTabAndWait(TAB_UNIT);
        return currentLayer<UnitLayer>();
    }
    void tapButton(const std::string& picture) { tapNode(findNode(picture)); }
    int countAlerts() const { return countHostCalls("Native_AlertView"); }
};

TEST_F(UnitNamingTest, ShowsTheNameWithTheFooterOffAndStartsTheMonthsMusic) {
    startFromSaved(*gameState(), {{"unitName", std::string("ミルキィ組")}});
    const UnitLayer* const layer = openUnitNaming();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getNameLabel()->getString(), "ミルキィ組");
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_TRUE(isBgmPlaying());
}

TEST_F(UnitNamingTest, ABurstOfTapsOnRandomChangesTheNameOnce) {
    UnitLayer* const layer = openUnitNaming();
    ASSERT_NE(layer, nullptr);
    tapButton("unit_random_button.png");
    // Kept as a copy, so that it still holds the first draw when the name is compared after later
    // taps.
    const std::string drawn = gameState()->getUnitName();
    EXPECT_EQ(layer->getNameLabel()->getString(), drawn);
    EXPECT_TRUE(layer->isTouchBlocked());

    tapButton("unit_init_button.png");
    tapButton("unit_random_button.png");
    EXPECT_EQ(gameState()->getUnitName(), drawn) << "the shield stops both taps";
    // The blocked taps make no sound either.
    EXPECT_EQ(countEffects("se_tap.ogg"), 1);

    // The shield holds for 0.2 s.
    step(0.18f);
    EXPECT_TRUE(layer->isTouchBlocked());
    // 0.18 s and 0.04 s make 0.22 s, so the two checks stand on either side of the shield's end.
    step(0.04f);
    EXPECT_FALSE(layer->isTouchBlocked());
    tapButton("unit_init_button.png");
    EXPECT_EQ(gameState()->getUnitName(), UNIT_DEFAULT_NAME);
    EXPECT_EQ(layer->getNameLabel()->getString(), UNIT_DEFAULT_NAME);
}

TEST_F(UnitNamingTest, RandomNamesFitTheLabelAndNeverExceedFortyEightBytes) {
    UnitLayer* const layer = openUnitNaming();
    ASSERT_NE(layer, nullptr);
    for (int draw = 0; draw < 200; ++draw) {
        // Calling the handler directly goes round the touch shield, so 200 draws need no frame
        // steps between them.
        layer->randomButtonCallback(nullptr);
        // size() counts bytes, not characters: a kana takes three in UTF-8, so 48 bytes hold 16 of
        // them.
        ASSERT_LE(gameState()->getUnitName().size(), GameManager::MAX_UNIT_NAME_BYTES);
        // The content size is the width before scaling, so the scale is multiplied in to get the
        // width on screen.
        ASSERT_LE(
            layer->getNameLabel()->getContentSize().width * layer->getNameLabel()->getScaleX(),
            UnitLayer::NAME_WIDTH + 1);
    }
}

TEST_F(UnitNamingTest, NoKeepsTheNameAndTheScreen) {
    // The fixture's player has already named the unit; clearing the flag makes this a first
    // naming.
    setSavedFlag(*gameState(), "tutorialHasShown", TUTORIAL_UNIT_NAMED, false);
    ASSERT_NE(openUnitNaming(), nullptr);
    const std::string name = gameState()->getUnitName();
    tapButton("unit_ok_button.png");
    ASSERT_EQ(countAlerts(), 1);
    // A reference into the recorder, so the arguments are read before the alert is answered and
    // further calls can be recorded.
    const platform::RecordedCall& alert = host->calls().back();
    EXPECT_EQ(alert.args.at(0), platform::HostValue(name));
    EXPECT_EQ(alert.args.at(1),
              platform::HostValue(std::string("ユニット名はこれでよろしいですか？")));
    EXPECT_EQ(alert.args.at(2), platform::HostValue(std::string("いいえ")));
    EXPECT_EQ(alert.args.at(3), platform::HostValue(std::string("はい")));

    pressAlertButton(UnitLayer::ALERT_BUTTON_NO);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_UNIT);
    EXPECT_EQ(gameState()->getUnitName(), name);
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_UNIT_NAMED));
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
}

TEST_F(UnitNamingTest, YesOnTheFirstNamingEmptiesTheCorridorAndPausesTheFans) {
    GameManager* const game = gameState();
    setSavedFlag(*game, "tutorialHasShown", TUTORIAL_UNIT_NAMED, false);
    // The corridor starts with fans in it, so the zero checked below shows that the first naming
    // cleared them.
    game->crowd().setCorridor({0, 0, 1});
    ASSERT_NE(openUnitNaming(), nullptr);
    tapButton("unit_ok_button.png");
    pressAlertButton(UnitLayer::ALERT_BUTTON_YES);
    step(MainScene::TAB_SHOW_DELAY);

    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_TRUE(game->progress().hasTutorialShown(TUTORIAL_UNIT_NAMED));
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 0);
    EXPECT_FALSE(game->isOtaAppearingEnabled());
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled()) << "the footer is back";
    EXPECT_EQ(countEffects("se_unlock.ogg"), 1);
}

TEST_F(UnitNamingTest, YesAfterARestartLeavesTheCorridorAlone) {
    GameManager* const game = gameState();
    game->crowd().setCorridor({0, 1});
    ASSERT_NE(openUnitNaming(), nullptr);
    tapButton("unit_ok_button.png");
    pressAlertButton(UnitLayer::ALERT_BUTTON_YES);
    step(MainScene::TAB_SHOW_DELAY);

    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    // At least two and not exactly two, because fans may go on appearing while the frames run.
    EXPECT_GE(game->crowd().getAppearingOtaNum(), 2);
    EXPECT_TRUE(game->isOtaAppearingEnabled());
}

}  // namespace
