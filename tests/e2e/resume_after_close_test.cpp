// The game closed in the middle of a month's close or of a run of first-run pages, by a normal
// exit (the background sequence runs) or by a kill (nothing more is written), then started again:
// it goes on where it stopped, without a tap that replays the level-up, and shows every page once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "characters/OtakuCharacter.h"
#include "engine/core/Director.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "tests/e2e/JourneyGame.h"

namespace {

enum class Close { NormalExit, Kill };

std::string nameOf(Close close) {
    return close == Close::NormalExit ? "NormalExit" : "Kill";
}

class ResumeTest : public JourneyGame {
  protected:
    // Closes the running game as the player or the system does, then starts it again from its
    // data folder and taps the title: a new main scene with services of its own, as in a new
    // process.
    void closeAndStartAgain(Close close) {
        if (close == Close::NormalExit) {
            loop->enterBackground();
        }
        loop.reset();
        engine::Director::getInstance().reset();
        application.getGame().store().closeStore();
        restarted.emplace();
        loop.emplace(*restarted, drawing());
        if (gameClock) {
            loop->setFrameListener([this](float dt) { gameClock->advance(dt); });
        }
        ASSERT_TRUE(loop->launch());
        runSeconds(0.2f);
        loop->tap(SCREEN_CENTRE);
        runSeconds(TitleScene::FADE_TO_MAIN_SECONDS);
        main = runningMainScene();
        ASSERT_NE(main, nullptr);
    }
    const GameManager& restartedGame() { return restarted->getGame().state(); }

    // A player one tap short of the month's love, every first-run page behind them.
    void saveOneTapShort(int month) const { saveRoomGame(month, 1, 3, 0); }
    // Taps the fan that completes the month; the level-up follows on its own.
    void tapTheLastFan() {
        main = reachMainScene();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(runUntil([this] { return roamingCorridorFan(room()); }, SCREEN_LIMIT_SECONDS));
        loop->tap(ScriptDriver::worldCentre(*roamingCorridorFan(room())));
    }
    bool storyPlays(int episode) const {
        return isOnTab(TAB_STORY) &&
               main->getScenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX) == episode;
    }

    std::optional<GameApplication> restarted;
};

// May closes with its live: the eye-catch and the live story, then the concert in the room.
constexpr int MAY_LIVE_STORY = 30;
// June's close leads to July's episode.
constexpr int JULY_EPISODE = 4;

class MonthEndResumeTest : public ResumeTest, public testing::WithParamInterface<Close> {};

TEST_P(MonthEndResumeTest, ClosedDuringTheLiveStoryTheLiveStoryComesAgain) {
    saveOneTapShort(MONTH_MAY);
    tapTheLastFan();
    ASSERT_TRUE(runUntil([this] { return storyPlays(MAY_LIVE_STORY); }, SCREEN_LIMIT_SECONDS));
    closeAndStartAgain(GetParam());
    EXPECT_TRUE(runUntil([this] { return isOnTab(TAB_EYE_CATCH); }, SCREEN_LIMIT_SECONDS));
    EXPECT_TRUE(runUntil([this] { return storyPlays(MAY_LIVE_STORY); }, SCREEN_LIMIT_SECONDS));
    EXPECT_EQ(restartedGame().calendar().getCurrentMonth(), MONTH_MAY);
}

TEST_P(MonthEndResumeTest, ClosedDuringTheConcertTheConcertComesAgain) {
    saveOneTapShort(MONTH_MAY);
    tapTheLastFan();
    ASSERT_TRUE(runUntil([this] { return storyPlays(MAY_LIVE_STORY); }, SCREEN_LIMIT_SECONDS));
    ASSERT_TRUE(readStoryUntil([this] { return isOnTab(TAB_ROOM) && room()->isInLive(); },
                               READING_LIMIT_SECONDS));
    closeAndStartAgain(GetParam());
    EXPECT_TRUE(
        runUntil([this] { return isOnTab(TAB_ROOM) && room()->isInLive(); }, SCREEN_LIMIT_SECONDS))
        << "the concert, not the story again nor a room waiting for a tap";
    EXPECT_EQ(restartedGame().calendar().getCurrentMonth(), MONTH_MAY);
}

TEST_P(MonthEndResumeTest, ClosedOnTheClearScreenTheClearScreenComesAgain) {
    saveOneTapShort(MONTH_JUNE);
    tapTheLastFan();
    ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_CLEAR); }, SCREEN_LIMIT_SECONDS));
    closeAndStartAgain(GetParam());
    EXPECT_TRUE(runUntil([this] { return isOnTab(TAB_CLEAR); }, SCREEN_LIMIT_SECONDS));
    EXPECT_EQ(restartedGame().calendar().getCurrentMonth(), MONTH_JUNE)
        << "closed once, by its OK button";
    EXPECT_GE(restartedGame().calendar().getLove(),
              restartedGame().calendar().getNeedLoveToNextMonth(MONTH_JUNE));
}

TEST_P(MonthEndResumeTest, ClosedAfterTheMonthClosedTheNewMonthOpens) {
    saveOneTapShort(MONTH_JUNE);
    tapTheLastFan();
    ASSERT_TRUE(runUntil([] { return ScriptDriver::findVisibleNode("clear_go_button.png"); },
                         SCREEN_LIMIT_SECONDS));
    ASSERT_EQ(drive({ScriptStep::tapNode("clear_go_button.png")}), "");
    ASSERT_EQ(game->calendar().getCurrentMonth(), MONTH_JULY);
    closeAndStartAgain(GetParam());
    EXPECT_TRUE(runUntil([this] { return isOnTab(TAB_EYE_CATCH); }, SCREEN_LIMIT_SECONDS));
    EXPECT_TRUE(runUntil([this] { return storyPlays(JULY_EPISODE); }, SCREEN_LIMIT_SECONDS));
    EXPECT_EQ(restartedGame().calendar().getCurrentMonth(), MONTH_JULY);
    EXPECT_EQ(restartedGame().wallet().getMoney(), GameManager::NEW_GAME_MONEY + 800)
        << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Closes, MonthEndResumeTest,
                         testing::Values(Close::NormalExit, Close::Kill),
                         [](const auto& info) { return nameOf(info.param); });

// The run of pages that opens the room the first time.
const std::vector<TutorialType> FIRST_ROOM_RUN = {TUTORIAL_IDOL_BORN, TUTORIAL_TOURNAMENT,
                                                  TUTORIAL_TOURNAMENT_2, TUTORIAL_GATHER_FANS};

struct PagesCase {
    Close close;
    // Pages closed before the game is.
    int closed;
};

class TutorialRunResumeTest : public ResumeTest, public testing::WithParamInterface<PagesCase> {};

TEST_P(TutorialRunResumeTest, EveryPageIsShownOnce) {
    const PagesCase& c = GetParam();
    saveGame([](GameManager& saved) { endFirstRun(saved); });
    main = reachMainScene();
    ASSERT_NE(main, nullptr);
    const std::vector<TutorialType> before(FIRST_ROOM_RUN.begin(),
                                           FIRST_ROOM_RUN.begin() + c.closed);
    for (const TutorialType page : before) {
        answerTutorialPage(page);
    }
    const auto next = FIRST_ROOM_RUN[static_cast<std::size_t>(c.closed)];
    ASSERT_TRUE(runUntil([next] { return showsTutorialPage(next); }, SCREEN_LIMIT_SECONDS));

    closeAndStartAgain(c.close);
    const std::vector<TutorialType> after(FIRST_ROOM_RUN.begin() + c.closed, FIRST_ROOM_RUN.end());
    readTutorialRun(after);
    EXPECT_TRUE(restartedGame().progress().hasTutorialShown(TUTORIAL_IDOL_BORN));
    EXPECT_EQ(restartedGame().crowd().getAppearingOtaNum(), 1)
        << "the run's end brings the first fan";
}

INSTANTIATE_TEST_SUITE_P(Closes, TutorialRunResumeTest,
                         testing::Values(PagesCase{Close::NormalExit, 0}, PagesCase{Close::Kill, 1},
                                         PagesCase{Close::NormalExit, 2}, PagesCase{Close::Kill, 3},
                                         PagesCase{Close::Kill, 0},
                                         PagesCase{Close::NormalExit, 3}),
                         [](const auto& info) {
                             return nameOf(info.param.close) + "After" +
                                    std::to_string(info.param.closed) + "Pages";
                         });

}  // namespace
