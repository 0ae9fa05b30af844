#pragma once

// The simulator's table as CSV (UTF-8, fields quoted as RFC 4180 quotes them): a header line and
// one line per month, with times in seconds and purchases as space-separated codes.

#include <ostream>
#include <vector>

#include "tools/sim/MonthRecord.h"

namespace sim {

void writeMonthCsv(std::ostream& out, const std::vector<MonthRecord>& records);

}  // namespace sim
