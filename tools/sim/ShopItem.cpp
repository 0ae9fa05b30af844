/*
 * Joins a letter for the kind with the item's index, so fan kind 3 becomes "F3"; the help text
 * lists the same letters.
 */
#include "tools/sim/ShopItem.h"

namespace sim {

std::string getShopItemCode(const ShopItem& item) {
    char letter = 'L';
    switch (item.kind) {
        case ShopItemKind::Live:
            letter = 'L';
            break;
        case ShopItemKind::Fan:
            letter = 'F';
            break;
        case ShopItemKind::Goods:
            letter = 'G';
            break;
        case ShopItemKind::Room:
            letter = 'R';
            break;
    }
    // to_string makes this a string concatenation; letter + item.index would add two numbers.
    return letter + std::to_string(item.index);
}

}  // namespace sim
