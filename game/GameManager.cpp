/*
 * Builds and resets the whole state, closes months and school years, makes unit names and runs the
 * tick. The parts keep their own rules, and the methods here join them: a closed month moves the
 * calendar first, then pays fame and money and empties the waiting line. update() lets a fan
 * appear, holds the fan timer while the corridor is full and then recovers live points, using one
 * reading of the clock for the last two.
 */
#include "game/GameManager.h"

#include "game/Clock.h"
#include "game/GameManagerRules.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"
#include "game/UnitNameWords.h"

GameManager::GameManager() : delegate(nullptr) {
    // The reset has to come first: it sets the fan timer to 0 and turns the album's news on, and
    // the lines below replace both. It leaves the observer alone, which is why the initializer
    // sets that.
    resetToNewGame();
    lives_.endLive();
    lastOtaAppearedTime = getNow();
    newBadgeForCollection = false;
}

void GameManager::setDelegate(GameManagerDelegate* observer) {
    delegate = observer;
}

void GameManager::unsetDelegate(const GameManagerDelegate* observer) {
    // An observer that leaves after another has taken its place must not detach the new one.
    if (delegate == observer) {
        delegate = nullptr;
    }
}

void GameManager::resetToNewGame() {
    saveDataVersion = 1;
    calendar_ = SchoolCalendar();
    fame_ = Fame();
    wallet_ = Wallet();
    lives_ = MiniLives();
    unitName = UNIT_DEFAULT_NAME;
    crowd_.clearCorridor();
    crowd_.clearLine();
    lastOtaAppearedTime = 0;
    rareOtakuAppearPercentage = DEFAULT_RARE_OTAKU_APPEAR_PERCENTAGE;
    totalOtakuTapNum.fill(0);
    shop = ShopChains();
    hasReviewBonus = false;
    feverNum = 0;
    feverReserving = false;
    newBadgeForCollection = true;
    drovekBannerShowCount = 0;
    progress_ = ProgressFlags();
    otaAppearingEnabled = true;
    restartDialogIgnored = true;
}

// Months.

bool GameManager::proceedNextMonth() {
    // Need and reward are read before the calendar moves, since afterwards they would be those of
    // the new month.
    const int need = calendar_.getNeedLoveToNextMonth();
    const LevelInfo* const level = calendar_.getCurrentLevelInfo();
    if (!calendar_.proceedNextMonth()) {
        return false;
    }
    // A tenth of the need becomes fame: a need of 1000 adds 100.
    fame_.addFameWithExp(need);
    wallet_.addMoney(level != nullptr ? level->money : 0);
    crowd_.clearLine();
    return true;
}

bool GameManager::isNowMonthAfterClear() const {
    const int month = calendar_.getCurrentMonth();
    return (month == MONTH_YEAR_OVER && !fame_.checkReachedTrueEnd()) ||
           month == MONTH_AFTER_YEAR_OVER;
}

void GameManager::gameover() {
    calendar_.startNextGeneration();
    crowd_.clearLine();
    // The fan timer restarts with the new year, so time spent before the restart does not count
    // towards the next fan.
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

// Unit name.

std::string GameManager::getUnitName() const {
    return unitName;
}

std::string GameManager::initUnitName() {
    unitName = UNIT_DEFAULT_NAME;
    return unitName;
}

std::string GameManager::changeUnitNameRandomly() {
    // Draws again until the name fits. The limit counts bytes, not characters, and the loop ends
    // only if some combination of the words is short enough.
    do {
        const int first = getIntRand(0, getUnitNameAPatternCount() - 1);
        const int middle = getIntRand(0, getUnitNameBPatternCount() - 1);
        const int last = getIntRand(0, getUnitNameCPatternCount() - 1);
        unitName = getUnitNameWithIndex(first, middle, last);
    } while (unitName.size() > static_cast<std::size_t>(MAX_UNIT_NAME_BYTES));
    return unitName;
}

// Review bonus, fevers and the sibling banner.

bool GameManager::hasReviewBonusPresented() const {
    return hasReviewBonus;
}

void GameManager::addFeverNum() {
    feverNum = saturatingAdd(feverNum, 1);
}

void GameManager::countDrovekBannerShown() {
    drovekBannerShowCount = saturatingAdd(drovekBannerShowCount, 1);
}

int GameManager::getFeverNum() const {
    return feverNum;
}

// Life cycle.

void GameManager::onEnterBackground() {
    if (delegate != nullptr) {
        delegate->onEnterBackgroundCallback(this);
    }
}

void GameManager::onEnterForeground() {
    if (delegate != nullptr) {
        delegate->onEnterForegroundCallback(this);
    }
}

void GameManager::update(float) {
    const long now = getNow();
    if (canAppearOta()) {
        appearOneOta(false);
    }
    // Checked after the appearance, so the fan that takes the last place already moves the timer
    // in the same tick.
    if (crowd_.getAppearingOtaNum() >= getMaxOtaNum()) {
        // The timer does not run while the corridor is full.
        lastOtaAppearedTime = now;
    }
    recoverLivePointsOnTime(now);
}
