// The first-run pages, each shown once when the game reaches the situation it explains, and the
// offer to restart the school year once it is over. Checked once a frame, in a fixed order; a
// page that is showing, or a tab change under way, holds every check back, so two pages never
// come in one frame.

#include <vector>

#include "game/Game.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "scenes/TutorialQueries.h"
#include "ui/Sound.h"
#include "ui/Timing.h"

namespace {

// Episodes the checks read or start (the story's own index lives above the screens).
constexpr int STORY_FINAL_END = 16;
constexpr int STORY_AFTER_RESTART = 17;
constexpr int STORY_FIRST_LIVE = 30;

// Love needed in May before the mini-live page is due; exactly 150 is enough.
constexpr int LOVE_FOR_MINI_LIVE_PAGE = 150;
constexpr float RESTART_FADE_SECONDS = 4.0f;
constexpr float RESTART_STORY_DELAY = 2.0f;

// What the checks look at, read once a frame.
struct Situation {
    const GameManager& game;
    const MainScene& main;
    TabType tab;
    const RoomLayer* room;
    // False as well when there is no room layer.
    bool roomIdle;
    // Null unless the tab's layer exists and implements the query, so the checks test it before
    // use.
    const PowerupTutorialQuery* powerup;
    const LiveTutorialQuery* live;

    bool inRoom() const { return tab == TAB_ROOM; }
    bool roomCalm() const {
        return room && !room->isFevering() &&
               main.getScenes().getSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE) == 0 &&
               main.getScenes().getSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH) == 0;
    }
    bool fanKindOneBought() const { return game.getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT); }
    bool liveRun() const { return game.lives().getTotalLiveExecNum() > 0; }
};

enum class AfterCall { Nothing, EnableFooter };
enum class OnClose { Nothing, IntroduceFirstFan, FillCorridor };

// One row of the tables below. When due holds and the first page of run has not been shown yet,
// the whole run is handed over with its delay. afterCall takes effect as soon as the pages are
// accepted, onClose through the callback for a closed page.
struct PageCheck {
    // Must not be empty: its first page stands for the whole run when asking whether it was shown.
    std::vector<TutorialType> run;
    float delay;
    // A plain function pointer, so the lambdas in the tables cannot capture; whatever they need
    // has to be in Situation.
    bool (*due)(const Situation&);
    AfterCall afterCall;
    OnClose onClose;
};

bool loveFillsCorridorTwice(const Situation& now) {
    const FanInfo* const boy = now.game.getFanInfo(FAN_BOY_STUDENT);
    return boy && now.game.calendar().getLove() >= boy->lovePerTap * (now.game.getMaxOtaNum() + 2);
}

// The checks before the restart offer, in their order.
const std::vector<PageCheck>& pagesBeforeRestart() {
    static const std::vector<PageCheck> pages = {
        {{TUTORIAL_IDOL_BORN, TUTORIAL_TOURNAMENT, TUTORIAL_TOURNAMENT_2, TUTORIAL_GATHER_FANS},
         1.0f,
         [](const Situation& now) { return now.inRoom(); },
         AfterCall::Nothing,
         OnClose::IntroduceFirstFan},
        {{TUTORIAL_LOVE_INCREASED},
         2.0f,
         [](const Situation& now) {
             return now.inRoom() && now.game.calendar().getLove() > 0 && now.roomIdle;
         },
         AfterCall::Nothing,
         OnClose::FillCorridor},
        {{TUTORIAL_POWERUP},
         3.0f,
         [](const Situation& now) {
             return now.inRoom() && now.game.calendar().getCurrentMonth() == MONTH_APRIL &&
                    loveFillsCorridorTwice(now);
         },
         AfterCall::EnableFooter,
         OnClose::Nothing},
        {{TUTORIAL_FAN},
         1.0f,
         [](const Situation& now) { return now.tab == TAB_POWERUP; },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_POWERUP_VARIETY, TUTORIAL_MONEY},
         1.0f,
         [](const Situation& now) {
             return now.tab == TAB_POWERUP && now.fanKindOneBought() && now.powerup &&
                    !now.powerup->getIsOnFirstBuyAlertView();
         },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_MONTH_CLEAR},
         3.0f,
         [](const Situation& now) { return now.tab == TAB_CLEAR; },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_GAME_FLOW},
         1.0f,
         [](const Situation& now) {
             return now.inRoom() && now.room && now.room->getMonthToShow() == MONTH_MAY;
         },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_MINI_LIVE},
         3.0f,
         [](const Situation& now) {
             return now.inRoom() && now.game.calendar().getCurrentMonth() == MONTH_MAY &&
                    now.game.calendar().getLove() >= LOVE_FOR_MINI_LIVE_PAGE;
         },
         AfterCall::EnableFooter,
         OnClose::Nothing},
        {{TUTORIAL_MINI_LIVE_COUNT},
         1.0f,
         [](const Situation& now) {
             return now.tab == TAB_LIVE && now.game.progress().hasTutorialShown(TUTORIAL_MINI_LIVE);
         },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_MINI_LIVE_RESULT},
         2.0f,
         [](const Situation& now) {
             return now.liveRun() && now.live && now.live->isResultScreenNow();
         },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_HELP},
         2.0f,
         [](const Situation& now) {
             return now.inRoom() && now.room && !now.room->isInLive() && now.fanKindOneBought() &&
                    now.liveRun();
         },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_LIVE},
         1.0f,
         [](const Situation& now) { return now.game.progress().isStoryShown(STORY_FIRST_LIVE); },
         AfterCall::Nothing,
         OnClose::Nothing},
    };
    return pages;
}

// The checks after the restart offer, in their order.
const std::vector<PageCheck>& pagesAfterRestart() {
    static const std::vector<PageCheck> pages = {
        {{TUTORIAL_ALBUM},
         1.0f,
         [](const Situation& now) { return now.tab == TAB_COLLECTION; },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_PROFILE, TUTORIAL_TOTAL_LOVE, TUTORIAL_ALBUM_JACKET},
         1.0f,
         [](const Situation& now) { return now.tab == TAB_PROFILE; },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_NICKNAME},
         1.0f,
         [](const Situation& now) { return now.tab == TAB_NICKNAME; },
         AfterCall::Nothing,
         OnClose::Nothing},
        {{TUTORIAL_RARE_FAN},
         3.0f,
         [](const Situation& now) {
             return now.inRoom() && now.roomCalm() && now.roomIdle &&
                    now.game.getTotalRareOtakuTapNum() > 0;
         },
         AfterCall::Nothing,
         OnClose::Nothing},
    };
    return pages;
}

// roomCalm has to stay ahead of the isInLive call, as it rules out a null room. The offer also
// stays away while the game reports the dialog as ignored.
bool isRestartDue(const Situation& now) {
    return now.inRoom() && now.roomCalm() && !now.room->isInLive() &&
           !now.main.isOverLayerShown() && now.roomIdle && now.game.isNowMonthAfterClear() &&
           !now.game.getIgnoredRestartDialog();
}

// Gives null when the room has no layer, so callers have to test the result.
RoomLayer* roomOf(const MainScene& main) {
    return dynamic_cast<RoomLayer*>(main.getLayer(TAB_ROOM));
}

// Closing the introduction: exactly one fan in the corridor, although the timer stays paused.
void introduceFirstFan(MainScene& main) {
    GameManager* const game = main.getGameState();
    game->clearOtaku();
    game->appearOneOta(true);
    if (RoomLayer* const room = roomOf(main)) {
        room->clearOtaku();
        room->initOtaku();
    }
}

// Closing the page of the first love: the timer runs and the corridor fills at once.
void fillCorridor(MainScene& main) {
    GameManager* const game = main.getGameState();
    game->resumeOtaAppearing();
    while (game->crowd().getAppearingOtaNum() < game->getMaxOtaNum()) {
        game->appearOneOta(true);
    }
}

void restartYear(MainScene& main) {
    GameManager* const game = main.getGameState();
    SceneManager& scenes = main.getScenes();
    const int generation = game->calendar().getUnitGenerationNum();
    scenes.fadeOut(RESTART_FADE_SECONDS, engine::Color3B::black());
    scenes.stopTouchEvent(&main);
    fadeOutBgm(&main, RESTART_FADE_SECONDS);
    delayedExecution(&main, RESTART_FADE_SECONDS, [&main] {
        main.getGame().restart();
        delayedExecution(&main, RESTART_STORY_DELAY, [&main] {
            main.gotoStoryLayer(STORY_AFTER_RESTART, TAB_UNIT);
            main.getScenes().fadeOff();
            main.getScenes().restartTouchEvent(&main);
        });
    });
    Native_Analytics("RESTART", "", "", generation);
}

bool showFirstDuePage(MainScene& main, const Situation& now, const std::vector<PageCheck>& pages) {
    for (const PageCheck& page : pages) {
        if (now.game.progress().hasTutorialShown(page.run.front()) || !page.due(now)) {
            continue;
        }
        // A run closed in the middle goes on from the first page not yet closed.
        std::vector<TutorialType> rest;
        for (const TutorialType type : page.run) {
            if (!now.game.progress().isTutorialPageClosed(type)) {
                rest.push_back(type);
            }
        }
        // The footer button a page explains opens once the page is closed, which is when it
        // counts as seen.
        const OnClose onClose = page.onClose;
        const bool enableFooter = page.afterCall == AfterCall::EnableFooter;
        const SceneManager::TutorialClosedCallback onClosed = [&main, onClose,
                                                               enableFooter](TutorialType) {
            if (onClose == OnClose::IntroduceFirstFan) {
                introduceFirstFan(main);
            } else if (onClose == OnClose::FillCorridor) {
                fillCorridor(main);
            }
            if (enableFooter) {
                main.setEnableFooter(true);
            }
        };
        main.getScenes().showTutorials(&main, rest, page.delay, onClosed, nullptr,
                                       page.run.front());
        return true;
    }
    return false;
}

bool offerRestartIfDue(MainScene& main, const Situation& now) {
    if (!isRestartDue(now)) {
        return false;
    }
    const TutorialType page = now.game.progress().isStoryShown(STORY_FINAL_END)
                                  ? TUTORIAL_RESTART_YEAR_AFTER_TRUE_END
                                  : TUTORIAL_RESTART_YEAR;
    main.getScenes().showTutorial(&main, page, 1.0f, nullptr, [&main](int answer) {
        if (answer == 0) {
            restartYear(main);
        }
        main.getGameState()->ignoredRestartDialog();
        Native_AdBannerShow();
    });
    return true;
}

}  // namespace

void MainScene::updateTutorial(float) {
    // Halfway through a tab change the new tab is set but its layer not yet shown: the room
    // coming back for a concert is not in its live yet, and a page due "in the room" would come
    // over the concert.
    if (scenes.isTutorialShowing() || isTabChanging()) {
        return;
    }
    const RoomLayer* const room = roomOf(*this);
    const BaseLayer* const powerup = getLayer(TAB_POWERUP);
    const BaseLayer* const live = getLayer(TAB_LIVE);
    const Situation now{*getGameState(),
                        *this,
                        currentTab,
                        room,
                        room && room->canOtakuPoseToHime(),
                        dynamic_cast<const PowerupTutorialQuery*>(powerup),
                        dynamic_cast<const LiveTutorialQuery*>(live)};
    if (!showFirstDuePage(*this, now, pagesBeforeRestart()) && !offerRestartIfDue(*this, now)) {
        showFirstDuePage(*this, now, pagesAfterRestart());
    }
}
