#pragma once

// The power-up screen's buying, without the screen: what it would sell next in each of its four
// chains, and the purchase with what the screen does right after it.

#include <vector>

#include "tools/sim/ShopItem.h"

class GameManager;

namespace sim {

class Shop {
  public:
    explicit Shop(GameManager& game);

    // The first item not yet bought of each chain (lives, fan kinds, goods, room extensions), at
    // any price. Until fan kind 1 is bought the screen sells nothing but that fan.
    std::vector<ShopItem> getOffers() const;

    // Buys the item when the model allows it now; false (and nothing changes) otherwise.
    bool buy(const ShopItem& item);

  private:
    GameManager& game_;
};

}  // namespace sim
