#pragma once

// The balance chart: what the month table says, drawn for a designer. Three panels side by side
// share one time axis, the play time since the school year began: the love each month needs,
// the money and the fame at each month's end. Each strategy is a line of its own colour, named
// in the legend.

#include <string>
#include <vector>

#include "tools/sim/MonthRecord.h"

namespace sim {

struct ChartPoint {
    // Play time since the year's start, at the month's end.
    double hours = 0.0;
    double loveNeeded = 0.0;
    double money = 0.0;
    double fame = 0.0;
};

struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
};

// The points of the first school year of a run; the love needed comes from the game's tables.
std::vector<ChartPoint> chartPointsOfFirstYear(const std::vector<MonthRecord>& records);

// Draws the chart into a PNG of width × height pixels; false with a reason in `error`.
bool writeBalanceChart(const std::vector<ChartSeries>& series, int width, int height,
                       const std::string& path, std::string& error);

}  // namespace sim
