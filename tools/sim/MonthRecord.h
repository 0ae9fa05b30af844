#pragma once

// One row of the simulator's table: a month as it was played.

#include <vector>

#include "game/GameEnums.h"
#include "tools/sim/ShopItem.h"

namespace sim {

struct MonthRecord {
    // The school year of the run, from 1.
    int year = 1;
    // The game's month, 0 (April) to 12 (the month after March).
    int month = MONTH_APRIL;
    // Simulated time from the month's start until its love was complete (or the cap).
    long seconds = 0;
    // Simulated time from the start of the school year until the end of this month.
    long yearSeconds = 0;
    int taps = 0;
    int lives = 0;
    std::vector<ShopItem> purchases;
    bool finished = false;
    // The state once the month is finished (its fame and money added) or given up.
    int money = 0;
    int fame = 0;
    int rank = 1;
    NicknameType nickname = NICKNAME_FIRST;
};

}  // namespace sim
