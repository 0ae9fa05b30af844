#pragma once

// Texts shared by the table and the CSV output.

#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/MonthRecord.h"

namespace sim {

// "Apr" to "Mar" for months 0 to 11; "extra" for month 12, which follows March when the year
// reached the true ending.
std::string getMonthLabel(int month);

// "H:MM:SS", hours not wrapped at 24.
std::string formatDuration(long seconds);

// "3.25": days with two decimals.
std::string formatDays(long seconds);

// The items' codes separated by spaces, in the order bought.
std::string joinShopItemCodes(const std::vector<Purchase>& purchases);

// An amount per minute of `seconds`, 0 for no time.
double perMinute(long amount, long seconds);

// The columns a terminal gives the text: two for a wide (CJK or fullwidth) character, one for
// any other.
int getDisplayWidth(std::string_view text);

// The text followed by spaces up to `width` columns.
std::string padToDisplayWidth(std::string_view text, int width);

// Quoted as RFC 4180 quotes a field, and only when it needs it: a comma, a quote or a line break.
std::string toCsvField(std::string_view text);

}  // namespace sim
