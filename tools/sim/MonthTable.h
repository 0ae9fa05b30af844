#pragma once

// The simulator's table for people: a line on the run's options, one row per month and a line on
// each school year.

#include <ostream>
#include <vector>

#include "tools/sim/MonthRecord.h"
#include "tools/sim/SimulationOptions.h"

namespace sim {

void writeMonthTable(std::ostream& out, const SimulationOptions& options,
                     const std::vector<MonthRecord>& records);

}  // namespace sim
