/*
 * Answers the shop's questions about price, effect and bought state for all four chains through
 * one path. A chain and an item number are first turned into an index by indexOf(), which is -1
 * for anything outside the chain. The static queries use that index to read the game tables
 * through the chain's row in s_chainKinds, while the bought state goes through flagIn() to the
 * array the save keeps. Buying relies on the flags being set in order, since getMaxBought() stops
 * at the first gap.
 */
#include "game/ShopChains.h"

#include "game/GameTablesView.h"

namespace {

// One row per chain: where its item numbers start, and each item's price and effect.
struct ChainKinds {
    int firstItem;
    int count;
    // Given the 0-based index, not the item number; the game tables are read at each call, so no
    // price or effect is copied here.
    int (*priceAt)(int index);
    int (*effectAt)(int index);
};

// Indexed by the value of ShopChain, so the rows must stay in the order of that enum. Room
// extensions start at 1: item 1 has index 0 and item 12 has index 11.
constexpr std::array<ChainKinds, SHOP_CHAIN_COUNT> s_chainKinds{{
    {LIVE_GYMNASIUM, LIVE_TYPE_COUNT, [](int i) { return getGameTables().lives[i].price; },
     [](int i) { return getGameTables().lives[i].loveOnSuccess; }},
    {FAN_BOY_STUDENT, FAN_TYPE_COUNT, [](int i) { return getGameTables().fans[i].price; },
     [](int i) { return getGameTables().fans[i].lovePerTap; }},
    {GOODS_POSTCARD, GOODS_TYPE_COUNT, [](int i) { return getGameTables().goods[i].price; },
     [](int i) { return getGameTables().goods[i].loveBonusPercentage; }},
    {1, ROOM_EXTENSION_COUNT, [](int i) { return getGameTables().rooms[i].price; },
     [](int i) { return getGameTables().rooms[i].corridorCapacity; }},
}};

const ChainKinds* kindsOf(ShopChain chain) {
    return chain >= 0 && chain < SHOP_CHAIN_COUNT ? &s_chainKinds[chain] : nullptr;
}

// The item's index in its chain; -1 outside it.
int indexOf(ShopChain chain, int item) {
    const ChainKinds* const kinds = kindsOf(chain);
    if (kinds == nullptr || item < kinds->firstItem || item >= kinds->firstItem + kinds->count) {
        return -1;
    }
    return item - kinds->firstItem;
}

}  // namespace

// Shop is deduced as const or not, so isBought() gets a pointer to a const flag and markBought()
// one it can write through.
template <typename Shop>
auto* ShopChains::flagIn(Shop& shop, ShopChain chain, int item) {
    const int index = indexOf(chain, item);
    decltype(&shop.hasBoughtLiveType[0]) flag = nullptr;
    // An item outside its chain switches on SHOP_CHAIN_COUNT, which matches no case, so the flag
    // stays null and no array is indexed with -1.
    switch (index >= 0 ? chain : SHOP_CHAIN_COUNT) {
        case SHOP_LIVE:
            flag = &shop.hasBoughtLiveType[index];
            break;
        case SHOP_FAN:
            flag = &shop.hasBoughtFanType[index];
            break;
        case SHOP_GOODS:
            flag = &shop.hasBoughtGoodsType[index];
            break;
        case SHOP_ROOM:
            flag = &shop.hasBoughtRoomType[index];
            break;
    }
    return flag;
}

ShopChains::ShopChains() {
    hasBoughtLiveType[LIVE_GYMNASIUM] = true;
    hasBoughtFanType[FAN_BOY_STUDENT] = true;
}

int ShopChains::getFirstItem(ShopChain chain) {
    const ChainKinds* const kinds = kindsOf(chain);
    return kinds != nullptr ? kinds->firstItem : 0;
}

// An unknown chain gives -1 here and 0 as its first item, which makes an empty range.
int ShopChains::getLastItem(ShopChain chain) {
    const ChainKinds* const kinds = kindsOf(chain);
    return kinds != nullptr ? kinds->firstItem + kinds->count - 1 : -1;
}

bool ShopChains::isInChain(ShopChain chain, int item) {
    return indexOf(chain, item) >= 0;
}

int ShopChains::getPrice(ShopChain chain, int item) {
    const int index = indexOf(chain, item);
    return index >= 0 ? kindsOf(chain)->priceAt(index) : 0;
}

int ShopChains::getEffect(ShopChain chain, int item) {
    const int index = indexOf(chain, item);
    return index >= 0 ? kindsOf(chain)->effectAt(index) : 0;
}

bool ShopChains::isBought(ShopChain chain, int item) const {
    const bool* const flag = flagIn(*this, chain, item);
    return flag != nullptr && *flag;
}

bool ShopChains::isBuyable(ShopChain chain, int item) const {
    if (flagIn(*this, chain, item) == nullptr || isBought(chain, item)) {
        return false;
    }
    // The first item has no predecessor to ask about; room extension 5, for example, needs
    // extension 4.
    return item == getFirstItem(chain) || isBought(chain, item - 1);
}

bool ShopChains::hasAllBought(ShopChain chain) const {
    return getMaxBought(chain) == getLastItem(chain);
}

int ShopChains::getMaxBought(ShopChain chain) const {
    int item = getFirstItem(chain);
    // Ends at the last item at the latest, because isBought() is false for the number after it.
    while (isBought(chain, item)) {
        ++item;
    }
    return item - 1;
}

bool ShopChains::markBought(ShopChain chain, int item) {
    // Being buyable implies that the item has a flag, so the pointer written through below is not
    // null.
    if (!isBuyable(chain, item)) {
        return false;
    }
    *flagIn(*this, chain, item) = true;
    return true;
}
