/*
 * Tracks love against the need of the current month and moves the game through months and
 * generations. addLove raises love until getMonthEndStep names a step of the month's close;
 * proceedNextMonth then pays the need out of love and advances the month, while
 * startNextGeneration starts the year over. Sums saturate at the limits of int.
 */
#include "game/SchoolCalendar.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/SaturatingMath.h"
#include "platform/Native.h"

using game_manager_rules::rowAt;

int SchoolCalendar::getLove() const {
    return love;
}

int SchoolCalendar::getCurrentMonth() const {
    return month;
}

int SchoolCalendar::getCurrentLoveLevel() const {
    return month;
}

const LevelInfo* SchoolCalendar::getLevelInfo(int forMonth) {
    return rowAt(getGameTables().months, forMonth);
}

const LevelInfo* SchoolCalendar::getCurrentLevelInfo() const {
    return getLevelInfo(month);
}

int SchoolCalendar::getNeedLoveToNextMonth(int forMonth) {
    const LevelInfo* const level = getLevelInfo(forMonth);
    // A month without a row gets a need that ordinary play does not reach. Love can saturate at
    // INT_MAX too, so the checks below also ask isCurrentMonthFinishable.
    return level != nullptr ? level->needLove : INT_MAX;
}

int SchoolCalendar::getNeedLoveToNextMonth() const {
    return getNeedLoveToNextMonth(month);
}

int SchoolCalendar::getNeedRestLoveToNextMonth() const {
    return std::max(saturatingSub(getNeedLoveToNextMonth(), love), 0);
}

double SchoolCalendar::getLoveProgressRate(int forMonth) const {
    return static_cast<double>(love) / getNeedLoveToNextMonth(forMonth);
}

double SchoolCalendar::getLoveProgressRateInThisMonth() const {
    return getLoveProgressRate(month);
}

bool SchoolCalendar::isCurrentMonthFinishable() const {
    return getLevelInfo(month + 1) != nullptr;
}

bool SchoolCalendar::reachesNeedOfCurrentMonth() const {
    return isCurrentMonthFinishable() && love >= getNeedLoveToNextMonth();
}

bool SchoolCalendar::checkLoveLevelUp(int amount) const {
    return isCurrentMonthFinishable() && amount >= getNeedRestLoveToNextMonth();
}

int SchoolCalendar::addLove(int amount, bool* levelUp) {
    // Has to run before the add, since the check compares amount with the rest still needed. With
    // need 100, love 40 and amount 30 the rest is 60, so no level up; after the add the rest would
    // be 30 and the answer wrongly true.
    if (levelUp != nullptr) {
        *levelUp = checkLoveLevelUp(amount);
    }
    love = saturatingAdd(love, amount);
    return love;
}

int SchoolCalendar::subLove(int amount) {
    love = saturatingSub(love, amount);
    return love;
}

bool SchoolCalendar::proceedNextMonth() {
    // The last month has no month after it: finishing it would lead to a month without a row
    // and turn its unreachable need into fame, so it is refused and nothing changes.
    if (!isCurrentMonthFinishable()) {
        return false;
    }
    const int previousMonth = month;
    const int loveBefore = love;
    // Surplus love carries over: 130 against a need of 100 leaves 30 for the next month.
    love = saturatingSub(love, getNeedLoveToNextMonth(previousMonth));
    if (love < 0) {
        Native_ErrorReport("love is minus", ". prevMonth=" + std::to_string(previousMonth) +
                                                ", love=" + std::to_string(loveBefore) + "->" +
                                                std::to_string(love));
        love = 0;
    }
    month += 1;
    return true;
}

int SchoolCalendar::getClearNum() const {
    return unitGenerationNum;
}

int SchoolCalendar::getUnitGenerationNum() const {
    return unitGenerationNum;
}

int SchoolCalendar::getTotalMonth() const {
    if (unitGenerationNum == 0) {
        return month;
    }
    // Generation 2 in month 5 gives 5 + 26 - 1 = 30. The 64-bit product keeps a huge generation
    // count from overflowing before the clamp.
    return clampToInt(static_cast<std::int64_t>(month) + 13LL * unitGenerationNum - 1);
}

void SchoolCalendar::startNextGeneration() {
    unitGenerationNum = saturatingAdd(unitGenerationNum, 1);
    love = 0;
    month = MONTH_APRIL;
}

MonthEndStep SchoolCalendar::getMonthEndStep() const {
    // A stored step wins over love, so a close already begun goes on from where it stood.
    if (monthEndStep != MONTH_END_NONE || !reachesNeedOfCurrentMonth()) {
        return static_cast<MonthEndStep>(monthEndStep);
    }
    return hasLiveStory(month) ? MONTH_END_LIVE_STORY : MONTH_END_CLEAR;
}

void SchoolCalendar::setMonthEndStep(MonthEndStep step) {
    // Storing MONTH_END_NONE while love still meets the need makes getMonthEndStep name a first
    // step again.
    monthEndStep = step;
}
