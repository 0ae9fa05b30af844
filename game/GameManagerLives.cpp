/*
 * Recovers live points and turns a run of the live on offer into love and money. Timed recovery
 * and rewards share recoverLivePoint(), so the observer hears of both. A run first fixes its type
 * and result, from which love with the bonus and then money are worked out and booked.
 */
#include "game/GameManager.h"

#include "game/SaturatingMath.h"

namespace {

constexpr float GREAT_SUCCESS_LOVE_FACTOR = 5.0f;

}  // namespace

int GameManager::recoverLivePoint(int n, bool keepTime) {
    // With full points nothing changes and the observer is not told.
    if (lives_.getLivePoint() >= MAX_LIVE_POINT) {
        return lives_.getLivePoint();
    }
    lives_.recoverLivePoint(n, keepTime);
    if (delegate != nullptr) {
        delegate->livePointRecoveredCallback(this);
    }
    return lives_.getLivePoint();
}

void GameManager::recoverLivePointsOnTime(long now) {
    // One tick gives back at most one point, however long the wait was.
    if (lives_.isLivePointDue(now)) {
        recoverLivePoint(1, false);
    }
}

const LiveInfo* GameManager::occurLive() {
    return lives_.occurLive(shop.getMaxBought(SHOP_LIVE));
}

int GameManager::getLoveOfLiveWithBonus(int type, int result) const {
    const LiveInfo* const live = MiniLives::getLiveInfo(type);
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
    // The base is cut to a whole number before the bonus and the product again after it. A great
    // success with 100 love on success and a 50 % bonus gives 500, then 750.
    return truncateToInt(static_cast<float>(truncateToInt(base)) * rate);
}

LiveResult GameManager::execCurrentLive(bool* levelUp, int* gainedLove, int* gainedMoney) {
    // Returns before the output pointers are written, so callers must set their own starting
    // values.
    if (!lives_.isLiveOccuring()) {
        return LIVE_RESULT_FAILURE;
    }
    const MiniLives::Run run = lives_.runCurrentLive();
    const int loveOfLive = getLoveOfLiveWithBonus(run.type, run.result);
    calendar_.addLove(loveOfLive);
    if (gainedLove != nullptr) {
        *gainedLove = loveOfLive;
    }
    const int moneyOfLive = MiniLives::getMoneyOfLive(run.type, run.result);
    wallet_.addMoney(moneyOfLive);
    if (gainedMoney != nullptr) {
        *gainedMoney = moneyOfLive;
    }
    // Asked after the love has been added, so this run's share counts towards the need.
    if (levelUp != nullptr) {
        *levelUp = calendar_.reachesNeedOfCurrentMonth();
    }
    return run.result;
}
