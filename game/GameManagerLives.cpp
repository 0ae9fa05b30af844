#include "game/GameManager.h"

#include <algorithm>

#include "game/Clock.h"
#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"

namespace {

constexpr double GREAT_SUCCESS_PERCENTAGE = 5.0;
constexpr float GREAT_SUCCESS_LOVE_FACTOR = 5.0f;
constexpr double GREAT_SUCCESS_MONEY_FACTOR = 5.0;
constexpr double FAILURE_MONEY_FACTOR = 0.5;

}  // namespace

using game_manager_rules::rowAt;

// Live points.

int GameManager::getLivePoint() const {
    return livePoint;
}

long GameManager::getLastLivePointRecoveredTime() const {
    return lastLivePointRecoveredTime;
}

long GameManager::getLivePointRecoverTime() const {
    return lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS;
}

long GameManager::getRestTimeToRecoverLivePoint() const {
    if (livePoint >= MAX_LIVE_POINT) {
        return 0;
    }
    return lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS - getNow();
}

long GameManager::getRestTimeToFullRecoverLivePoint() const {
    if (livePoint >= MAX_LIVE_POINT) {
        return 0;
    }
    return (MAX_LIVE_POINT - livePoint) * LIVE_POINT_RECOVER_SECONDS + lastLivePointRecoveredTime -
           getNow();
}

int GameManager::recoverLivePoint(int n, bool keepTime) {
    if (livePoint >= MAX_LIVE_POINT) {
        return livePoint;
    }
    livePoint = std::min(saturatingAdd(livePoint, n), MAX_LIVE_POINT);
    if (!keepTime) {
        const long now = getNow();
        // The clock moves on by exactly one interval per point, so that a long absence recovers
        // every point it has earned; once full, it waits from now.
        lastLivePointRecoveredTime =
            livePoint == MAX_LIVE_POINT
                ? now
                : std::min(now, lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS);
    }
    if (delegate != nullptr) {
        delegate->livePointRecoveredCallback(this);
    }
    return livePoint;
}

int GameManager::consumeLivePoint(int n) {
    if (livePoint <= 0) {
        return -1;
    }
    if (livePoint == MAX_LIVE_POINT) {
        // The hour starts with the first point spent.
        lastLivePointRecoveredTime = getNow();
    }
    livePoint -= n;
    return livePoint;
}

void GameManager::recoverLivePointsOnTime(long now) {
    if (livePoint < MAX_LIVE_POINT &&
        now >= lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS) {
        recoverLivePoint(1, false);
    }
}

// Lives.

const LiveInfo* GameManager::getLiveInfo(int type) const {
    return rowAt(getGameTables().lives, type);
}

const LiveInfo* GameManager::getCurrentLiveInfo() const {
    return getLiveInfo(currentLiveType);
}

bool GameManager::isLiveOccuring() const {
    return currentLiveType != LIVE_NONE;
}

void GameManager::endLive() {
    currentLiveType = LIVE_NONE;
}

const LiveInfo* GameManager::occurLive() {
    if (livePoint <= 0) {
        currentLiveType = LIVE_NONE;
    } else if (currentLiveType == LIVE_NONE) {
        currentLiveType = getIntRand(0, getShop().getMaxBought(SHOP_LIVE));
    }
    return getCurrentLiveInfo();
}

double GameManager::getLivePercentageOfSuccess(int type) const {
    switch (getLiveFailureNum(type)) {
        case 0:
            return 50.0;
        case 1:
            return 75.0;
        case 2:
            return 90.0;
        case 3:
            return 95.0;
        default:
            return 99.0;
    }
}

bool GameManager::isLivePercentageOfSuccessMax(int type) const {
    return getLiveFailureNum(type) > 3;
}

int GameManager::getLiveFailureNum(int type) const {
    const int* const failures = rowAt(liveFailureNums, type);
    return failures != nullptr ? *failures : 0;
}

int GameManager::getMoneyOfLive(int type, int result) const {
    const LiveInfo* const live = getLiveInfo(type);
    if (live == nullptr) {
        return 0;
    }
    const float moneyOnSuccess = static_cast<float>(live->moneyOnSuccess);
    switch (result) {
        case LIVE_RESULT_SUCCESS:
            return truncateToInt(moneyOnSuccess);
        case LIVE_RESULT_GREAT_SUCCESS:
            return truncateToInt(moneyOnSuccess * GREAT_SUCCESS_MONEY_FACTOR);
        default:
            return truncateToInt(moneyOnSuccess * FAILURE_MONEY_FACTOR);
    }
}

int GameManager::getLoveOfLiveWithBonus(int type, int result) const {
    const LiveInfo* const live = getLiveInfo(type);
    if (live == nullptr) {
        return 0;
    }
    // Single precision, as the rewards have always been computed: a failure at the cultural hall
    // (700) with a 30 % bonus gives 909, where double precision would give 910.
    float base = static_cast<float>(live->loveOnFailure);
    if (result == LIVE_RESULT_SUCCESS) {
        base = static_cast<float>(live->loveOnSuccess);
    } else if (result == LIVE_RESULT_GREAT_SUCCESS) {
        base = GREAT_SUCCESS_LOVE_FACTOR * static_cast<float>(live->loveOnSuccess);
    }
    const float rate = static_cast<float>(getLoveBonusPercentage()) / 100.0f + 1.0f;
    return truncateToInt(static_cast<float>(truncateToInt(base)) * rate);
}

LiveResult GameManager::execCurrentLive(bool* levelUp, int* gainedLove, int* gainedMoney) {
    if (!isLiveOccuring()) {
        return LIVE_RESULT_FAILURE;
    }
    consumeLivePoint(1);
    const int type = currentLiveType;

    LiveResult result = LIVE_RESULT_FAILURE;
    if (getFRand(0, 100) < getLivePercentageOfSuccess(type)) {
        result = getFRand(0, 100) < GREAT_SUCCESS_PERCENTAGE ? LIVE_RESULT_GREAT_SUCCESS
                                                             : LIVE_RESULT_SUCCESS;
    }
    if (totalLiveExecNum == 0) {
        // The very first live always succeeds.
        result = LIVE_RESULT_SUCCESS;
    }

    const int loveOfLive = getLoveOfLiveWithBonus(type, result);
    calendar_.addLove(loveOfLive);
    if (gainedLove != nullptr) {
        *gainedLove = loveOfLive;
    }
    const int moneyOfLive = getMoneyOfLive(type, result);
    wallet_.addMoney(moneyOfLive);
    if (gainedMoney != nullptr) {
        *gainedMoney = moneyOfLive;
    }
    if (result == LIVE_RESULT_FAILURE) {
        liveFailureNums[type] = saturatingAdd(liveFailureNums[type], 1);
    }
    totalLiveExecNum = saturatingAdd(totalLiveExecNum, 1);
    if (levelUp != nullptr) {
        *levelUp = calendar_.reachesNeedOfCurrentMonth();
    }
    currentLiveType = LIVE_NONE;
    return result;
}

int GameManager::getTotalLiveExecNum() const {
    return totalLiveExecNum;
}

void GameManager::setLastLiveAdMoviePlayedTime(long time) {
    lastLiveAdMoviePlayedTime = time;
}

long GameManager::getLastLiveAdMoviePlayedTime() const {
    return lastLiveAdMoviePlayedTime;
}
