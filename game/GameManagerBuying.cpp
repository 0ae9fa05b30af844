/*
 * Sells the shop's items and adds up the love bonuses that purchases and finished years bring. The
 * shop decides whether an item is open for sale and the wallet whether the money suffices; buy()
 * needs both before it changes either.
 */
#include "game/GameManager.h"

#include <cstdint>

#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/SaturatingMath.h"

namespace {

constexpr int CLEAR_BONUS_PERCENTAGE = 100;

}  // namespace

using game_manager_rules::rowAt;

const FanInfo* GameManager::getFanInfo(int type) const {
    return rowAt(getGameTables().fans, type);
}

const GoodsInfo* GameManager::getGoodsInfo(int type) const {
    return rowAt(getGameTables().goods, type);
}

// Room extensions are numbered from 1.
const RoomInfo* GameManager::getRoomInfo(int extension) const {
    // Extension 1 reads row 0.
    return rowAt(getGameTables().rooms, extension - 1);
}

bool GameManager::canBuyNow(ShopChain chain, int item) const {
    return shop.isBuyable(chain, item) && wallet_.canAfford(ShopChains::getPrice(chain, item));
}

bool GameManager::buy(ShopChain chain, int item) {
    // The result tells whether the item is owned, not whether this call sold it: a refused
    // purchase of an owned item also returns true.
    if (canBuyNow(chain, item)) {
        wallet_.subMoney(ShopChains::getPrice(chain, item));
        shop.markBought(chain, item);
    }
    return shop.isBought(chain, item);
}

int GameManager::getMaxOtaNum() const {
    const RoomInfo* const room = getRoomInfo(shop.getMaxBought(SHOP_ROOM));
    return room != nullptr ? room->corridorCapacity : DEFAULT_CORRIDOR_CAPACITY;
}

// Love bonuses.

int GameManager::getLoveBonusPercentageOfGoods() const {
    int bonus = 0;
    for (const GoodsInfo& goods : getGameTables().goods) {
        if (shop.isBought(SHOP_GOODS, goods.type)) {
            bonus += goods.loveBonusPercentage;
        }
    }
    return bonus;
}

int GameManager::getLoveBonusPercentageOfClear() const {
    // Multiplied in 64 bits and then limited to int: 3 generations give 300 %, while 21474837
    // would already pass the int limit.
    return clampToInt(static_cast<std::int64_t>(calendar_.getUnitGenerationNum()) *
                      CLEAR_BONUS_PERCENTAGE);
}

int GameManager::getLoveBonusPercentage() const {
    // The two bonuses are added, not multiplied: 30 % from goods and 100 % from one finished year
    // give 130 %.
    return saturatingAdd(getLoveBonusPercentageOfGoods(), getLoveBonusPercentageOfClear());
}
