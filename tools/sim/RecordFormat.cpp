/*
 * Builds the short texts for month, time and purchases, so that the outputs using them agree in
 * wording.
 */
#include "tools/sim/RecordFormat.h"

#include <array>
#include <cstdio>

#include "game/GameEnums.h"

namespace sim {

namespace {

constexpr std::array<const char*, MONTHS_PER_YEAR> MONTH_LABELS{
    "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar",
};

}  // namespace

std::string getMonthLabel(int month) {
    // Index 0 is April, not January. Any number outside the table, negative ones included, gives
    // "extra".
    if (month >= 0 && month < MONTHS_PER_YEAR) {
        return MONTH_LABELS[month];
    }
    return "extra";
}

std::string formatDuration(long seconds) {
    char text[32];
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::string joinShopItemCodes(const std::vector<ShopItem>& items) {
    std::string text;
    for (const ShopItem& item : items) {
        if (!text.empty()) {
            text += ' ';
        }
        text += getShopItemCode(item);
    }
    return text;
}

}  // namespace sim
