#pragma once

// Texts shared by the table and the CSV output.

#include <string>
#include <vector>

#include "tools/sim/ShopItem.h"

namespace sim {

// "Apr" to "Mar" for months 0 to 11; "extra" for month 12, which follows March when the year
// reached the true ending.
std::string getMonthLabel(int month);

// "H:MM:SS", hours not wrapped at 24.
std::string formatDuration(long seconds);

// The items' codes separated by spaces, in the order bought.
std::string joinShopItemCodes(const std::vector<ShopItem>& items);

}  // namespace sim
