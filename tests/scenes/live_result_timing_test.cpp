// The run of a live, frame by frame: the running sound and fade, the result page (uncovered at
// once) two and a half seconds after the press and its amounts and back button two and a half
// seconds after that, never a frame early; and the run of the last live point.
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "scenes/LiveLayer.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float FRAME = FRAME_SECONDS;
constexpr float MARGIN = 3 * FRAME;

class LiveResultTimingTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        markEveryPageShown();
        model().pauseOtaAppearing();
        // April's event story is behind the player, so a run only leads back to the selection.
        model().progress().setStoryShown(MONTH_APRIL + 18);
        startFromSaved(model(), {{"currentLiveType", LIVE_GYMNASIUM}});
        startMainScene();
    }

    GameManager& model() { return *gameState(); }

    // A first live (which succeeds and asks nothing on the way back) with April's love that
    // short of its need before it, its result waited out, and the back button pressed.
    LiveLayer* runAndPressBack(int loveShortOfTheNeed) {
        startFromSaved(model(), {{"totalLiveExecNum", 0},
                                 {"love", model().calendar().getNeedLoveToNextMonth(MONTH_APRIL) -
                                              loveShortOfTheNeed}});
        changeTabAndWait(TAB_LIVE);
        auto* const live = static_cast<LiveLayer*>(main->getLayer(TAB_LIVE));
        live->goButtonCallback(nullptr);
        step(FRAME, 6 * 60);
        live->backButtonCallback(nullptr);
        return live;
    }
};

TEST_F(LiveResultTimingTest, ThePagesOfARunComeAtTheirInstantsAndNotBefore) {
    const struct {
        float secondsAfterPress;
        LiveLayer::PageState page;
        bool runningSoundPlayed;
        int fadeOpacity;
        bool resultSoundPlayed;
        bool amountsShown;
    } samples[] = {
        {0.45f, LiveLayer::PAGE_RUNNING, false, 0, false, false},
        {0.55f, LiveLayer::PAGE_RUNNING, true, 13, false, false},
        {1.0f, LiveLayer::PAGE_RUNNING, true, 127, false, false},
        {2.45f, LiveLayer::PAGE_RUNNING, true, 255, false, false},
        {2.55f, LiveLayer::PAGE_RESULT, true, 0, true, false},
        {4.95f, LiveLayer::PAGE_RESULT, true, 0, true, false},
        {5.05f, LiveLayer::PAGE_RESULT, true, 0, true, true},
    };
    changeTabAndWait(TAB_LIVE);
    auto* const live = static_cast<LiveLayer*>(main->getLayer(TAB_LIVE));
    ASSERT_NE(live, nullptr);
    live->goButtonCallback(nullptr);
    float elapsed = 0;
    for (const auto& sample : samples) {
        SCOPED_TRACE(testing::Message() << sample.secondsAfterPress << " s after the press");
        runFramesTo(elapsed, sample.secondsAfterPress);
        EXPECT_EQ(live->getPageState(), sample.page);
        EXPECT_EQ(countEffects("se_chosing.ogg") == 1, sample.runningSoundPlayed);
        EXPECT_NEAR(scenes().getFadeLayer()->getOpacity(), sample.fadeOpacity, 8);
        EXPECT_EQ(countEffects("se_success.ogg") == 1, sample.resultSoundPlayed);
        EXPECT_EQ(live->getLoveAmountLabel()->getString().empty(), !sample.amountsShown);
        EXPECT_EQ(live->getMoneyAmountLabel()->getString().empty(), !sample.amountsShown);
        EXPECT_EQ(live->getRewardPlate()->isVisible(), sample.amountsShown);
        EXPECT_EQ(live->getBackMenu()->isVisible(), sample.amountsShown);
    }
}

// The selection page after a run, by the points before it: the last point leaves no live on
// offer and the countdown to the next point.
TEST_F(LiveResultTimingTest, TheLastPointLeavesNoLiveOnOffer) {
    const struct {
        int pointsBefore;
        bool liveOffered;
        const char* pointsText;
    } runs[] = {
        {2, true, "残りミニライブ回数  1/3"},
        {1, false, "残りミニライブ回数  0/3\n回復まであと "},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << run.pointsBefore << " points before the run");
        startFromSaved(model(),
                       {{"livePoint", run.pointsBefore}, {"currentLiveType", LIVE_GYMNASIUM}});
        LiveLayer* const live = runAndPressBack(400);
        step(FRAME, 2 * 60);
        ASSERT_EQ(live->getPageState(), LiveLayer::PAGE_SELECTION);
        EXPECT_EQ(live->getGoMenu()->isVisible(), run.liveOffered);
        EXPECT_EQ(live->getIllustSprite()->getTexture() == texture("live_image_none.png"),
                  !run.liveOffered);
        EXPECT_EQ(live->getLivePointLabel()->getString().rfind(run.pointsText, 0), 0u)
            << live->getLivePointLabel()->getString();
        changeTabAndWait(TAB_ROOM);
    }
}

// The back button of a run far from the month's need: the selection page a second after it, the
// fade lifted and the footer usable half a second later.
TEST_F(LiveResultTimingTest, TheSelectionPageReturnsASecondAfterTheBackButton) {
    LiveLayer* const live = runAndPressBack(400);
    float elapsed = 0;
    runFramesTo(elapsed, 1.0f - MARGIN);
    EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_RESULT);
    runFramesTo(elapsed, 1.0f + MARGIN);
    EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_SELECTION);
    runFramesTo(elapsed, 1.5f - MARGIN);
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 255);
    runFramesTo(elapsed, 1.5f + MARGIN);
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 0);
}

// The back button of a run that finished April: the clear screen three seconds after it.
TEST_F(LiveResultTimingTest, ARunThatFinishesTheMonthLeavesThreeSecondsAfterTheBackButton) {
    runAndPressBack(1);
    float elapsed = 0;
    runFramesTo(elapsed, 3.0f - MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
    runFramesTo(elapsed, 3.0f + MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_CLEAR);
}

}  // namespace
