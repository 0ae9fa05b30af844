/*
 * Turns the model's shop into a short list of offers and carries out the purchase of one of them.
 * A purchase changes what the model answers, so a list from getOffers is out of date after a
 * successful buy and has to be fetched again. An item's index means the same in both directions.
 */
#include "tools/sim/Shop.h"

#include "game/GameManager.h"

namespace sim {

namespace {

// The screen's first-run rule: it refuses every row but this fan kind until it is bought.
constexpr FanType FIRST_FAN_TO_BUY = FAN_GIRL_STUDENT;

}  // namespace

Shop::Shop(GameManager& game) : game_(game) {}

std::vector<ShopItem> Shop::getOffers() const {
    std::vector<ShopItem> offers;
    if (!game_.getShop().isBought(SHOP_FAN, FIRST_FAN_TO_BUY)) {
        offers.push_back(
            {ShopItemKind::Fan, FIRST_FAN_TO_BUY, game_.getFanInfo(FIRST_FAN_TO_BUY)->price});
        return offers;
    }
    // The scan stops at the lowest index the model calls buyable, so a chain adds at most one
    // offer, and none when nothing in it is buyable.
    for (int live = 0; live < LIVE_TYPE_COUNT; ++live) {
        if (game_.getShop().isBuyable(SHOP_LIVE, LiveType(live))) {
            offers.push_back(
                {ShopItemKind::Live, live, game_.lives().getLiveInfo(LiveType(live))->price});
            break;
        }
    }
    for (int fan = 0; fan < FAN_TYPE_COUNT; ++fan) {
        if (game_.getShop().isBuyable(SHOP_FAN, FanType(fan))) {
            offers.push_back({ShopItemKind::Fan, fan, game_.getFanInfo(FanType(fan))->price});
            break;
        }
    }
    for (int goods = 0; goods < GOODS_TYPE_COUNT; ++goods) {
        if (game_.getShop().isBuyable(SHOP_GOODS, GoodsType(goods))) {
            offers.push_back(
                {ShopItemKind::Goods, goods, game_.getGoodsInfo(GoodsType(goods))->price});
            break;
        }
    }
    // Extensions count from 1, so the last one equals the count and the number goes to the model
    // as it is.
    for (int extension = 1; extension <= ROOM_EXTENSION_COUNT; ++extension) {
        if (game_.getShop().isBuyable(SHOP_ROOM, extension)) {
            offers.push_back({ShopItemKind::Room, extension, game_.getRoomInfo(extension)->price});
            break;
        }
    }
    return offers;
}

// In each case canBuyNow goes first; when it refuses, the buying call is not made.
bool Shop::buy(const ShopItem& item) {
    switch (item.kind) {
        case ShopItemKind::Live:
            return game_.canBuyNow(SHOP_LIVE, LiveType(item.index)) &&
                   game_.buyLive(LiveType(item.index));
        case ShopItemKind::Fan:
            // Both tests come before the new fan is let in, so a refused purchase leaves the
            // corridor alone.
            if (!game_.canBuyNow(SHOP_FAN, FanType(item.index)) ||
                !game_.buyFan(FanType(item.index))) {
                return false;
            }
            // The screen lets one fan of the new kind in at once.
            game_.appearOneOtaWithType(item.index, true);
            return true;
        case ShopItemKind::Goods:
            return game_.canBuyNow(SHOP_GOODS, GoodsType(item.index)) &&
                   game_.buyGoods(GoodsType(item.index));
        case ShopItemKind::Room:
            return game_.canBuyNow(SHOP_ROOM, item.index) && game_.buyRoom(item.index);
    }
    return false;
}

}  // namespace sim
