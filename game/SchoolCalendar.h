#pragma once

// The school year of the unit: the love gathered in the month, the month itself, the step of the
// month's close the game is in, and how many years (generations of the unit) have been cleared.
// Each month needs a fixed amount of love to be finished; the last month has no month after it,
// so no love, however much, finishes it. Love stops at the limits of int rather than overflow.
//
// Months are taken as plain integers holding the values of Month.

#include "game/GameTables.h"

// Where the close of a month stands, from its level-up to the new month's first episode, so that
// a game closed in the middle of it resumes it.
enum MonthEndStep : int {
    MONTH_END_NONE = 0,
    // The month's live: its eye-catch and live story.
    MONTH_END_LIVE_STORY = 1,
    // The concert in the room after the live story.
    MONTH_END_CONCERT = 2,
    // The clear screen, where the month closes.
    MONTH_END_CLEAR = 3,
    // The month is closed: the new month's eye-catch and episode, or an ending.
    MONTH_END_NEW_MONTH = 4,
};
inline constexpr int MONTH_END_STEP_LAST = MONTH_END_NEW_MONTH;

class SchoolCalendar {
  public:
    // April of the first year, no love.
    SchoolCalendar() = default;

    int getLove() const;
    int getCurrentMonth() const;
    // The month is the love level.
    int getCurrentLoveLevel() const;
    static const LevelInfo* getLevelInfo(int forMonth);
    const LevelInfo* getCurrentLevelInfo() const;
    // INT_MAX for a month without a row.
    static int getNeedLoveToNextMonth(int forMonth);
    int getNeedLoveToNextMonth() const;
    int getNeedRestLoveToNextMonth() const;
    double getLoveProgressRate(int forMonth) const;
    double getLoveProgressRateInThisMonth() const;

    // Whether `amount` more love would finish the month.
    bool checkLoveLevelUp(int amount) const;
    // The month can be finished and its love is complete.
    bool reachesNeedOfCurrentMonth() const;
    // Both return the love after the change; addLove tells whether the amount finishes the month.
    int addLove(int amount, bool* levelUp = nullptr);
    int subLove(int amount);

    // Finishes the month: its need is taken from the love (a love short of it is reported and
    // reads as 0) and the next month begins. False, changing nothing, in the last month.
    bool proceedNextMonth();

    // The years cleared: each one adds to the love bonus.
    int getClearNum() const;
    int getUnitGenerationNum() const;
    // The months played over every year, thirteen to a year.
    int getTotalMonth() const;
    // The year is over: the next generation starts in April with no love.
    void startNextGeneration();

    // The step of the month's close the game is in: the one kept, or, when none is and the
    // month's love is complete, the first (the live story in a month with a live, else the
    // clear screen).
    MonthEndStep getMonthEndStep() const;
    void setMonthEndStep(MonthEndStep step);

  private:
    // The save table reads and writes the fields under their own names.
    friend struct SavedFieldAccess;

    bool isCurrentMonthFinishable() const;

    int love = 0;
    int month = MONTH_APRIL;
    int unitGenerationNum = 0;
    int monthEndStep = MONTH_END_NONE;
};
