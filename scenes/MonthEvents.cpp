/*
 * Decides where the game goes as a month closes and turns that into a tab or story change on the
 * main scene. resumeMonthEnd reads the calendar's month-end step and leads to the matching screen,
 * leaving a new month to openNewMonth, which picks an ending by fame once the year is over. The
 * game state is only read here; the results travel as scene values, which are set before the tab
 * change.
 */
#include "scenes/MonthEvents.h"

#include "game/GameManager.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"

namespace {

constexpr double STORY_EVENT_LOVE_RATE = 0.5;
// Episodes the close leads to (the story's own index lives above the screens).
constexpr int STORY_NORMAL_END = 13;
constexpr int STORY_TRUE_END = 14;
constexpr int STORY_AFTER_YEAR_END = 15;
constexpr int STORY_FINAL_END = 16;
constexpr int STORY_FIRST_LIVE = 30;

}  // namespace

int getLiveEyeCatchValue(int month) {
    return s_hasLiveStory[month] + LIVE_EYE_CATCH_OFFSET;
}

int getRoomLiveValue(int month) {
    // Counts concerts from 1, because 0 in the scene value means that none is pending: episode 30
    // gives 1 and episode 32 gives 3.
    return s_hasLiveStory[month] - STORY_FIRST_LIVE + 1;
}

void openNewMonth(MainScene& main, const GameManager& game) {
    const int month = game.calendar().getCurrentMonth();
    SceneManager& scenes = main.getScenes();
    if (month == MONTH_AFTER_YEAR_OVER) {
        const bool finalEnd = game.fame().getFame() >= FAME_OF_FINAL_END;
        main.gotoStoryLayer(finalEnd ? STORY_FINAL_END : STORY_AFTER_YEAR_END, TAB_ROOM);
    } else if (month == MONTH_YEAR_OVER) {
        if (game.fame().getFame() < FAME_OF_TRUE_END) {
            main.gotoStoryLayer(STORY_NORMAL_END, TAB_ROOM);
        } else {
            // The true end leads on to the eye-catch rather than to the room, so its value is set
            // before the story starts.
            scenes.setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, month);
            main.gotoStoryLayer(STORY_TRUE_END, TAB_EYE_CATCH);
        }
    } else {
        scenes.setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, month);
        main.gotoLayer(TAB_EYE_CATCH);
    }
}

bool resumeMonthEnd(MainScene& main, const GameManager& game) {
    const int month = game.calendar().getCurrentMonth();
    SceneManager& scenes = main.getScenes();
    const MonthEndStep step = game.calendar().getMonthEndStep();
    // The love that completed the month may have passed the half that brings the month's story
    // event: the event comes first, as it does in the room.
    if ((step == MONTH_END_LIVE_STORY || step == MONTH_END_CLEAR) && isEventStoryDue(game, month)) {
        // Month 4, for example, leads to episode 22. The month-end step stays as it is, so a later
        // call reaches the switch once the episode counts as shown.
        main.gotoStoryLayer(month + EVENT_STORY_MONTH_OFFSET, TAB_ROOM);
        return true;
    }
    switch (step) {
        case MONTH_END_LIVE_STORY:
            scenes.setSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH, getLiveEyeCatchValue(month));
            main.gotoLayer(TAB_EYE_CATCH);
            return true;
        case MONTH_END_CONCERT:
            // Has to be set before gotoLayer, since changeTab reads it at once to choose the
            // header and to decide on the interstitial.
            scenes.setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, getRoomLiveValue(month));
            main.gotoLayer(TAB_ROOM);
            return true;
        case MONTH_END_CLEAR:
            main.gotoLayer(TAB_CLEAR);
            return true;
        case MONTH_END_NEW_MONTH:
            openNewMonth(main, game);
            return true;
        case MONTH_END_NONE:
            break;
    }
    return false;
}

bool isEventStoryDue(const GameManager& game, int month) {
    // Reaching exactly half is enough, as the comparison includes 0.5.
    return !game.progress().isStoryShown(month + EVENT_STORY_MONTH_OFFSET) &&
           game.calendar().getLoveProgressRate(month) >= STORY_EVENT_LOVE_RATE;
}
