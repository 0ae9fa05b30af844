#pragma once

// The balance chart: what the month table says, drawn for a designer. Four panels share one time
// axis, the play time since the school year began (the calendar days with play sessions): the
// love each month needs, on a logarithmic axis; the money and the fame at each month's end; and
// the play time (or calendar days) each month took. Each run is a line of its own colour, named
// beside the line's end, and every point carries its month's name.

#include <string>
#include <vector>

#include "tools/sim/BuyingStrategy.h"
#include "tools/sim/MonthRecord.h"
#include "tools/sim/SimulationOptions.h"

namespace sim {

struct ChartPoint {
    int month = MONTH_APRIL;
    // Since the year's start, at the month's end: play hours and calendar days.
    double hours = 0.0;
    double days = 0.0;
    // What the month itself took.
    double monthHours = 0.0;
    double monthDays = 0.0;
    double loveNeeded = 0.0;
    double money = 0.0;
    double fame = 0.0;
};

struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
};

struct ChartLook {
    int width = 1600;
    int height = 1100;
    // Against the calendar days instead of the play time.
    bool calendar = false;
    // Money, fame and time on logarithmic axes too.
    bool logarithmic = false;
};

// The points of the first school year of a run; the love needed comes from the tables the run
// played with.
std::vector<ChartPoint> chartPointsOfFirstYear(const std::vector<MonthRecord>& records,
                                               const SimulationOptions& options);

// Plays the first year once for every strategy and tap rate (an empty list: the options' own)
// and names each line by what differs.
std::vector<ChartSeries> playChartSeries(const SimulationOptions& options,
                                         const std::vector<BuyingStrategy>& strategies,
                                         const std::vector<double>& tapRates);

// Draws the chart into a PNG; false with a reason in `error`.
bool writeBalanceChart(const std::vector<ChartSeries>& series, const ChartLook& look,
                       const std::string& path, std::string& error);

}  // namespace sim
