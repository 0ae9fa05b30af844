// The live screen on the headless engine: the selection page and its countdown, a run and its
// result page, the failure alert, the rewarded video and where the result page leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/GameTables.h"
#include "game/Random.h"
#include "platform/NativeExports.h"
#include "scenes/LiveLayer.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Class paths are in JNI form, with slashes, since they are compared as they stand with those of
// the recorded calls.
constexpr char ACTIVITY[] = "varnek/lomat/pomerune/MainActivity";
constexpr char ALERT_UTILS[] = "varnek/lomat/util/AlertUtils";
constexpr char HTTP_UTILS[] = "varnek/lomat/util/HttpUtils";
// From the press of the start button to the moment when the amounts and the back button are there.
constexpr float RUN_AND_AMOUNTS = LiveLayer::RUN_SECONDS + LiveLayer::AMOUNTS_DELAY;

// Runs the live screen with a clock the test sets and a host that records the calls to the
// platform. The usual course of a test is to load the saved values it needs, open the live tab so
// that the screen is built from them, and call the button callbacks directly. Values have to be
// loaded before the tab is opened.
class LiveLayerTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        // The game's clock reads the member now, so it stands still until a test changes it.
        // Stepping frames does not move it.
        setNowProvider([this] { return now; });
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            gameState()->progress().tutorialEnded(tutorial);
        }
        gameState()->pauseOtaAppearing();
        // April's event story is behind the player, so a run only leads back to the selection.
        gameState()->progress().setStoryShown(MONTH_APRIL + 18);
        // The method takes three strings and returns nothing, hence the empty answer. The second
        // string is the message that alertMessages collects.
        host->answer(ALERT_UTILS, "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {});
        // The live on offer is set, so that opening the screen draws no random number.
        startFromSaved(*gameState(), {{"currentLiveType", LIVE_GYMNASIUM}});
        startMainScene();
    }

    // The pointer is good only while the live tab is open: once the tab has been left the layer is
    // gone, so the loops below fetch it again in each round.
    LiveLayer* openLive() {
        changeTabAndWait(TAB_LIVE);
        return static_cast<LiveLayer*>(main->getLayer(TAB_LIVE));
    }

    // The next live drawn fails whatever its rate.
    void makeNextLiveFail() {
        // Tries seeds until the first draw between 0 and 100 is at least 99.5, above even the
        // highest success rate of 99.0, then sets that seed again so the next draw repeats it.
        // About one seed in 200 will do. Nothing else may draw a random number between this call
        // and the run.
        for (std::uint32_t seed = 1;; ++seed) {
            seedRandomForTesting(seed);
            if (getFRand(0, 100) >= 99.5) {
                seedRandomForTesting(seed);
                return;
            }
        }
    }

    // Presses the start button and waits for the amounts and the back button.
    void runLive(LiveLayer* live) {
        live->goButtonCallback(nullptr);
        step(RUN_AND_AMOUNTS);
    }

    // Returns the messages in the order they were raised since the calls were last cleared.
    std::vector<std::string> alertMessages() const {
        std::vector<std::string> messages;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.classPath == ALERT_UTILS && call.args.size() >= 2) {
                messages.push_back(std::get<std::string>(call.args[1]));
            }
        }
        return messages;
    }
    // Compares the first three arguments exactly; further arguments are ignored.
    int countAnalytics(const std::string& category, const std::string& action,
                       const std::string& label) const {
        int count = 0;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == "Native_Analytics" && call.args.size() >= 3 &&
                std::get<std::string>(call.args[0]) == category &&
                std::get<std::string>(call.args[1]) == action &&
                std::get<std::string>(call.args[2]) == label) {
                ++count;
            }
        }
        return count;
    }

    long now = NOW;
};

TEST_F(LiveLayerTest, WithoutAPointTheCountdownIsRewrittenOnceASecond) {
    // The last recovery is set so that 30 s remain: it lies the full recovery time less 30 s in
    // the past. It is stored as text, as are the other saved times here.
    startFromSaved(*gameState(),
                   {{"livePoint", 0},
                    {"currentLiveType", LIVE_NONE},
                    {"lastLivePointRecoveredTime",
                     std::to_string(NOW - GameManager::LIVE_POINT_RECOVER_SECONDS + 30)}});
    LiveLayer* const live = openLive();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->getLivePointLabel()->getString(),
              "残りミニライブ回数  0/3\n回復まであと 00:30");
    EXPECT_FALSE(live->getGoMenu()->isVisible());
    EXPECT_EQ(live->getIllustSprite()->getPosition(), engine::Vec2(320, 560));

    // The clock and the frames are moved separately. The clock is a second on, but only 0.5 s of
    // frames have run, so the label keeps 00:30; at 1.1 s of frames it is rewritten from the
    // clock.
    now += 1;
    step(0.5f);
    EXPECT_EQ(live->getLivePointLabel()->getString(), "残りミニライブ回数  0/3\n回復まであと 00:30")
        << "left alone within the second";
    step(0.6f);
    EXPECT_EQ(live->getLivePointLabel()->getString(),
              "残りミニライブ回数  0/3\n回復まであと 00:29");
    // The same again: 1.6 s of frames in all leave the label alone, and 2.2 s pass the next whole
    // second.
    now += 1;
    step(0.5f);
    EXPECT_EQ(live->getLivePointLabel()->getString(),
              "残りミニライブ回数  0/3\n回復まであと 00:29");
    step(0.6f);
    EXPECT_EQ(live->getLivePointLabel()->getString(),
              "残りミニライブ回数  0/3\n回復まであと 00:28");
}

TEST_F(LiveLayerTest, ARunIsStoredAtThePressAndShownInStepsThenTheSelectionPageReturns) {
    // With two points, one is left after the run, so the selection page comes back with a live and
    // no countdown.
    startFromSaved(*gameState(), {{"livePoint", 2}});
    LiveLayer* const live = openLive();
    EXPECT_EQ(live->getTitleLabel()->getString(), "体育館ステージ");
    EXPECT_EQ(live->getSuccessRateLabel()->getString(), "成功率 : 50.0％");
    EXPECT_EQ(live->getLivePointLabel()->getString(), "残りミニライブ回数  2/3");
    const int loveBefore = gameState()->calendar().getLove();

    live->goButtonCallback(nullptr);
    EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_RUNNING);
    // The point is spent and the love added at the press; the pages that follow only reveal a
    // result already stored.
    EXPECT_EQ(gameState()->lives().getLivePoint(), 1) << "run at the press";
    EXPECT_GT(gameState()->calendar().getLove(), loveBefore);
    EXPECT_EQ(live->getLiveResult(), LIVE_RESULT_SUCCESS) << "the very first live succeeds";
    // The footer is locked from the press until the selection page has fully returned, so the
    // player cannot leave in the middle of a run.
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_EQ(countAnalytics("MINILIVE", "exec", "0"), 1);

    // Stops 0.05 s before the end of the run to show that the result page does not come early.
    step(LiveLayer::RUN_SECONDS - 0.05f);
    EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_RUNNING);
    step(0.05f);
    EXPECT_TRUE(live->isResultScreenNow());
    EXPECT_EQ(live->getResultTextSprite()->getTexture(), texture("live_success_text.png"));
    // The result page comes first with empty amounts and no back button; both follow after
    // AMOUNTS_DELAY.
    EXPECT_EQ(live->getLoveAmountLabel()->getString(), "");
    EXPECT_FALSE(live->getBackMenu()->isVisible());

    step(LiveLayer::AMOUNTS_DELAY);
    // Love is shown as a tenth of the stored value, so the gain is divided by 10 before it is
    // compared.
    EXPECT_EQ(live->getLoveAmountLabel()->getString(),
              "＋" + std::to_string((gameState()->calendar().getLove() - loveBefore) / 10));
    EXPECT_TRUE(live->getBackMenu()->isVisible());
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled()) << "the footer waits for the return";

    live->backButtonCallback(nullptr);
    step(LiveLayer::RETURN_SECONDS);
    EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_SELECTION);
    EXPECT_FALSE(live->getBackMenu()->isVisible());
    EXPECT_EQ(live->getLivePointLabel()->getString(), "残りミニライブ回数  1/3");
    // The page is back first, and the footer is freed only after this further rest.
    step(LiveLayer::RETURN_REST_SECONDS);
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
}

TEST_F(LiveLayerTest, AmountsAreWrittenWithThousandsSeparators) {
    LiveLayer* const live = openLive();
    // Shows a result without a run, so the amounts can be chosen freely. Love is divided by ten
    // with the fraction dropped, 12345 giving 1,234, while money is shown as it is, 1500 giving
    // 1,500.
    live->showResultEffects(LIVE_RESULT_GREAT_SUCCESS, 12345, 1500);
    step(LiveLayer::AMOUNTS_DELAY);
    EXPECT_EQ(live->getLoveAmountLabel()->getString(), "＋1,234");
    EXPECT_EQ(live->getMoneyAmountLabel()->getString(), "＋1,500");
    EXPECT_EQ(live->getResultTextSprite()->getTexture(), texture("live_excellent_text.png"));
}

TEST_F(LiveLayerTest, AFailureTellsTheRaisedRateUntilTheRateIsAtItsMaximum) {
    const struct {
        int earlierFailures;
        const char* alertEnd;
    } cases[] = {
        // The fourth failure reaches the highest rate, 99.0％, and tells nothing more.
        {0, "50.0％ → 75.0％"}, {1, "75.0％ → 90.0％"}, {2, "90.0％ → 95.0％"},
        {3, nullptr},           {7, nullptr},
    };
    // The number of earlier failures sets the rate before the run, and the failure of this round
    // raises it by one stage: with one earlier failure it goes from 75.0 to 90.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlierFailures);
        // A total of one live keeps this run from being the very first, which would succeed
        // whatever is drawn. The points are filled up again because each round spends one.
        startFromSaved(*gameState(),
                       {{"totalLiveExecNum", 1},
                        {"livePoint", 3},
                        {"currentLiveType", LIVE_GYMNASIUM},
                        {"liveFailureNums" + std::to_string(LIVE_GYMNASIUM), c.earlierFailures}});
        LiveLayer* const live = openLive();
        // Comes after the screen is open and right before the run, so that the run gets the
        // failing draw.
        makeNextLiveFail();
        runLive(live);
        ASSERT_EQ(live->getLiveResult(), LIVE_RESULT_FAILURE);
        EXPECT_EQ(live->getFailureReasonLabel()->getString(),
                  getTextLiveFailureResult(LIVE_GYMNASIUM));
        // Drops the calls made so far, so that the alerts counted below are those raised by the
        // back button.
        host->clearCalls();

        live->backButtonCallback(nullptr);
        const std::vector<std::string> alerts = alertMessages();
        if (c.alertEnd) {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0],
                      std::string("次回から体育館ステージの成功率がUP！\n") + c.alertEnd);
            EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_RESULT) << "until the alert closes";
            // Plays the player's closing of the alert by calling the function Java would call. The
            // step of zero length lets the game act on it without time passing, so the return is
            // timed from here.
            Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
            step(0.0f);
        } else {
            EXPECT_TRUE(alerts.empty());
        }
        step(LiveLayer::RETURN_SECONDS);
        EXPECT_EQ(live->getPageState(), LiveLayer::PAGE_SELECTION);
        // Leaves the tab so that the next round opens a new screen from its own saved values.
        changeTabAndWait(TAB_ROOM);
    }
}

TEST_F(LiveLayerTest, TheVideoIsOfferedOnlyWithoutAPointAReadyVideoAndTheIntervalPassed) {
    // The first row is offered, and the next three each change one condition: no video ready, one
    // second too few, a point left. The interval counts as passed when it is exactly reached, at
    // 3600 s by default and at 60 s when the setting says so, while 59 s are too few.
    const struct {
        int points;
        bool ready;
        long sinceLastVideo;
        int interval;  // the remote setting "amr"; 0 leaves the default
        bool offered;
    } cases[] = {
        {0, true, 3600, 0, true},  {0, false, 3600, 0, false}, {0, true, 3599, 0, false},
        {1, true, 3600, 0, false}, {0, true, 60, 60, true},    {0, true, 59, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " " << c.ready << " " << c.sinceLastVideo);
        host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", c.ready);
        // The host gives this fixed value whatever default it is passed, so rows without a setting
        // of their own are answered 3600.
        host->answer(HTTP_UTILS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I",
                     c.interval > 0 ? c.interval : 3600);
        // Without points there is no live on offer either, the state that spending the last point
        // leaves.
        startFromSaved(*gameState(),
                       {{"livePoint", c.points},
                        {"currentLiveType", c.points > 0 ? LIVE_GYMNASIUM : LIVE_NONE},
                        {"lastLiveAdMoviePlayedTime", std::to_string(NOW - c.sinceLastVideo)}});
        LiveLayer* const live = openLive();
        EXPECT_EQ(live->getAdMovieMenu()->isVisible(), c.offered);
        EXPECT_EQ(live->getAdMovieCaption()->isVisible(), c.offered);
        changeTabAndWait(TAB_ROOM);
    }
}

TEST_F(LiveLayerTest, AWatchedVideoGivesAPointBackAndTheScreenShowsALiveAgain) {
    host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", true);
    startFromSaved(*gameState(), {{"livePoint", 0}, {"currentLiveType", LIVE_NONE}});
    LiveLayer* const live = openLive();
    ASSERT_TRUE(live->getAdMovieMenu()->isVisible());

    live->adMovieButtonCallback(nullptr);
    EXPECT_EQ(countAnalytics("AD", "live movie", ""), 1);
    // The reward is reported first and the closing after it, both before the step in which the
    // game acts on them.
    Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr, 1);
    Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(nullptr, nullptr);
    step(0.0f);

    EXPECT_EQ(gameState()->lives().getLivePoint(), 1);
    // The time of the video is stored, since the interval to the next offer counts from it.
    EXPECT_EQ(gameState()->lives().getLastLiveAdMoviePlayedTime(), NOW);
    EXPECT_EQ(countAnalytics("MINILIVE", "ad_watched", "0"), 1);
    // Comparing the whole list also shows that there was no second alert.
    EXPECT_EQ(alertMessages(), std::vector<std::string>{"ライブ回数が1回復しました！"});
    EXPECT_TRUE(live->getGoMenu()->isVisible());
    EXPECT_FALSE(live->getAdMovieMenu()->isVisible());
    EXPECT_EQ(live->getLivePointLabel()->getString(), "残りミニライブ回数  1/3");
}

TEST_F(LiveLayerTest, AFailedVideoGivesNothingAndAVideoEndingAfterTheTabIsLeftStillCounts) {
    host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", true);
    startFromSaved(*gameState(), {{"livePoint", 0}, {"currentLiveType", LIVE_NONE}});
    LiveLayer* live = openLive();
    live->adMovieButtonCallback(nullptr);
    Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(nullptr, nullptr);
    // The failure must leave everything as it was before the press: no point, the offer still open
    // and the footer usable.
    step(0.0f);
    EXPECT_EQ(gameState()->lives().getLivePoint(), 0);
    EXPECT_TRUE(live->getAdMovieMenu()->isVisible()) << "offered again";
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());

    live->adMovieButtonCallback(nullptr);
    changeTabAndWait(TAB_ROOM);
    // Lets the change of tab finish and the live layer go away, which the assertion below makes
    // certain. The reward therefore arrives with no live screen to receive it and must still reach
    // the game's state.
    step(MainScene::TAB_SHOW_DELAY);
    ASSERT_EQ(main->getLayer(TAB_LIVE), nullptr);
    Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr, 1);
    Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(nullptr, nullptr);
    step(0.0f);
    EXPECT_EQ(gameState()->lives().getLivePoint(), 1);
}

// Where the back button of a run leads: the selection page, the month's event story, the live
// eye-catch or the clear screen, 3 s after the press.
TEST_F(LiveLayerTest, TheResultPageLeadsOnByTheMonthAndItsLove) {
    // Where the love stands before the run, chosen by what the run's gain makes it reach: the
    // month's need, or only half of it.
    enum Love { REACHES_NEED, REACHES_HALF };
    // Reaching the need ends the month, with the eye-catch in July and the clear screen in June.
    // Reaching half of it leads to the month's event story if that is unseen, and otherwise back
    // to the selection page.
    const struct {
        int month;
        Love love;
        bool eventStorySeen;
        TabType next;
        int eyeCatchValue;
    } cases[] = {
        {MONTH_JULY, REACHES_NEED, true, TAB_EYE_CATCH, 101},
        {MONTH_JUNE, REACHES_NEED, true, TAB_CLEAR, 0},
        {MONTH_JUNE, REACHES_HALF, false, TAB_STORY, 0},
        {MONTH_JUNE, REACHES_HALF, true, TAB_LIVE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << " " << c.love << " " << c.eventStorySeen);
        GameManager* const model = gameState();
        // With no live run so far, this is the very first one, which succeeds, so the gain worked
        // out below for a success is the gain the run brings.
        startFromSaved(*model, {{"month", c.month},
                                {"totalLiveExecNum", 0},
                                {"livePoint", 3},
                                {"currentLiveType", LIVE_GYMNASIUM}});
        // Clears the flags left by the round before; the month's event story, numbered month + 18,
        // is then set only where the row asks for it.
        fillSavedFlags(*model, "hasStoryShown", false);
        if (c.eventStorySeen) {
            model->progress().setStoryShown(c.month + 18);
        }
        // Asked only after the month is loaded.
        const int need = model->calendar().getNeedLoveToNextMonth(c.month);
        const int gain = model->getLoveOfLiveWithBonus(LIVE_GYMNASIUM, LIVE_RESULT_SUCCESS);
        // One short of the need, any gain finishes the month. For the half, the love starts half a
        // gain below it: with a need of 1000 and a gain of 100 it goes from 450 to 550, past 500
        // and well below 1000.
        startFromSaved(*model, {{"love", c.love == REACHES_NEED ? need - 1 : need / 2 - gain / 2}});
        // Makes sure in the half rows that the gain does not reach the full need, which would lead
        // to another page.
        ASSERT_LT(model->calendar().getLove() + gain, c.love == REACHES_NEED ? need + gain : need);

        LiveLayer* const live = openLive();
        runLive(live);
        live->backButtonCallback(nullptr);
        // A hundredth of a second before the change the live tab must still be there; the next
        // step brings the change.
        step(LiveLayer::LEAVE_SECONDS - 0.01f);
        EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
        step(0.01f);
        EXPECT_EQ(main->getCurrentTab(), c.next);
        EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH), c.eyeCatchValue);
        if (c.next == TAB_STORY) {
            EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), c.month + 18);
        }
        // Scene values outlast the tab they were set for. They are cleared before the next round,
        // which expects an eye-catch value of 0 unless it sets its own.
        for (const SceneManager::SceneFlag flag :
             {SceneManager::SCENE_FLAG_EYE_CATCH, SceneManager::SCENE_FLAG_STORY_INDEX,
              SceneManager::SCENE_FLAG_TAB_AFTER_STORY}) {
            scenes().unsetSceneValue(flag);
        }
        changeTabAndWait(TAB_ROOM);
    }
}

}  // namespace
