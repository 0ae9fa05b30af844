#pragma once

// One item of the power-up screen's four chains, as the simulated player sees it.

#include <string>

namespace sim {

enum class ShopItemKind {
    Live,
    Fan,
    Goods,
    Room,
};

struct ShopItem {
    ShopItemKind kind;
    // LiveType, FanType or GoodsType; for rooms the extension number 1..12.
    int index;
    int price;

    bool operator==(const ShopItem&) const = default;
};

// A short code for tables: "L1" live 1, "F2" fan kind 2, "G0" goods 0, "R3" room extension 3.
std::string getShopItemCode(const ShopItem& item);

}  // namespace sim
