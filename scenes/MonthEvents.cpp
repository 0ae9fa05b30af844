/*
 * Decides whether a month's story event is due from the game model; month value 4 looks up episode
 * 22.
 */
#include "scenes/MonthEvents.h"

#include "game/GameManager.h"

namespace {

constexpr double STORY_EVENT_LOVE_RATE = 0.5;

}  // namespace

bool isEventStoryDue(int month) {
    const GameManager* const game = getGameManager();
    return !game->isStoryShown(month + EVENT_STORY_MONTH_OFFSET) &&
           game->getLoveProgressRate(month) >= STORY_EVENT_LOVE_RATE;
}
