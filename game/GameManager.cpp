#include "game/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "game/Clock.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"
#include "game/UnitNameWords.h"
#include "platform/Native.h"

namespace {

constexpr double OTA_APPEAR_INTERVAL_SECONDS = 10.0;
constexpr int OTAKU_LINE_SEATS_PER_MONTH = 8;
constexpr int START_TUTORIAL = 17;
constexpr double GREAT_SUCCESS_PERCENTAGE = 5.0;
constexpr float GREAT_SUCCESS_LOVE_FACTOR = 5.0f;
constexpr double GREAT_SUCCESS_MONEY_FACTOR = 5.0;
constexpr double FAILURE_MONEY_FACTOR = 0.5;
constexpr int CLEAR_BONUS_PERCENTAGE = 100;

// Looks a row up by index; no row outside the table.
template <typename Table>
const typename Table::value_type* rowAt(const Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        return nullptr;
    }
    return &table[index];
}

template <typename Flags>
bool flagAt(const Flags& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[index];
}

template <typename Flags>
void setFlagAt(Flags& flags, int index) {
    if (index >= 0 && index < static_cast<int>(flags.size())) {
        flags[index] = true;
    }
}

// Items of one kind are bought strictly in order: the first one at any time, every other one
// once the item before it is bought.
template <typename Flags>
bool isBuyableInOrder(const Flags& bought, int index) {
    if (index < 0 || index >= static_cast<int>(bought.size()) || bought[index]) {
        return false;
    }
    return index == 0 || bought[index - 1];
}

// The index before the first unbought item: -1 when the first is unbought.
template <typename Flags>
int highestBoughtInOrder(const Flags& bought) {
    const auto firstUnbought = std::find(bought.begin(), bought.end(), false);
    return static_cast<int>(firstUnbought - bought.begin()) - 1;
}

template <typename Flags>
bool allBought(const Flags& bought) {
    return std::all_of(bought.begin(), bought.end(), [](bool flag) { return flag; });
}

// The counter of a fan kind: entries 0..9 for ordinary kinds, 10..19 for rare kinds 20..29.
int tapCounterIndex(int kind) {
    if (kind >= 0 && kind < FAN_TYPE_COUNT) {
        return kind;
    }
    if (kind >= RARE_OTAKU_OFFSET && kind < RARE_OTAKU_OFFSET + FAN_TYPE_COUNT) {
        return kind - RARE_OTAKU_OFFSET + FAN_TYPE_COUNT;
    }
    return -1;
}

}  // namespace

GameManager* GameManager::getInstance() {
    static GameManager* const instance = new GameManager();
    return instance;
}

GameManager* getGameManager() {
    return GameManager::getInstance();
}

GameManager::GameManager() : delegate(nullptr) {
    resetToNewGame();
    // Until the load that always follows at start-up, no live is on offer and the fan timer
    // starts now.
    currentLiveType = LIVE_NONE;
    lastOtaAppearedTime = getNow();
}

void GameManager::setDelegate(GameManagerDelegate* observer) {
    delegate = observer;
}

void GameManager::unsetDelegate() {
    delegate = nullptr;
}

void GameManager::resetToNewGame() {
    saveDataVersion = 1;
    love = 0;
    month = MONTH_APRIL;
    fame = 0;
    money = NEW_GAME_MONEY;
    totalMoney = NEW_GAME_MONEY;
    livePoint = MAX_LIVE_POINT;
    lastLivePointRecoveredTime = getNow();
    currentLiveType = LIVE_GYMNASIUM;
    liveFailureNums.fill(0);
    totalLiveExecNum = 0;
    lastLiveAdMoviePlayedTime = 0;
    unitGenerationNum = 0;
    unitName = UNIT_DEFAULT_NAME;
    otakus.clear();
    lineOtakus.clear();
    lastOtaAppearedTime = 0;
    rareOtakuAppearPercentage = DEFAULT_RARE_OTAKU_APPEAR_PERCENTAGE;
    totalOtakuTapNum.fill(0);
    hasBoughtLiveType.fill(false);
    hasBoughtLiveType[LIVE_GYMNASIUM] = true;
    hasBoughtFanType.fill(false);
    hasBoughtFanType[FAN_BOY_STUDENT] = true;
    hasBoughtGoodsType.fill(false);
    hasBoughtRoomType.fill(false);
    tutorialHasShown.fill(false);
    hasReviewBonus = false;
    hasStoryShown.fill(false);
    checkCollectionItem.fill(false);
    feverNum = 0;
    isFeverReserving = false;
    newBadgeForCollection = true;
    drovekBannerShowCount = 0;
    otaAppearingEnabled = true;
    restartDialogIgnored = true;
}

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
    return level != nullptr ? level->needLove : INT_MAX;
}

int GameManager::getNeedLoveToNextMonth() const {
    return getNeedLoveToNextMonth(month);
}

int GameManager::getNeedRestLoveToNextMonth() const {
    return std::max(saturatingSub(getNeedLoveToNextMonth(), love), 0);
}

double GameManager::getLoveProgressRate(int forMonth) const {
    return static_cast<double>(love) / getNeedLoveToNextMonth(forMonth);
}

double GameManager::getLoveProgressRateInThisMonth() const {
    return getLoveProgressRate(month);
}

bool GameManager::isCurrentMonthFinishable() const {
    return getLevelInfo(month + 1) != nullptr;
}

bool GameManager::reachesNeedOfCurrentMonth() const {
    return isCurrentMonthFinishable() && love >= getNeedLoveToNextMonth();
}

bool GameManager::checkLoveLevelUp(int amount) const {
    return isCurrentMonthFinishable() && amount >= getNeedRestLoveToNextMonth();
}

int GameManager::addLove(int amount, bool* levelUp) {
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
    return rowAt(s_levelInfo, forMonth);
}

const LevelInfo* GameManager::getCurrentLevelInfo() const {
    return getLevelInfo(month);
}

bool GameManager::proceedNextMonth() {
    const int previousMonth = month;
    const int need = getNeedLoveToNextMonth(previousMonth);
    addFameWithExp(need);
    const int loveBefore = love;
    love = saturatingSub(love, need);
    if (love < 0) {
        Native_ErrorReport("love is minus", ". prevMonth=" + std::to_string(previousMonth) +
                                                ", love=" + std::to_string(loveBefore) + "->" +
                                                std::to_string(love));
        love = 0;
    }
    const LevelInfo* const level = getLevelInfo(previousMonth);
    addMoney(level != nullptr ? level->money : 0);
    lineOtakus.clear();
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
    return clampToInt(static_cast<std::int64_t>(month) + 13LL * unitGenerationNum - 1);
}

bool GameManager::isNowMonthAfterClear() const {
    return (month == MONTH_YEAR_OVER && fame < FAME_OF_TRUE_END) || month == MONTH_AFTER_YEAR_OVER;
}

bool GameManager::checkReachedTrueEnd() const {
    return fame >= FAME_OF_TRUE_END;
}

void GameManager::gameover() {
    unitGenerationNum = saturatingAdd(unitGenerationNum, 1);
    love = 0;
    month = MONTH_APRIL;
    lineOtakus.clear();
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
    fame = saturatingAdd(fame, exp / 10);
    return fame;
}

int GameManager::getRankFromFame(int forFame) const {
    for (const NicknameInfo& row : s_nicknameInfoList) {
        if (row.needFame > forFame) {
            return row.rank - 1;
        }
    }
    // One more rank for every full RANK_UP_THRESHOLD_OVER_LIMIT beyond the last row, a rank
    // starting just above each multiple.
    const int rest = forFame - s_nicknameInfoList.back().needFame;
    const int extraRanks =
        rest > RANK_UP_THRESHOLD_OVER_LIMIT ? (rest - 1) / RANK_UP_THRESHOLD_OVER_LIMIT : 0;
    return s_nicknameInfoList.back().rank + extraRanks;
}

int GameManager::getCurrentRank() const {
    return getRankFromFame(fame);
}

int GameManager::getFameOfNextRank() const {
    const int rank = getCurrentRank();
    if (rank >= NICKNAME_COUNT) {
        return -1;
    }
    return s_nicknameInfoList[rank].needFame;
}

const NicknameInfo* GameManager::getNicknameInfo(int nickname) const {
    return rowAt(s_nicknameInfoList, nickname);
}

const NicknameInfo* GameManager::getNicknameInfoByRank(int rank) const {
    return rowAt(s_nicknameInfoList, std::clamp(rank, 1, NICKNAME_COUNT) - 1);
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
    return getCurrentNicknameType() >= nickname;
}

int GameManager::getNeedFameOfNickname(int nickname) const {
    const NicknameInfo* const row = getNicknameInfo(nickname);
    return row != nullptr ? row->needFame : -1;
}

int GameManager::getUnlockedNicknameCount() const {
    return std::min(getCurrentRank(), NICKNAME_COUNT);
}

double GameManager::getNicknameCompleteRate() const {
    return getUnlockedNicknameCount() / static_cast<double>(NICKNAME_COUNT);
}

int GameManager::getNeedFameForJacketType(int jacket) const {
    const int* const unlockFame = rowAt(s_jacketUnlockFame, jacket);
    return unlockFame != nullptr ? *unlockFame : -1;
}

bool GameManager::isUnlockedJacket(int jacket) const {
    const int* const unlockFame = rowAt(s_jacketUnlockFame, jacket);
    return unlockFame != nullptr && fame >= *unlockFame;
}

int GameManager::getCurrentJacketType() const {
    for (int jacket = JACKET_COUNT - 1; jacket > 0; --jacket) {
        if (isUnlockedJacket(jacket)) {
            return jacket;
        }
    }
    return 0;
}

// Money.

int GameManager::getMoney() const {
    return money;
}

int GameManager::getTotalMoney() const {
    return totalMoney;
}

int GameManager::addMoney(int amount) {
    money = saturatingAdd(money, amount);
    totalMoney = saturatingAdd(totalMoney, amount);
    return money;
}

int GameManager::subMoney(int amount) {
    money = saturatingSub(money, amount);
    return money;
}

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
    return rowAt(s_liveInfoList, type);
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
        currentLiveType = getIntRand(0, getMaxBoughtLiveType());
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
    addLove(loveOfLive);
    if (gainedLove != nullptr) {
        *gainedLove = loveOfLive;
    }
    const int moneyOfLive = getMoneyOfLive(type, result);
    addMoney(moneyOfLive);
    if (gainedMoney != nullptr) {
        *gainedMoney = moneyOfLive;
    }
    if (result == LIVE_RESULT_FAILURE) {
        liveFailureNums[type] = saturatingAdd(liveFailureNums[type], 1);
    }
    totalLiveExecNum = saturatingAdd(totalLiveExecNum, 1);
    if (levelUp != nullptr) {
        *levelUp = reachesNeedOfCurrentMonth();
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

// Buying lives.

bool GameManager::isLiveBoughtState(int type) const {
    return flagAt(hasBoughtLiveType, type);
}

bool GameManager::isLiveBuyableState(int type) const {
    return isBuyableInOrder(hasBoughtLiveType, type);
}

bool GameManager::isLiveUnbuyableState(int type) const {
    return !isLiveBuyableState(type);
}

bool GameManager::canBuyLiveNow(int type) const {
    return isLiveBuyableState(type) && money >= getLiveInfo(type)->price;
}

bool GameManager::buyLive(int type) {
    if (canBuyLiveNow(type)) {
        subMoney(getLiveInfo(type)->price);
        hasBoughtLiveType[type] = true;
    }
    return isLiveBoughtState(type);
}

bool GameManager::hasAllLiveBought() const {
    return allBought(hasBoughtLiveType);
}

int GameManager::getMaxBoughtLiveType() const {
    return highestBoughtInOrder(hasBoughtLiveType);
}

// Buying fan kinds.

const FanInfo* GameManager::getFanInfo(int type) const {
    return rowAt(s_otakuInfoList, type);
}

bool GameManager::isFanBoughtState(int type) const {
    return flagAt(hasBoughtFanType, type);
}

bool GameManager::isFanBuyableState(int type) const {
    return isBuyableInOrder(hasBoughtFanType, type);
}

bool GameManager::isFanUnbuyableState(int type) const {
    return !isFanBuyableState(type);
}

bool GameManager::canBuyFanNow(int type) const {
    return isFanBuyableState(type) && money >= getFanInfo(type)->price;
}

bool GameManager::buyFan(int type) {
    if (canBuyFanNow(type)) {
        subMoney(getFanInfo(type)->price);
        hasBoughtFanType[type] = true;
    }
    return isFanBoughtState(type);
}

bool GameManager::hasAllFanBought() const {
    return allBought(hasBoughtFanType);
}

int GameManager::getMaxBoughtFanType() const {
    return highestBoughtInOrder(hasBoughtFanType);
}

// Buying goods.

const GoodsInfo* GameManager::getGoodsInfo(int type) const {
    return rowAt(s_goodsInfoList, type);
}

bool GameManager::isGoodsBoughtState(int type) const {
    return flagAt(hasBoughtGoodsType, type);
}

bool GameManager::isGoodsBuyableState(int type) const {
    return isBuyableInOrder(hasBoughtGoodsType, type);
}

bool GameManager::isGoodsUnbuyableState(int type) const {
    return !isGoodsBuyableState(type);
}

bool GameManager::canBuyGoodsNow(int type) const {
    return isGoodsBuyableState(type) && money >= getGoodsInfo(type)->price;
}

bool GameManager::buyGoods(int type) {
    if (canBuyGoodsNow(type)) {
        subMoney(getGoodsInfo(type)->price);
        hasBoughtGoodsType[type] = true;
    }
    return isGoodsBoughtState(type);
}

bool GameManager::hasAllGoodsBought() const {
    return allBought(hasBoughtGoodsType);
}

int GameManager::getMaxBoughtGoodsType() const {
    return highestBoughtInOrder(hasBoughtGoodsType);
}

// Buying room extensions; they are numbered from 1, their flags from 0.

const RoomInfo* GameManager::getRoomInfo(int extension) const {
    return rowAt(s_roomInfoList, extension - 1);
}

bool GameManager::isRoomBoughtState(int extension) const {
    return flagAt(hasBoughtRoomType, extension - 1);
}

bool GameManager::isRoomBuyableState(int extension) const {
    return isBuyableInOrder(hasBoughtRoomType, extension - 1);
}

bool GameManager::isRoomUnbuyableState(int extension) const {
    return !isRoomBuyableState(extension);
}

bool GameManager::canBuyRoomNow(int extension) const {
    return isRoomBuyableState(extension) && money >= getRoomInfo(extension)->price;
}

bool GameManager::buyRoom(int extension) {
    if (canBuyRoomNow(extension)) {
        subMoney(getRoomInfo(extension)->price);
        hasBoughtRoomType[extension - 1] = true;
    }
    return isRoomBoughtState(extension);
}

bool GameManager::hasAllRoomBought() const {
    return allBought(hasBoughtRoomType);
}

int GameManager::getMaxBoughtRoomExtensionCount() const {
    return highestBoughtInOrder(hasBoughtRoomType) + 1;
}

int GameManager::getMaxOtaNum() const {
    const RoomInfo* const room = getRoomInfo(getMaxBoughtRoomExtensionCount());
    return room != nullptr ? room->corridorCapacity : DEFAULT_CORRIDOR_CAPACITY;
}

// Love bonuses.

int GameManager::getLoveBonusPercentageOfGoods() const {
    int bonus = 0;
    for (const GoodsInfo& goods : s_goodsInfoList) {
        if (hasBoughtGoodsType[goods.type]) {
            bonus += goods.loveBonusPercentage;
        }
    }
    return bonus;
}

int GameManager::getLoveBonusPercentageOfClear() const {
    return clampToInt(static_cast<std::int64_t>(unitGenerationNum) * CLEAR_BONUS_PERCENTAGE);
}

int GameManager::getLoveBonusPercentage() const {
    return saturatingAdd(getLoveBonusPercentageOfGoods(), getLoveBonusPercentageOfClear());
}

int GameManager::getLoveOfOtakuWithBonus(int kind) const {
    const FanInfo* const fan = getFanInfo(getNormalOtakuType(kind));
    if (fan == nullptr || tapCounterIndex(kind) < 0) {
        return 0;
    }
    const std::int64_t base =
        isRareOtaku(kind) ? static_cast<std::int64_t>(RARE_OTAKU_LOVE_MULTIPLIER) * fan->lovePerTap
                          : fan->lovePerTap;
    return clampToInt(base * (static_cast<std::int64_t>(getLoveBonusPercentage()) + 100) / 100);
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
    do {
        const int first = getIntRand(0, getUnitNameAPatternCount() - 1);
        const int middle = getIntRand(0, getUnitNameBPatternCount() - 1);
        const int last = getIntRand(0, getUnitNameCPatternCount() - 1);
        unitName = getUnitNameWithIndex(first, middle, last);
    } while (unitName.size() > static_cast<std::size_t>(MAX_UNIT_NAME_BYTES));
    return unitName;
}

// Stories, tutorials, collection, review bonus and fevers.

void GameManager::setStoryShown(int story) {
    setFlagAt(hasStoryShown, story);
}

bool GameManager::isStoryShown(int story) const {
    return flagAt(hasStoryShown, story);
}

bool GameManager::hasTutorialShown(int tutorial) const {
    return flagAt(tutorialHasShown, tutorial);
}

void GameManager::tutorialEnded(int tutorial) {
    setFlagAt(tutorialHasShown, tutorial);
}

bool GameManager::hasStartTutorialEnded() const {
    return hasTutorialShown(START_TUTORIAL);
}

bool GameManager::getCheckedCollectionItem(int item) const {
    return flagAt(checkCollectionItem, item);
}

void GameManager::setCheckedCollectionItem(int item) {
    setFlagAt(checkCollectionItem, item);
}

bool GameManager::hasReviewBonusPresented() const {
    return hasReviewBonus;
}

void GameManager::addFeverNum() {
    feverNum = saturatingAdd(feverNum, 1);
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
    if (getAppearingOtaNum() >= getMaxOtaNum()) {
        // The timer does not run while the corridor is full.
        lastOtaAppearedTime = now;
    }
    recoverLivePointsOnTime(now);
}

// Fan kinds.

bool GameManager::isRareOtaku(int kind) const {
    return kind >= RARE_OTAKU_OFFSET;
}

bool GameManager::isNormalOtaku(int kind) const {
    return kind < RARE_OTAKU_OFFSET;
}

int GameManager::getNormalOtakuType(int kind) const {
    return isRareOtaku(kind) ? kind - RARE_OTAKU_OFFSET : kind;
}

int GameManager::getRareOtakuType(int type) const {
    return isNormalOtaku(type) ? type + RARE_OTAKU_OFFSET : type;
}

bool GameManager::canAppearRareOtaku(int kind) const {
    return isFanBoughtState(getNormalOtakuType(kind));
}

double GameManager::getRareAppearPercentage(int kind) const {
    return hasStartTutorialEnded() && canAppearRareOtaku(kind) ? rareOtakuAppearPercentage : 0.0;
}

// The corridor.

int GameManager::getAppearingOtaNum() const {
    return static_cast<int>(otakus.size());
}

int GameManager::getAppearingOtakuType(int index) const {
    return index >= 0 && index < getAppearingOtaNum() ? otakus[index] : -1;
}

bool GameManager::isRareOtakuAppearing() const {
    return std::any_of(otakus.begin(), otakus.end(),
                       [this](int kind) { return isRareOtaku(kind); });
}

double GameManager::getOtaAppearInterval() const {
    return OTA_APPEAR_INTERVAL_SECONDS;
}

long GameManager::getLastOtaAppearedTime() const {
    return lastOtaAppearedTime;
}

bool GameManager::canAppearOta() const {
    if (getAppearingOtaNum() >= getMaxOtaNum()) {
        return false;
    }
    return static_cast<double>(getNow()) >
           static_cast<double>(lastOtaAppearedTime) + getOtaAppearInterval();
}

int GameManager::appearOneOta(bool force) {
    // The kind comes from the system's 48-bit generator, which the game never seeds; every other
    // chance comes from the Mersenne Twister.
    int kind = static_cast<int>(lrand48() % (getMaxBoughtFanType() + 1));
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
    if (!force && (!otaAppearingEnabled || lastOtaAppearedTime >= startTime)) {
        return -1;
    }
    // The time base moves on by one interval per fan, capped at now, so that after a long absence
    // one fan appears per frame until the corridor is full.
    const long nextTimeBase =
        static_cast<long>(static_cast<double>(lastOtaAppearedTime) + getOtaAppearInterval());
    lastOtaAppearedTime = std::min(nextTimeBase, getNow());
    otakus.push_back(kind);
    if (getAppearingOtaNum() >= getMaxOtaNum()) {
        lastOtaAppearedTime = startTime;
    }
    if (delegate != nullptr) {
        delegate->otakuAppearedCallback(this, kind);
    }
    return kind;
}

void GameManager::pauseOtaAppearing() {
    otaAppearingEnabled = false;
}

void GameManager::resumeOtaAppearing() {
    otaAppearingEnabled = true;
}

void GameManager::clearOtaku() {
    otakus.clear();
    lastOtaAppearedTime = getNow();
}

int GameManager::deleteOneOta(int kind) {
    const auto found = std::find(otakus.begin(), otakus.end(), kind);
    if (found == otakus.end()) {
        return 1;
    }
    otakus.erase(found);
    return 0;
}

int GameManager::disappearOneOta(int kind, bool* levelUp, bool* lineOverflow) {
    if (deleteOneOta(kind) != 0) {
        return 1;
    }
    addLove(getLoveOfOtakuWithBonus(kind), levelUp);
    addOtakuToLine(kind, lineOverflow);
    addTotalOtakuTapNum(kind);
    return 0;
}

// The waiting line.

int GameManager::getOtakuLineSizeMax(int forMonth) const {
    return OTAKU_LINE_SEATS_PER_MONTH * (std::clamp(forMonth, 0, MONTHS_PER_YEAR - 1) + 1);
}

int GameManager::getOtakuLineSize() const {
    return static_cast<int>(lineOtakus.size());
}

int GameManager::getOtakuAtLinePos(int index) const {
    return index >= 0 && index < getOtakuLineSize() ? lineOtakus[index] : -1;
}

void GameManager::addOtakuToLine(int kind, bool* overflow) {
    const bool full = getOtakuLineSize() >= getOtakuLineSizeMax(month);
    if (full) {
        lineOtakus.erase(lineOtakus.begin());
    }
    if (overflow != nullptr) {
        *overflow = full;
    }
    lineOtakus.push_back(kind);
}

void GameManager::fullfillOtakuLine() {
    while (getOtakuLineSize() < getOtakuLineSizeMax(month)) {
        int kind = getIntRand(0, 19);
        if (kind >= FAN_TYPE_COUNT) {
            kind += FAN_TYPE_COUNT;
        }
        const bool seatable = isRareOtaku(kind) ? isRareOtakuOpen(kind) : isFanBoughtState(kind);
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
