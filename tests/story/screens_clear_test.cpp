/*
 * Drives the clear screen from a month whose love is already collected to whatever follows it. A
 * test loads a saved state, opens the clear tab and presses OK, which closes the month and pays
 * its rewards. From there control passes through an optional popup and a fade to an eye-catch card
 * or straight to an episode. The screens hand over through scene flags holding the episode, the
 * tab after it and the eye-catch value, so the tests check these beside the current tab. Simulated
 * time moves only through step(), so the steps must follow the order of the screen's own delays.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/nodes/Label.h"
#include "game/GameTables.h"
#include "story/ClearLayer.h"
#include "story/EyeCatchLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

class ClearTest : public BetweenScreensTest {
  protected:
    // Opens the clear screen at the end of `month`, with the month's love collected.
    ClearLayer* finishMonth(int month, int fame) {
        GameManager* const game = gameState();
        // Love is set to exactly what the month asks for, and the state is loaded before the main
        // scene starts, so the scene is built on the finished month. Keys not listed keep the
        // values the game already had.
        startFromSaved(*game, {{"month", month},
                               {"fame", fame},
                               {"love", game->calendar().getNeedLoveToNextMonth(month)}});
        startMainScene();
        changeTabAndWait(TAB_CLEAR);
        // Null when another layer is showing, which is why callers assert on the result before
        // using it.
        return currentLayer<ClearLayer>();
    }
    static std::string labelText(const std::string& name) {
        // A missing node and a node that is not a label both end as a null pointer here, so the
        // caller's comparison fails with an empty text instead of crashing.
        const auto* label = dynamic_cast<const engine::Label*>(findNode(name));
        return label ? label->getString() : "";
    }
    // Taps OK once it shows and lets the fade to the next screen run.
    void tapOkAndLeave(ClearLayer* layer) {
        step(ClearLayer::OK_BUTTON_DELAY);
        ASSERT_TRUE(layer->getOkButton()->isVisible());
        tapNode(findNode("clear_go_button.png"));
        step(ClearLayer::NEXT_LAYER_FADE);
        step(MainScene::TAB_SHOW_DELAY);
    }
};

TEST_F(ClearTest, FinishingJuneShowsItsRewardsThenTheJulyEyeCatchAndEpisodeFour) {
    ClearLayer* const layer = finishMonth(MONTH_JUNE, 1000);
    ASSERT_NE(layer, nullptr);
    const GameManager* const game = gameState();
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_JUNE)
        << "the month closes when the player taps OK";
    EXPECT_EQ(game->calendar().getMonthEndStep(), MONTH_END_CLEAR);
    EXPECT_EQ(labelText("clearFame"), "+600");
    EXPECT_EQ(labelText("clearMoney"), "+800");
    EXPECT_EQ(countEffects("se_success.ogg"), 1);
    // Fame goes from 1000 to 1600 here, which crosses no nickname or jacket step, so no popup
    // stands between OK and the fade.
    EXPECT_FALSE(layer->hasNicknameGoneUp());
    EXPECT_FALSE(layer->hasJacketGoneUp());

    // Stops a tenth of a second short of the delay, then steps the rest, to pin the button's
    // appearance from both sides.
    step(ClearLayer::OK_BUTTON_DELAY - 0.1f);
    EXPECT_FALSE(layer->getOkButton()->isVisible());
    step(0.1f);
    tapNode(findNode("clear_go_button.png"));
    // The second tap lands after the month has closed. It must neither close July as well nor pay
    // again: the checks below expect one month's advance and 800 money, not 1600.
    tapNode(findNode("clear_go_button.png"));
    EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_JULY);
    EXPECT_EQ(game->wallet().getMoney(), GameManager::NEW_GAME_MONEY + 800);
    EXPECT_EQ(game->calendar().getMonthEndStep(), MONTH_END_NEW_MONTH);
    // The fade has to finish before the tab changes, and the new tab's layer appears only after a
    // further delay, hence two steps.
    step(ClearLayer::NEXT_LAYER_FADE);
    step(MainScene::TAB_SHOW_DELAY);

    const auto* eyeCatch = currentLayer<EyeCatchLayer>();
    ASSERT_NE(eyeCatch, nullptr);
    EXPECT_EQ(eyeCatch->getTitleCard()->getName(), "eyecatch_4.png");
    step(EyeCatchLayer::CARD_SECONDS);
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 4);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_ROOM);
}

// The month finished, the fame it ends with, and what follows: the episode, the tab after it and
// the eye-catch it leaves for that tab.
struct YearEndCase {
    int month;
    int fameAfter;
    int story;
    TabType after;
    int eyeCatch;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// YearEndCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const YearEndCase& c, std::ostream* out) {
    *out << "month " << c.month << ", fame " << c.fameAfter << " -> episode " << c.story;
}

// ClearTest is already a fixture, so only the parameter interface is mixed in; TestWithParam would
// bring in a second testing::Test base.
class ClearYearEndTest : public ClearTest, public ::testing::WithParamInterface<YearEndCase> {};

TEST_P(ClearYearEndTest, LeadsToTheEndingThatTheFameEarned) {
    const YearEndCase& c = GetParam();
    // Closing a month adds a tenth of its required love as fame. Starting that much lower makes
    // the fame land exactly on fameAfter, so a case can sit one point below a threshold or right
    // on it.
    const int gained = gameState()->calendar().getNeedLoveToNextMonth(c.month) / 10;
    ClearLayer* const layer = finishMonth(c.month, c.fameAfter - gained);
    ASSERT_NE(layer, nullptr);
    layer->okButtonCallback(nullptr);
    EXPECT_EQ(gameState()->fame().getFame(), c.fameAfter);
    // Called directly, so the test does not wait for a popup that a new nickname or jacket would
    // bring first.
    layer->gotoNextLayer();
    step(ClearLayer::NEXT_LAYER_FADE);
    // The year's endings go straight to the story tab, unlike June's close, which shows an
    // eye-catch first. A card due after the episode waits in SCENE_FLAG_EYE_CATCH.
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), c.story);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), c.after);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), c.eyeCatch);
}

// Each ending is tried one point under its threshold and exactly on it, which fixes the thresholds
// as inclusive: FAME_OF_TRUE_END - 1 gives episode 13, FAME_OF_TRUE_END gives 14. Only the latter
// leaves an eye-catch to show.
INSTANTIATE_TEST_SUITE_P(
    Endings, ClearYearEndTest,
    ::testing::Values(YearEndCase{MONTH_MARCH, FAME_OF_TRUE_END - 1, 13, TAB_ROOM, 0},
                      YearEndCase{MONTH_MARCH, FAME_OF_TRUE_END, 14, TAB_EYE_CATCH,
                                  MONTH_YEAR_OVER},
                      YearEndCase{MONTH_YEAR_OVER, FAME_OF_FINAL_END - 1, 15, TAB_ROOM, 0},
                      YearEndCase{MONTH_YEAR_OVER, FAME_OF_FINAL_END, 16, TAB_ROOM, 0}));

TEST_F(ClearTest, TheTrueEndIsFollowedByTheYearOverCardAndThenTheRoomUncovered) {
    // Starts 95000 below the threshold, so episode 14 is reached only through the fame that
    // March's close adds.
    finishMonth(MONTH_MARCH, FAME_OF_TRUE_END - 95000);
    step(ClearLayer::OK_BUTTON_DELAY);
    currentLayer<ClearLayer>()->okButtonCallback(nullptr);
    currentLayer<ClearLayer>()->gotoNextLayer();
    step(ClearLayer::NEXT_LAYER_FADE);
    step(MainScene::TAB_SHOW_DELAY);
    ASSERT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 14);

    // The story player shows the tab it was given once the episode is over.
    main->gotoLayer(static_cast<TabType>(sceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY)));
    step(MainScene::TAB_SHOW_DELAY);
    const auto* eyeCatch = currentLayer<EyeCatchLayer>();
    ASSERT_NE(eyeCatch, nullptr);
    EXPECT_EQ(eyeCatch->getTitleCard()->getName(), "eyecatch_13.png");
    step(EyeCatchLayer::CARD_SECONDS);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    // The card ends with the screen covered, and no episode follows to uncover it, so the fade
    // must be gone once the room shows.
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 0);
}

TEST_F(ClearTest, ANewNicknameAndJacketShareThePopupAndMarkTheCollection) {
    // The badge is cleared first so that finding it set later proves the month's close did it. The
    // second load inside finishMonth starts from a copy of this state and keeps the cleared value.
    startFromSaved(*gameState(), {{"newBadgeForCollection", false}});
    ClearLayer* const layer = finishMonth(MONTH_JULY, 0);
    ASSERT_NE(layer, nullptr);

    step(ClearLayer::OK_BUTTON_DELAY);
    tapNode(findNode("clear_go_button.png"));
    ASSERT_TRUE(layer->hasNicknameGoneUp());
    ASSERT_TRUE(layer->hasJacketGoneUp());
    EXPECT_TRUE(gameState()->hasNewBadgeForCollection()) << "news from the month's close";
    EXPECT_FALSE(layer->getOkButton()->isVisible());
    EXPECT_EQ(layer->getPopup(), nullptr);
    step(ClearLayer::POPUP_DELAY);
    engine::Sprite* const popup = layer->getPopup();
    ASSERT_NE(popup, nullptr);
    engine::Node* const nicknameLine = popup->getChildByName("fame_popup_nickname.png");
    ASSERT_NE(nicknameLine, nullptr);
    EXPECT_FLOAT_EQ(nicknameLine->getPositionY(), ClearLayer::POPUP_NICKNAME_LINE_Y);
    // The line names the nickname won.
    const auto* const nickname =
        dynamic_cast<engine::Label*>(nicknameLine->getChildByName(ClearLayer::NICKNAME_LABEL_NAME));
    ASSERT_NE(nickname, nullptr);
    EXPECT_EQ(
        nickname->getString(),
        "新しい称号「" + getTextNickname(gameState()->fame().getCurrentNicknameType()) + "」");
    EXPECT_FLOAT_EQ(popup->getChildByName("fame_popup_jacket.png")->getPositionY(),
                    ClearLayer::POPUP_JACKET_LINE_Y);
    EXPECT_TRUE(gameState()->hasNewBadgeForCollection());
    EXPECT_EQ(countEffects("se_unlock.ogg"), 1);

    // Lets the popup finish growing to full size before its button is tapped.
    step(0.3f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    // The search starts at the popup because the clear screen's own OK button has the same node
    // name and could be found instead.
    tapNode(findNode("clear_go_button.png", popup));
    step(0.3f);
    EXPECT_EQ(layer->getPopup(), nullptr);
    step(ClearLayer::NEXT_LAYER_FADE);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_EYE_CATCH);
}

TEST_F(ClearTest, AJacketAloneTakesTheMiddleLineOfThePopup) {
    // June's close adds 600 fame, so 1930 becomes 2530, which passes a jacket step but no nickname
    // step.
    ClearLayer* const layer = finishMonth(MONTH_JUNE, 1930);
    ASSERT_NE(layer, nullptr);
    layer->okButtonCallback(nullptr);
    ASSERT_FALSE(layer->hasNicknameGoneUp());
    ASSERT_TRUE(layer->hasJacketGoneUp());
    // Opens the popup at once instead of stepping through its delay, as only its layout matters
    // here.
    layer->openPopup();
    EXPECT_EQ(layer->getPopup()->getChildByName("fame_popup_nickname.png"), nullptr);
    EXPECT_FLOAT_EQ(layer->getPopup()->getChildByName("fame_popup_jacket.png")->getPositionY(),
                    ClearLayer::POPUP_SINGLE_LINE_Y);
}

}  // namespace
