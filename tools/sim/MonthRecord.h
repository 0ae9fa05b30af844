#pragma once

// One row of the simulator's table: a month as it was played.

#include <vector>

#include "game/GameEnums.h"
#include "tools/sim/ShopItem.h"

namespace sim {

// A moment of the run: the play time and the calendar time since the school year began. They
// are the same in continuous play; with play sessions the calendar also counts the time away.
struct PlayMoment {
    long playSeconds = 0;
    long calendarSeconds = 0;

    bool operator==(const PlayMoment&) const = default;
};

struct Purchase {
    ShopItem item;
    // When it was bought.
    PlayMoment at;
    // How long the player saved for it after it became the next thing to buy.
    PlayMoment waited;

    bool operator==(const Purchase&) const = default;
};

struct MonthRecord {
    // The school year of the run, from 1.
    int year = 1;
    // The game's month, 0 (April) to 12 (the month after March).
    int month = MONTH_APRIL;
    // Play time from the month's start until its love was complete (or the cap).
    long seconds = 0;
    // Play time from the start of the school year until the end of this month.
    long yearSeconds = 0;
    // The same on the calendar, the time away included.
    long calendarSeconds = 0;
    long yearCalendarSeconds = 0;
    int taps = 0;
    int lives = 0;
    // Fevers started and rewarded videos watched.
    int fevers = 0;
    int videos = 0;
    // The love the month earned: what the rows give for the taps and the lives, and what the love
    // bonus added on top of both.
    long loveFromTaps = 0;
    long loveFromLives = 0;
    long loveFromBonuses = 0;
    // The money the month earned: lives, rewarded videos and the month's reward.
    long moneyEarned = 0;
    // Seconds of play in which the player had nothing to do: no fan to tap, no live point to
    // spend, nothing to buy.
    long waitingSeconds = 0;
    std::vector<Purchase> purchases;
    bool finished = false;
    // The state once the month is finished (its fame and money added) or given up.
    int money = 0;
    int fame = 0;
    int rank = 1;
    NicknameType nickname = NICKNAME_FIRST;

    bool operator==(const MonthRecord&) const = default;
};

}  // namespace sim
