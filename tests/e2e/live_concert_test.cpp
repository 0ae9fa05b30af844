// Lives in the running game: a mini live that finishes May, the live eye-catch, live story 30 and
// the concert in the room, on to the clear screen and June saved; the live screen's pages and
// the rewarded video of the desktop host; the last concert with its spotlights, goods, shouts and
// lyrics.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/ScriptDriver.h"
#include "game/Clock.h"
#include "game/GameTables.h"
#include "game/Random.h"
#include "scenes/LiveLayer.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/RoomLive.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Each test writes a saved game first, lets the main scene load it, then plays on by touches and
// short runs of the clock, and checks the running game against what the save holds. The fixture's
// helpers form one chain: a save builder, openLiveTab, runLiveToItsResult, followToTheConcert and
// followToJuneSaved, each starting on the screen where the one before it stopped. Tests that need
// only part of the way leave the chain early or build their own save. Waits end as soon as their
// condition holds, so the limits are upper bounds and not delays.
constexpr float SCREEN_LIMIT_SECONDS = 10.0f;
constexpr float READING_LIMIT_SECONDS = 600.0f;
constexpr char START_BUTTON[] = "live_tour_button.png";
constexpr char BACK_BUTTON[] = "live_back_button.png";
constexpr char VIDEO_BUTTON[] = "live_ad_recover_button.png";

class LiveE2eTest : public E2eGame {
  protected:
    // A tab counts as reached only when it is current and its layer is visible. The layer is
    // tested for null before isVisible is called on it.
    static bool isOnTab(const MainScene* main, TabType tab) {
        return main->getCurrentTab() == tab && main->getLayer(tab) &&
               main->getLayer(tab)->isVisible();
    }
    static bool shows(const std::string& node) {
        return ScriptDriver::findVisibleNode(node) != nullptr;
    }

    // Every tutorial and May's event story behind the player, love one point short of May's
    // need and the live points full.
    void saveMayShortOfLove() const {
        saveGame([](GameManager& saved) {
            for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
                saved.progress().tutorialEnded(tutorial);
            }
            startFromSaved(saved, {{"month", MONTH_MAY}});
            saved.progress().setStoryShown(MONTH_MAY + 18);
            // Love is stored in tenths of a point, so 10 less than May's need is the one missing
            // point, and a single successful live can close the gap.
            startFromSaved(saved,
                           {{"love", saved.calendar().getNeedLoveToNextMonth(MONTH_MAY) - 10}});
            saved.crowd().setCorridor(std::vector<int>(3, FAN_BOY_STUDENT));
        });
    }

    MainScene* openLiveTab() {
        MainScene* const main = reachMainScene();
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a pointer. The same holds in followToTheConcert.
        EXPECT_NE(main, nullptr);
        EXPECT_EQ(
            drive({ScriptStep::tapNode(getResourceFooterName(TAB_LIVE)), ScriptStep::wait(0.5f)}),
            "");
        return main;
    }

    // From the start button to the back button of the result page.
    void runLiveToItsResult() {
        ASSERT_EQ(drive({ScriptStep::tapNode(START_BUTTON)}), "");
        ASSERT_TRUE(runUntil([] { return shows(BACK_BUTTON); }, SCREEN_LIMIT_SECONDS));
    }

    void saveWithoutLivePoints() const {
        saveGame([](GameManager& saved) {
            for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
                saved.progress().tutorialEnded(tutorial);
            }
            // The last recovery lies 600 before now, which must stay too short for a timed point:
            // the failing video test still expects 0 points at its end. With 0 as the time of the
            // last video, the video button is expected to be on offer.
            startFromSaved(saved, {{"livePoint", 0},
                                   {"currentLiveType", LIVE_NONE},
                                   {"lastLivePointRecoveredTime", std::to_string(getNow() - 600)},
                                   {"lastLiveAdMoviePlayedTime", std::to_string(0)}});
        });
    }

    void writeSettings(const std::string& json) const {
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the caller goes on. FailingVideoE2eTest calls this before the base SetUp, so
        // the data folder's path must already be usable then.
        std::ofstream(data.getPath() / "settings.json") << json;
    }

    // From the live tab's result page that finished May to the concert's start tap.
    RoomLayer* followToTheConcert(MainScene* main) {
        EXPECT_EQ(drive({ScriptStep::tapNode(BACK_BUTTON)}), "");
        EXPECT_TRUE(runUntil([&] { return isOnTab(main, TAB_EYE_CATCH); }, SCREEN_LIMIT_SECONDS));
        // The story is awaited by the current tab alone, without asking for a visible layer, and
        // its index is read before any reading moves it on.
        EXPECT_TRUE(
            runUntil([&] { return main->getCurrentTab() == TAB_STORY; }, SCREEN_LIMIT_SECONDS));
        EXPECT_EQ(main->getScenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 30);
        auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
        EXPECT_TRUE(readStoryUntil([&] { return isOnTab(main, TAB_ROOM); }, READING_LIMIT_SECONDS));
        // The room already counts as in a live while it waits for the start tap; the song has not
        // begun. Callers must tap the screen themselves.
        EXPECT_TRUE(room->isInLive());
        EXPECT_TRUE(shows("live_tap_text.png"));
        return room;
    }

    // From the end screen's tap to the room back in June, June in the save.
    void followToJuneSaved(MainScene* main) {
        // One second is enough because callers arrive with the concert skipped or its song just
        // over. The tap that follows leaves the end screen.
        ASSERT_TRUE(runUntil([] { return shows("live_finish_text.png"); }, 1.0f));
        loop->tap(SCREEN_CENTRE);
        ASSERT_TRUE(runUntil([&] { return isOnTab(main, TAB_CLEAR); }, SCREEN_LIMIT_SECONDS));
        EXPECT_EQ(game->calendar().getCurrentMonth(), MONTH_MAY)
            << "the month closes with the OK button";
        // The save already names the clear step while the month is still May, so the finished
        // concert and the closed month are two separate stages in the save.
        EXPECT_EQ(savedInt("monthEndStep"), MONTH_END_CLEAR) << "the concert's end is kept";
        // The button is pressed as often as it shows, since a risen rank puts a popup on the same
        // screen that needs a second press. Half a second passes between looks, and the loop ends
        // when the clear screen is left.
        while (isOnTab(main, TAB_CLEAR)) {
            if (shows("clear_go_button.png")) {
                ASSERT_EQ(drive({ScriptStep::tapNode("clear_go_button.png")}), "");
            }
            runSeconds(0.5f);
        }
        // The eye-catch card plays between the clear screen and the story, so this wait gets 15
        // seconds in place of the usual 10.
        ASSERT_TRUE(runUntil([&] { return main->getCurrentTab() == TAB_STORY; },
                             SCREEN_LIMIT_SECONDS + 5.0f));
        ASSERT_TRUE(readStoryUntil([&] { return isOnTab(main, TAB_ROOM); }, READING_LIMIT_SECONDS));
        EXPECT_FALSE(static_cast<RoomLayer*>(main->getLayer(TAB_ROOM))->isInLive());
        EXPECT_EQ(savedInt("month"), MONTH_JUNE) << "the month's close is kept as it is made";
        EXPECT_EQ(savedInt("monthEndStep"), MONTH_END_NONE);
    }
};

TEST_F(LiveE2eTest, AMiniLiveFinishesMayAndTheSkippedConcertLeadsToJune) {
    saveMayShortOfLove();
    MainScene* const main = openLiveTab();
    ASSERT_TRUE(shows(START_BUTTON));
    keepScreenshot("selection_page.png");
    runLiveToItsResult();
    keepScreenshot("result_success.png");
    // At least the need and not exactly it, because a live may bring more than the one missing
    // point.
    EXPECT_GE(game->calendar().getLove(), game->calendar().getNeedLoveToNextMonth(MONTH_MAY));
    EXPECT_EQ(savedInt("livePoint"), 2) << "the run is stored at the press";

    RoomLayer* const room = followToTheConcert(main);
    loop->tap(SCREEN_CENTRE);
    ASSERT_TRUE(runUntil([] { return shows("status_live_skip_button.png"); }, 2.0f));
    // Lets the concert get past its start, so that the picture shows it under way.
    runSeconds(3.0f);
    keepScreenshot("concert_live_0.png");
    ASSERT_EQ(drive({ScriptStep::tapNode("status_live_skip_button.png")}), "");
    // Skipping goes to the concert's end screen and not straight out of it: the room stays in the
    // live until that screen is tapped in followToJuneSaved.
    EXPECT_TRUE(room->isInLive());
    followToJuneSaved(main);
}

TEST_F(LiveE2eTest, TheConcertNotSkippedEndsWithItsSong) {
    saveMayShortOfLove();
    MainScene* const main = openLiveTab();
    runLiveToItsResult();
    followToTheConcert(main);
    loop->tap(SCREEN_CENTRE);
    // Brackets the end of the song closely: the first run stops 0.2 s before the fade and song are
    // over, and the next 0.3 s lead to 0.1 s past it. An end screen that came early or late by
    // more than that would fail one of the two checks.
    runSeconds(RoomLive::START_FADE_SECONDS + getLiveBgmSeconds(0) - 0.2f);
    EXPECT_FALSE(shows("live_finish_text.png"));
    runSeconds(0.3f);
    EXPECT_TRUE(shows("live_finish_text.png"));
    followToJuneSaved(main);
}

TEST_F(LiveE2eTest, AFailedLiveTellsTheRaisedRateAndReturnsToTheSelection) {
    saveGame([](GameManager& saved) {
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            saved.progress().tutorialEnded(tutorial);
        }
        saved.progress().setStoryShown(MONTH_APRIL + 18);
        // One live already counted, so the one run here is not the player's first.
        startFromSaved(saved, {{"totalLiveExecNum", 1}});
    });
    openLiveTab();
    // A draw that fails even the highest rate.
    for (std::uint32_t seed = 1;; ++seed) {
        // Seeds are tried only after the live tab is open, so draws made on the way there cannot
        // use up the chosen one.
        seedRandomForTesting(seed);
        if (getFRand(0, 100) >= 99.5) {
            // The test draw moved the generator on, so the same seed is set again and the next
            // draw repeats the value of 99.5 or more. Any other draw before the live's own would
            // shift the sequence and could turn the failure into a success.
            seedRandomForTesting(seed);
            break;
        }
    }
    runLiveToItsResult();
    keepScreenshot("result_failure.png");
    ASSERT_EQ(drive({ScriptStep::tapNode(BACK_BUTTON), ScriptStep::wait(0.2f)}), "");
    // Stops here when no alert is open, since the next line reads through the pointer.
    ASSERT_NE(host->getOpenAlert(), nullptr);
    EXPECT_EQ(host->getOpenAlert()->message,
              "次回から体育館ステージの成功率がUP！\n50.0％ → 75.0％");
    ASSERT_EQ(drive({ScriptStep::alert(0), ScriptStep::wait(2.0f)}), "");
    EXPECT_TRUE(shows(START_BUTTON));
}

TEST_F(LiveE2eTest, TheDesktopVideoGivesAPointBackAndTheScreenShowsALive) {
    saveWithoutLivePoints();
    openLiveTab();
    ASSERT_TRUE(shows(VIDEO_BUTTON));
    keepScreenshot("no_point_countdown.png");
    ASSERT_EQ(drive({ScriptStep::tapNode(VIDEO_BUTTON)}), "");
    // Must cover the whole of the desktop host's video and the answer that follows it.
    runSeconds(3.5f);
    EXPECT_EQ(game->lives().getLivePoint(), 1);
    // The point is in the save while the alert is still open, so closing the game at this moment
    // would not lose it.
    EXPECT_EQ(savedInt("livePoint"), 1);
    ASSERT_NE(host->getOpenAlert(), nullptr);
    EXPECT_EQ(host->getOpenAlert()->message, "ライブ回数が1回復しました！");
    ASSERT_EQ(drive({ScriptStep::alert(0)}), "");
    EXPECT_TRUE(shows(START_BUTTON));
    EXPECT_FALSE(shows(VIDEO_BUTTON));
}

// The desktop host reads its settings when it starts.
class FailingVideoE2eTest : public LiveE2eTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp; written later, the setting would not be seen by the
        // host this test runs with.
        writeSettings(R"({"desktop.video": "failure"})");
        LiveE2eTest::SetUp();
    }
};

TEST_F(FailingVideoE2eTest, AFailingDesktopVideoGivesNothingAndIsOfferedAgain) {
    saveWithoutLivePoints();
    openLiveTab();
    ASSERT_EQ(drive({ScriptStep::tapNode(VIDEO_BUTTON)}), "");
    runSeconds(3.5f);
    EXPECT_EQ(game->lives().getLivePoint(), 0);
    // A failed video opens no alert, and the button stays in place for another try.
    EXPECT_EQ(host->getOpenAlert(), nullptr);
    EXPECT_TRUE(shows(VIDEO_BUTTON));
}

TEST_F(LiveE2eTest, TheLastConcertHasSpotlightsGoodsShoutsAndLyrics) {
    saveGame([](GameManager& saved) {
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            saved.progress().tutorialEnded(tutorial);
        }
        startFromSaved(saved, {{"month", MONTH_MARCH}});
        for (const int goods : {GOODS_UCHIWA, GOODS_HAPPI, GOODS_GLOW_STICK}) {
            setSavedFlag(saved, "hasBoughtGoodsType", static_cast<std::size_t>(goods), true);
        }
        for (const int kind : {0, 1, 2, 4, 6}) {
            setSavedFlag(saved, "hasBoughtFanType", static_cast<std::size_t>(kind), true);
        }
        // Six fans, all of kinds marked as bought just above; kind 2 stands in the line twice.
        saved.crowd().setLine({0, 1, 2, 4, 6, 2});
    });
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    // What live story 36 leaves behind it.
    main->getScenes().preloadLive(6);
    // The flag is one higher than the live's index: 7 belongs to live 6, which was preloaded
    // above.
    main->getScenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, 7);
    // Goes to another tab first so that the room is entered anew with the flag set, and the
    // concert waits there for its start tap.
    main->gotoLayer(TAB_LIVE);
    runSeconds(0.5f);
    main->gotoLayer(TAB_ROOM);
    runSeconds(0.5f);
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    ASSERT_TRUE(room->isInLive());
    loop->tap(SCREEN_CENTRE);
    // One second past the fade the first lyric must be showing; the second picture is taken four
    // seconds later, five seconds into the song.
    runSeconds(RoomLive::START_FADE_SECONDS + 1.0f);
    EXPECT_TRUE(room->getLive().getLyricSprite()->isVisible());
    keepScreenshot("concert_live_6_lyric.png");
    runSeconds(4.0f);
    keepScreenshot("concert_live_6_spotlights_goods_shouts.png");
}

}  // namespace
