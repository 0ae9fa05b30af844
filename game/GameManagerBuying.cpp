#include "game/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/SaturatingMath.h"

namespace {

constexpr int CLEAR_BONUS_PERCENTAGE = 100;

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

}  // namespace

using game_manager_rules::flagAt;
using game_manager_rules::rowAt;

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
    return rowAt(getGameTables().fans, type);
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
    return rowAt(getGameTables().goods, type);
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
    return rowAt(getGameTables().rooms, extension - 1);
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
    for (const GoodsInfo& goods : getGameTables().goods) {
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
