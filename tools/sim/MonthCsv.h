#pragma once

// The simulator's results as CSV (UTF-8, fields quoted as RFC 4180 quotes them), a header line
// first: one line per month, or one line per purchase. Times are in seconds, rates per minute of
// play.

#include <ostream>
#include <vector>

#include "tools/sim/MonthRecord.h"

namespace sim {

void writeMonthCsv(std::ostream& out, const std::vector<MonthRecord>& records);

// Each purchase: when (play and calendar time since its year's start), in which month, the item's
// code, its price and how long the player saved for it.
void writePurchaseCsv(std::ostream& out, const std::vector<MonthRecord>& records);

}  // namespace sim
