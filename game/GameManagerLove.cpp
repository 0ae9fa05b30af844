/*
 * Keeps love, months, generations and fame, and derives from them what the player has unlocked.
 * Love is measured against the need in the month's row; closing the month takes that need from the
 * love, turns it into fame and pays the month's money. Fame gives the rank, and the rank selects
 * the nickname, while jackets compare fame with their own table. Changes to the counters stop at
 * the limits of int, and lookups outside a table are answered by a fallback value.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "game/Clock.h"
#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/SaturatingMath.h"
#include "platform/Native.h"

using game_manager_rules::rowAt;

// Love and months.

int GameManager::getLove() const {
    return love;
}

int GameManager::getCurrentMonth() const {
    return month;
}

int GameManager::getCurrentLoveLevel() const {
    return month;
}

int GameManager::getNeedLoveToNextMonth(int forMonth) const {
    const LevelInfo* const level = getLevelInfo(forMonth);
    // A month without a row gets a need that ordinary love does not reach.
    return level != nullptr ? level->needLove : INT_MAX;
}

int GameManager::getNeedLoveToNextMonth() const {
    return getNeedLoveToNextMonth(month);
}

int GameManager::getNeedRestLoveToNextMonth() const {
    // Love beyond the need leaves a rest of 0: a need of 500 with 620 love does not give -120.
    return std::max(saturatingSub(getNeedLoveToNextMonth(), love), 0);
}

double GameManager::getLoveProgressRate(int forMonth) const {
    // The cast keeps the division from being done in integers. The rate is not capped: 620 love
    // for a need of 500 gives 1.24.
    return static_cast<double>(love) / getNeedLoveToNextMonth(forMonth);
}

double GameManager::getLoveProgressRateInThisMonth() const {
    return getLoveProgressRate(month);
}

bool GameManager::isCurrentMonthFinishable() const {
    // A month can be finished when the month after it has a row of its own.
    return getLevelInfo(month + 1) != nullptr;
}

bool GameManager::reachesNeedOfCurrentMonth() const {
    // Love can stop at INT_MAX, which would equal the need of a month without a row, so the
    // comparison alone is not enough.
    return isCurrentMonthFinishable() && love >= getNeedLoveToNextMonth();
}

bool GameManager::checkLoveLevelUp(int amount) const {
    return isCurrentMonthFinishable() && amount >= getNeedRestLoveToNextMonth();
}

int GameManager::addLove(int amount, bool* levelUp) {
    // Asked before the love is added, because checkLoveLevelUp() compares the amount with the rest
    // still missing. With a need of 100, 40 love and 30 more, the rest is 60 and the answer is no;
    // after the addition the rest would be 30 and the same 30 would count twice.
    if (levelUp != nullptr) {
        *levelUp = checkLoveLevelUp(amount);
    }
    love = saturatingAdd(love, amount);
    return love;
}

int GameManager::subLove(int amount) {
    love = saturatingSub(love, amount);
    return love;
}

const LevelInfo* GameManager::getLevelInfo(int forMonth) const {
    return rowAt(getGameTables().months, forMonth);
}

const LevelInfo* GameManager::getCurrentLevelInfo() const {
    return getLevelInfo(month);
}

bool GameManager::proceedNextMonth() {
    // The last month has no month after it: finishing it would lead to a month without a row
    // and turn its unreachable need into fame, so it is refused and nothing changes.
    if (!isCurrentMonthFinishable()) {
        return false;
    }
    const int previousMonth = month;
    const int need = getNeedLoveToNextMonth(previousMonth);
    addFameWithExp(need);
    const int loveBefore = love;
    // Surplus love goes over to the next month: 620 love with a need of 500 leaves 120.
    love = saturatingSub(love, need);
    // Reached when the month is closed before its need is met, which this method does not check.
    // The shortfall is reported with the love before and after, and the new month starts from 0.
    if (love < 0) {
        Native_ErrorReport("love is minus", ". prevMonth=" + std::to_string(previousMonth) +
                                                ", love=" + std::to_string(loveBefore) + "->" +
                                                std::to_string(love));
        love = 0;
    }
    const LevelInfo* const level = getLevelInfo(previousMonth);
    wallet_.addMoney(level != nullptr ? level->money : 0);
    crowd_.clearLine();
    month += 1;
    return true;
}

int GameManager::getClearNum() const {
    return unitGenerationNum;
}

int GameManager::getUnitGenerationNum() const {
    return unitGenerationNum;
}

int GameManager::getTotalMonth() const {
    if (unitGenerationNum == 0) {
        return month;
    }
    // The first generation returns its month as it is, since the formula would give one less.
    // April of generation 1 gives 0 + 13 - 1 = 12, and April of generation 2 gives 25. The 64-bit
    // sum is limited to int.
    return clampToInt(static_cast<std::int64_t>(month) + 13LL * unitGenerationNum - 1);
}

bool GameManager::isNowMonthAfterClear() const {
    return (month == MONTH_YEAR_OVER && fame < FAME_OF_TRUE_END) || month == MONTH_AFTER_YEAR_OVER;
}

bool GameManager::checkReachedTrueEnd() const {
    return fame >= FAME_OF_TRUE_END;
}

MonthEndStep GameManager::getMonthEndStep() const {
    // A stored step wins. With none stored, the step follows from the love, so reaching the need
    // opens the month's close without anything having to be set: with the live story if the month
    // has one, otherwise with the clear screen.
    if (monthEndStep != MONTH_END_NONE || !reachesNeedOfCurrentMonth()) {
        return static_cast<MonthEndStep>(monthEndStep);
    }
    return hasLiveStory(month) ? MONTH_END_LIVE_STORY : MONTH_END_CLEAR;
}

void GameManager::setMonthEndStep(MonthEndStep step) {
    monthEndStep = step;
}

void GameManager::gameover() {
    // Fame and money are not touched, so the next generation starts with them.
    unitGenerationNum = saturatingAdd(unitGenerationNum, 1);
    love = 0;
    month = MONTH_APRIL;
    crowd_.clearLine();
    lastOtaAppearedTime = getNow();
}

void GameManager::ignoredRestartDialog() {
    restartDialogIgnored = true;
}

void GameManager::clearIgnoredRestartDialog() {
    restartDialogIgnored = false;
}

bool GameManager::getIgnoredRestartDialog() const {
    return restartDialogIgnored;
}

// Fame, rank, nickname and jacket.

int GameManager::getFame() const {
    return fame;
}

int GameManager::addFameWithExp(int exp) {
    // The division drops the remainder: 1239 adds 123, and less than 10 adds nothing.
    fame = saturatingAdd(fame, exp / 10);
    return fame;
}

int GameManager::getRankFromFame(int forFame) const {
    // Rows must be in rising order of fame, because the first one needing more than the given fame
    // decides. If that is the row of rank 5, the rank is 4; fame equal to a row's need already
    // earns its rank.
    for (const NicknameInfo& row : getGameTables().nicknames) {
        if (row.needFame > forFame) {
            return row.rank - 1;
        }
    }
    // One more rank for every full RANK_UP_THRESHOLD_OVER_LIMIT beyond the last row, a rank
    // starting just above each multiple.
    const int rest = forFame - getGameTables().nicknames.back().needFame;
    // With a threshold of 1000, for example, a rest of 1000 gives no extra rank, 1001 and 2000
    // give one, and 2001 gives two.
    const int extraRanks =
        rest > RANK_UP_THRESHOLD_OVER_LIMIT ? (rest - 1) / RANK_UP_THRESHOLD_OVER_LIMIT : 0;
    return getGameTables().nicknames.back().rank + extraRanks;
}

int GameManager::getCurrentRank() const {
    return getRankFromFame(fame);
}

int GameManager::getFameOfNextRank() const {
    const int rank = getCurrentRank();
    if (rank >= NICKNAME_COUNT) {
        return -1;
    }
    // Rows count from 0 and ranks from 1, so the index of the current rank is the row of the next:
    // rank 4 reads index 4, which is rank 5. The check above keeps the index inside the table.
    return getGameTables().nicknames[rank].needFame;
}

const NicknameInfo* GameManager::getNicknameInfo(int nickname) const {
    return rowAt(getGameTables().nicknames, nickname);
}

const NicknameInfo* GameManager::getNicknameInfoByRank(int rank) const {
    return rowAt(getGameTables().nicknames, std::clamp(rank, 1, NICKNAME_COUNT) - 1);
}

NicknameType GameManager::getNicknameTypeFromRank(int rank) const {
    const NicknameInfo* const row = getNicknameInfoByRank(rank);
    return row != nullptr ? row->nickname : NicknameType(-1);
}

NicknameType GameManager::getCurrentNicknameType() const {
    return getNicknameTypeFromRank(getCurrentRank());
}

const NicknameInfo* GameManager::getCurrentNicknameInfo() const {
    return getNicknameInfoByRank(getCurrentRank());
}

bool GameManager::hasNickname(int nickname) const {
    // Nicknames are numbered in the order of their ranks, so one comparison covers the earlier
    // ones too.
    return getCurrentNicknameType() >= nickname;
}

int GameManager::getNeedFameOfNickname(int nickname) const {
    const NicknameInfo* const row = getNicknameInfo(nickname);
    return row != nullptr ? row->needFame : -1;
}

int GameManager::getUnlockedNicknameCount() const {
    // Ranks go on past the table, so the count is capped: rank 37 counts as 30, which keeps the
    // complete rate at 1.0 or below.
    return std::min(getCurrentRank(), NICKNAME_COUNT);
}

double GameManager::getNicknameCompleteRate() const {
    return getUnlockedNicknameCount() / static_cast<double>(NICKNAME_COUNT);
}

int GameManager::getNeedFameForJacketType(int jacket) const {
    const int* const unlockFame = rowAt(getGameTables().jacketUnlockFame, jacket);
    return unlockFame != nullptr ? *unlockFame : -1;
}

bool GameManager::isUnlockedJacket(int jacket) const {
    const int* const unlockFame = rowAt(getGameTables().jacketUnlockFame, jacket);
    return unlockFame != nullptr && fame >= *unlockFame;
}

int GameManager::getCurrentJacketType() const {
    // Searched from the last jacket down, so the first hit is the highest one unlocked. Jacket 0
    // is not tested, being the answer when no other is unlocked.
    for (int jacket = JACKET_COUNT - 1; jacket > 0; --jacket) {
        if (isUnlockedJacket(jacket)) {
            return jacket;
        }
    }
    return 0;
}
