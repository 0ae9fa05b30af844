/*
 * Runs a fan's way through the room: it appears in the corridor, a tap takes it out, and it then
 * earns love, takes a seat in the waiting line and counts towards its kind's taps. Both lists live
 * in crowd_, while lastOtaAppearedTime paces the arrivals. A rare kind is its ordinary kind plus
 * 20 and shares that kind's table row and shop item. The tap counters also decide which rare kinds
 * may fill the line.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "game/Clock.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"

namespace {

constexpr double OTA_APPEAR_INTERVAL_SECONDS = 10.0;
constexpr int OTAKU_LINE_SEATS_PER_MONTH = 8;

// The counter of a fan kind: entries 0..9 for ordinary kinds, 10..19 for rare kinds 20..29.
int tapCounterIndex(int kind) {
    if (kind >= 0 && kind < FAN_TYPE_COUNT) {
        return kind;
    }
    if (kind >= RARE_OTAKU_OFFSET && kind < RARE_OTAKU_OFFSET + FAN_TYPE_COUNT) {
        return kind - RARE_OTAKU_OFFSET + FAN_TYPE_COUNT;
    }
    // Kinds between the two ranges, such as 15, have no counter; callers must test for -1 before
    // indexing.
    return -1;
}

}  // namespace

// Fan kinds.

bool GameManager::isRareOtaku(int kind) {
    return kind >= RARE_OTAKU_OFFSET;
}

bool GameManager::isNormalOtaku(int kind) {
    return kind < RARE_OTAKU_OFFSET;
}

int GameManager::getNormalOtakuType(int kind) {
    return isRareOtaku(kind) ? kind - RARE_OTAKU_OFFSET : kind;
}

int GameManager::getRareOtakuType(int type) {
    return isNormalOtaku(type) ? type + RARE_OTAKU_OFFSET : type;
}

bool GameManager::canAppearRareOtaku(int kind) const {
    return getShop().isBought(SHOP_FAN, getNormalOtakuType(kind));
}

double GameManager::getRareAppearPercentage(int kind) const {
    return progress_.hasStartTutorialEnded() && canAppearRareOtaku(kind) ? rareOtakuAppearPercentage
                                                                         : 0.0;
}

int GameManager::getLoveOfOtakuWithBonus(int kind) const {
    const FanInfo* const fan = getFanInfo(getNormalOtakuType(kind));
    if (fan == nullptr || tapCounterIndex(kind) < 0) {
        return 0;
    }
    // Computed in 64 bits so that the product can't overflow before it is clamped. With the
    // built-in tables kind 21 has 30 * 40 = 1200, and a 50 percent bonus makes 1200 * 150 / 100 =
    // 1800.
    const std::int64_t base =
        isRareOtaku(kind) ? static_cast<std::int64_t>(RARE_OTAKU_LOVE_MULTIPLIER) * fan->lovePerTap
                          : fan->lovePerTap;
    return clampToInt(base * (static_cast<std::int64_t>(getLoveBonusPercentage()) + 100) / 100);
}

// The corridor.

double GameManager::getOtaAppearInterval() const {
    return OTA_APPEAR_INTERVAL_SECONDS;
}

long GameManager::getLastOtaAppearedTime() const {
    return lastOtaAppearedTime;
}

bool GameManager::canAppearOta() const {
    if (crowd_.getAppearingOtaNum() >= getMaxOtaNum()) {
        return false;
    }
    // Strictly later: after a fan at second 100, second 110 is too early and 111 is the first that
    // passes.
    return static_cast<double>(getNow()) >
           static_cast<double>(lastOtaAppearedTime) + getOtaAppearInterval();
}

int GameManager::appearOneOta(bool force) {
    // The kind comes from the system's 48-bit generator, which the game never seeds; every other
    // chance comes from the Mersenne Twister.
    int kind = static_cast<int>(lrand48() % (getShop().getMaxBought(SHOP_FAN) + 1));
    if (getFRand(0, 100) < getRareAppearPercentage(kind)) {
        kind += RARE_OTAKU_OFFSET;
    }
    return appearOneOta_Internal(force, kind);
}

int GameManager::appearOneOtaWithType(int kind, bool force) {
    return appearOneOta_Internal(force, kind);
}

int GameManager::appearOneOta_Internal(bool force, int kind) {
    const long startTime = getNow();
    // Forcing skips both the pause and the time test. The corridor's capacity is not tested here;
    // canAppearOta does that.
    if (!force && (!otaAppearingEnabled || lastOtaAppearedTime >= startTime)) {
        return -1;
    }
    // The time base moves on by one interval per fan, capped at now, so that after a long absence
    // one fan appears per frame until the corridor is full.
    const long nextTimeBase =
        static_cast<long>(static_cast<double>(lastOtaAppearedTime) + getOtaAppearInterval());
    // From 100 with now at 500 the base becomes 110; a fan forced at 105 brings it only to 105.
    lastOtaAppearedTime = std::min(nextTimeBase, getNow());
    crowd_.appearInCorridor(kind);
    // The fan that fills the corridor drops the remaining backlog, so the next interval counts
    // from this moment.
    if (crowd_.getAppearingOtaNum() >= getMaxOtaNum()) {
        lastOtaAppearedTime = startTime;
    }
    if (delegate != nullptr) {
        delegate->otakuAppearedCallback(this, kind);
    }
    return kind;
}

void GameManager::pauseOtaAppearing() {
    // The time base is left alone, so the paused time counts as waiting once appearing resumes.
    otaAppearingEnabled = false;
}

void GameManager::resumeOtaAppearing() {
    otaAppearingEnabled = true;
}

void GameManager::clearOtaku() {
    crowd_.clearCorridor();
    lastOtaAppearedTime = getNow();
}

int GameManager::deleteOneOta(int kind) {
    // A status code with 0 for success, the reverse of leaveCorridor's answer.
    return crowd_.leaveCorridor(kind) ? 0 : 1;
}

int GameManager::disappearOneOta(int kind, bool* levelUp, bool* lineOverflow) {
    // The removal comes first, so a tap on a fan no longer in the corridor earns nothing and
    // leaves both outputs untouched.
    if (deleteOneOta(kind) != 0) {
        return 1;
    }
    calendar_.addLove(getLoveOfOtakuWithBonus(kind), levelUp);
    addOtakuToLine(kind, lineOverflow);
    addTotalOtakuTapNum(kind);
    return 0;
}

// The waiting line.

int GameManager::getOtakuLineSizeMax(int forMonth) const {
    // Month 0 has 8 seats and month 3 has 32; months past the year keep its last month's number.
    return OTAKU_LINE_SEATS_PER_MONTH * (std::clamp(forMonth, 0, MONTHS_PER_YEAR - 1) + 1);
}

void GameManager::addOtakuToLine(int kind, bool* overflow) {
    const bool full = crowd_.addOtakuToLine(kind, getOtakuLineSizeMax(calendar_.getCurrentMonth()));
    if (overflow != nullptr) {
        *overflow = full;
    }
}

void GameManager::fullfillOtakuLine() {
    while (crowd_.getOtakuLineSize() < getOtakuLineSizeMax(calendar_.getCurrentMonth())) {
        // Rolls of 10..19 stand for the rare kinds: 13 becomes 23. A kind not yet open is rolled
        // again, so the loop needs at least one seatable kind to end.
        int kind = getIntRand(0, 19);
        if (kind >= FAN_TYPE_COUNT) {
            kind += FAN_TYPE_COUNT;
        }
        const bool seatable =
            isRareOtaku(kind) ? isRareOtakuOpen(kind) : getShop().isBought(SHOP_FAN, kind);
        if (seatable) {
            addOtakuToLine(kind);
        }
    }
}

// Taps per fan kind.

void GameManager::addTotalOtakuTapNum(int kind) {
    const int counter = tapCounterIndex(kind);
    if (counter >= 0) {
        totalOtakuTapNum[counter] = saturatingAdd(totalOtakuTapNum[counter], 1);
    }
}

int GameManager::getTotalOtakuTapNum(int kind) const {
    const int counter = tapCounterIndex(kind);
    return counter >= 0 ? totalOtakuTapNum[counter] : 0;
}

bool GameManager::isRareOtakuOpen(int kind) const {
    // A single tap is enough to open a rare kind for fullfillOtakuLine.
    return getTotalOtakuTapNum(kind) > 0;
}

int GameManager::getTotalRareOtakuTapNum() const {
    int total = 0;
    for (int counter = FAN_TYPE_COUNT; counter < OTAKU_TAP_COUNTER_COUNT; ++counter) {
        total = saturatingAdd(total, totalOtakuTapNum[counter]);
    }
    return total;
}

int GameManager::getTotalOtakuTapNum() const {
    return std::accumulate(totalOtakuTapNum.begin(), totalOtakuTapNum.end(), 0, saturatingAdd);
}
