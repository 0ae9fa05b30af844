// pomerune-sim: plays the game model alone at simulated time and prints a table per month.
// Exit status: 0 done, 1 the CSV file or the chart could not be written, 2 unusable arguments.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/BalanceChart.h"
#include "tools/sim/BuyingStrategy.h"
#include "tools/sim/CommandLine.h"
#include "tools/sim/MonthCsv.h"
#include "tools/sim/MonthTable.h"
#include "tools/sim/Simulation.h"

namespace {

int reportCsvFailure(const std::string& path) {
    std::cerr << "pomerune-sim: cannot write the CSV file '" << path << "'\n";
    return 1;
}

// Plays the first year once per strategy and draws them side by side.
int writeChart(const sim::CommandLine& commandLine) {
    std::vector<sim::BuyingStrategy> strategies = commandLine.plotStrategies;
    if (strategies.empty()) {
        strategies.push_back(commandLine.simulation.strategy);
    }
    std::vector<sim::ChartSeries> series;
    for (const sim::BuyingStrategy strategy : strategies) {
        sim::SimulationOptions options = commandLine.simulation;
        options.strategy = strategy;
        options.years = 1;
        const std::vector<sim::MonthRecord> records = sim::Simulation(options).run();
        series.push_back({std::string(sim::getBuyingStrategyName(strategy)),
                          sim::chartPointsOfFirstYear(records)});
    }
    std::string error;
    if (!sim::writeBalanceChart(series, commandLine.plotWidth, commandLine.plotHeight,
                                commandLine.plotPath, error)) {
        std::cerr << "pomerune-sim: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const sim::ParsedCommandLine parsed = sim::parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "pomerune-sim: " << parsed.error << '\n';
        return 2;
    }
    const sim::CommandLine& commandLine = parsed.commandLine;
    if (commandLine.showHelp) {
        std::cout << sim::getHelpText();
        return 0;
    }

    // Opened before the run, so that a path that cannot be written fails at once.
    std::ofstream csv;
    if (!commandLine.csvPath.empty()) {
        csv.open(commandLine.csvPath);
        if (!csv) {
            return reportCsvFailure(commandLine.csvPath);
        }
    }

    const std::vector<sim::MonthRecord> records = sim::Simulation(commandLine.simulation).run();
    sim::writeMonthTable(std::cout, commandLine.simulation, records);

    if (csv.is_open()) {
        sim::writeMonthCsv(csv, records);
        csv.close();
        if (!csv) {
            return reportCsvFailure(commandLine.csvPath);
        }
    }
    if (!commandLine.plotPath.empty()) {
        return writeChart(commandLine);
    }
    return 0;
}
