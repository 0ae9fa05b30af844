/*
 * Keeps the live points, the live on offer and the record of runs. occurLive puts a live on offer
 * while a point is left, and runCurrentLive spends a point, rolls the result and ends the offer. A
 * failure raises that live's chance in later runs until the top chance is reached. isLivePointDue
 * tells when a point has been earned, but it takes a call to recoverLivePoint to add it.
 */
#include "game/MiniLives.h"

#include <algorithm>

#include "game/Clock.h"
#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"

namespace {

// A share of the successes, not of all runs: at a 50 percent chance of success, 2.5 percent of
// runs are great.
constexpr double GREAT_SUCCESS_PERCENTAGE = 5.0;
constexpr double GREAT_SUCCESS_MONEY_FACTOR = 5.0;
constexpr double FAILURE_MONEY_FACTOR = 0.5;

}  // namespace

using game_manager_rules::rowAt;

MiniLives::MiniLives() : lastLivePointRecoveredTime(getNow()) {}

// Live points.

int MiniLives::getLivePoint() const {
    return livePoint;
}

long MiniLives::getLastLivePointRecoveredTime() const {
    return lastLivePointRecoveredTime;
}

long MiniLives::getLivePointRecoverTime() const {
    return lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS;
}

long MiniLives::getRestTimeToRecoverLivePoint() const {
    if (livePoint >= MAX_LIVE_POINT) {
        return 0;
    }
    return lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS - getNow();
}

long MiniLives::getRestTimeToFullRecoverLivePoint() const {
    if (livePoint >= MAX_LIVE_POINT) {
        return 0;
    }
    // With 1 point and 600 seconds gone this is 2 * 3600 - 600 = 6600.
    return (MAX_LIVE_POINT - livePoint) * LIVE_POINT_RECOVER_SECONDS + lastLivePointRecoveredTime -
           getNow();
}

int MiniLives::recoverLivePoint(int n, bool keepTime) {
    if (livePoint >= MAX_LIVE_POINT) {
        return livePoint;
    }
    // From 0 points with the clock at 1000 and now at 9000, two calls for one point move the clock
    // to 4600 and then 8200; the 800 seconds left count towards the third point.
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
    return livePoint;
}

int MiniLives::consumeLivePoint(int n) {
    if (livePoint <= 0) {
        return -1;
    }
    // While the points are full the clock is stale, so it is restarted here; spending from fewer
    // points keeps the hour already running.
    if (livePoint == MAX_LIVE_POINT) {
        // The hour starts with the first point spent.
        lastLivePointRecoveredTime = getNow();
    }
    livePoint -= n;
    return livePoint;
}

bool MiniLives::isLivePointDue(long now) const {
    return livePoint < MAX_LIVE_POINT &&
           now >= lastLivePointRecoveredTime + LIVE_POINT_RECOVER_SECONDS;
}

// Lives.

const LiveInfo* MiniLives::getLiveInfo(int type) {
    return rowAt(getGameTables().lives, type);
}

const LiveInfo* MiniLives::getCurrentLiveInfo() const {
    return getLiveInfo(currentLiveType);
}

bool MiniLives::isLiveOccuring() const {
    return currentLiveType != LIVE_NONE;
}

void MiniLives::endLive() {
    currentLiveType = LIVE_NONE;
}

const LiveInfo* MiniLives::occurLive(int lastBoughtLive) {
    // A standing offer is kept, so repeated calls do not roll another live; running out of points
    // withdraws it.
    if (livePoint <= 0) {
        currentLiveType = LIVE_NONE;
    } else if (currentLiveType == LIVE_NONE) {
        currentLiveType = getIntRand(0, lastBoughtLive);
    }
    return getCurrentLiveInfo();
}

double MiniLives::getLivePercentageOfSuccess(int type) const {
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

bool MiniLives::isLivePercentageOfSuccessMax(int type) const {
    // Must agree with getLivePercentageOfSuccess, whose default case starts at the fourth failure.
    return getLiveFailureNum(type) > 3;
}

int MiniLives::getLiveFailureNum(int type) const {
    const int* const failures = rowAt(liveFailureNums, type);
    // A type outside the array counts as never failed and so gets a chance of 50 percent.
    return failures != nullptr ? *failures : 0;
}

int MiniLives::getMoneyOfLive(int type, int result) {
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
            // A failure still pays: a live with 30 on success gives 15 here and 150 for a great
            // success.
            return truncateToInt(moneyOnSuccess * FAILURE_MONEY_FACTOR);
    }
}

MiniLives::Run MiniLives::runCurrentLive() {
    Run run;
    if (!isLiveOccuring()) {
        return run;
    }
    consumeLivePoint(1);
    run.type = currentLiveType;
    // run.result starts as a failure, so a lost roll has nothing to set.
    if (getFRand(0, 100) < getLivePercentageOfSuccess(run.type)) {
        run.result = getFRand(0, 100) < GREAT_SUCCESS_PERCENTAGE ? LIVE_RESULT_GREAT_SUCCESS
                                                                 : LIVE_RESULT_SUCCESS;
    }
    // Comes after the rolls and before the count: the first run records no failure, and a great
    // success becomes a plain one.
    if (totalLiveExecNum == 0) {
        // The very first live always succeeds.
        run.result = LIVE_RESULT_SUCCESS;
    }
    if (run.result == LIVE_RESULT_FAILURE) {
        liveFailureNums[run.type] = saturatingAdd(liveFailureNums[run.type], 1);
    }
    totalLiveExecNum = saturatingAdd(totalLiveExecNum, 1);
    currentLiveType = LIVE_NONE;
    return run;
}

int MiniLives::getTotalLiveExecNum() const {
    return totalLiveExecNum;
}

void MiniLives::setLastLiveAdMoviePlayedTime(long time) {
    lastLiveAdMoviePlayedTime = time;
}

long MiniLives::getLastLiveAdMoviePlayedTime() const {
    return lastLiveAdMoviePlayedTime;
}
