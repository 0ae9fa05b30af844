#pragma once

// The four chains the shop sells, as one table of kinds: live venues, fan kinds, goods and room
// extensions. Each chain's items are bought strictly in order (the first one at any time, every
// other one once the item before it is bought); each item has a price and an effect from the
// game's tables, and a bought state kept here.
//
// Items are numbered as the game names them: LiveType, FanType and GoodsType from 0, room
// extensions from 1 to 12. Items outside their chain are never bought nor buyable and have no
// price or effect.

#include <array>

#include "game/GameEnums.h"

enum ShopChain : int {
    SHOP_LIVE = 0,
    SHOP_FAN = 1,
    SHOP_GOODS = 2,
    SHOP_ROOM = 3,
};
inline constexpr int SHOP_CHAIN_COUNT = 4;

class ShopChains {
  public:
    // The shop of a new game: the first live and the first fan kind are bought.
    ShopChains();

    // The first and the last item number of the chain.
    static int getFirstItem(ShopChain chain);
    static int getLastItem(ShopChain chain);
    static bool isInChain(ShopChain chain, int item);
    // The price of the item; 0 outside the chain.
    static int getPrice(ShopChain chain, int item);
    // What the item gives: the love of a successful live, the love of a fan's tap, the goods'
    // love bonus in percent, the corridor's capacity; 0 outside the chain.
    static int getEffect(ShopChain chain, int item);

    bool isBought(ShopChain chain, int item) const;
    bool isBuyable(ShopChain chain, int item) const;
    bool isUnbuyable(ShopChain chain, int item) const { return !isBuyable(chain, item); }
    bool hasAllBought(ShopChain chain) const;
    // The item before the first unbought one: getFirstItem(chain) - 1 when none is bought.
    int getMaxBought(ShopChain chain) const;
    // Marks a buyable item bought; false, changing nothing, for any other.
    bool markBought(ShopChain chain, int item);

  private:
    // The save table reads and writes the flags under their own names.
    friend struct SavedFieldAccess;

    // The bought flag of the item, for a const or a mutable shop; none outside the chain.
    template <typename Shop>
    static auto* flagIn(Shop& shop, ShopChain chain, int item);

    // The bought states as the save keeps them, entry 0 for the chain's first item.
    std::array<bool, LIVE_TYPE_COUNT> hasBoughtLiveType{};
    std::array<bool, FAN_TYPE_COUNT> hasBoughtFanType{};
    std::array<bool, GOODS_TYPE_COUNT> hasBoughtGoodsType{};
    std::array<bool, ROOM_EXTENSION_COUNT> hasBoughtRoomType{};
};
