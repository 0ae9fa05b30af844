#pragma once

// The tutorial pages and first-run progress marks. The values are the indexes of the game model's
// tutorial flags (GameManager::tutorialEnded, hasTutorialShown) and of the saved game, so they are
// fixed numbers. Types 0 to 2 are marks without a page; every other type is a page whose picture
// is getResourceTutorialName(type).

#include "game/GameEnums.h"

enum TutorialType : int {
    TUTORIAL_OPENING_STORY = 0,
    TUTORIAL_FIRST_STORY = 1,
    TUTORIAL_UNIT_NAMED = 2,
    TUTORIAL_IDOL_BORN = 3,
    TUTORIAL_TOURNAMENT = 4,
    TUTORIAL_TOURNAMENT_2 = 5,
    TUTORIAL_GATHER_FANS = 6,
    TUTORIAL_LOVE_INCREASED = 7,
    TUTORIAL_POWERUP = 8,
    TUTORIAL_FAN = 9,
    TUTORIAL_POWERUP_VARIETY = 10,
    TUTORIAL_MONEY = 11,
    TUTORIAL_MONTH_CLEAR = 12,
    TUTORIAL_GAME_FLOW = 13,
    TUTORIAL_MINI_LIVE = 14,
    TUTORIAL_MINI_LIVE_COUNT = 15,
    TUTORIAL_MINI_LIVE_RESULT = 16,
    // Its flag also marks the end of the first-run tutorial.
    TUTORIAL_HELP = 17,
    TUTORIAL_LIVE = 18,
    // Yes/No pages offered once the school year is over, before and after the final ending.
    TUTORIAL_RESTART_YEAR = 19,
    TUTORIAL_RESTART_YEAR_AFTER_TRUE_END = 20,
    TUTORIAL_ALBUM = 21,
    TUTORIAL_UNUSED = 22,
    TUTORIAL_PROFILE = 23,
    TUTORIAL_NICKNAME = 24,
    TUTORIAL_TOTAL_LOVE = 25,
    TUTORIAL_ALBUM_JACKET = 26,
    TUTORIAL_FEVER = 27,
    TUTORIAL_RARE_FAN = 28,
};

static_assert(TUTORIAL_RARE_FAN + 1 == TUTORIAL_TYPE_COUNT,
              "every tutorial type needs a flag in the game model");
