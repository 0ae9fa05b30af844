// pomerune-sim: plays the game model alone at simulated time and prints a table per month.
// Exit status: 0 done, 1 an output could not be written or the tables could not be used,
// 2 unusable arguments.

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/CommandLine.h"
#include "tools/sim/BalanceChart.h"
#include "tools/sim/BalanceTables.h"
#include "tools/sim/CommandLine.h"
#include "tools/sim/MonthCsv.h"
#include "tools/sim/MonthTable.h"
#include "tools/sim/OutputFile.h"
#include "tools/sim/Simulation.h"

namespace {

// Returns 1, the exit status for a failure after the command line was accepted, so a caller can
// print and leave in one statement. Unusable arguments print their own message because they exit
// with 2.
int report(const std::string& error) {
    std::cerr << "pomerune-sim: " << error << '\n';
    return 1;
}

// Writes what `write` produces to the path; false after reporting when it cannot be written.
template <typename Write>
bool writeText(const std::string& path, Write&& write) {
    // The whole text is built in memory first, so `write` needs only a std::ostream and need not
    // know whether the text ends up in a file or on standard output.
    std::ostringstream text;
    write(text);
    std::string error;
    if (!sim::writeOutputFile(path, text.str(), sim::StandardOutput::Allowed, error)) {
        report(error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program name. The views point into argv, which lives until the program
    // exits, so nothing is copied.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const sim::ParsedCommandLine parsed = sim::parseCommandLine(arguments);
    // Tested before help and version, so a command line that fails to parse exits with 2 even when
    // it also asks for help.
    if (!parsed.error.empty()) {
        std::cerr << "pomerune-sim: " << parsed.error << '\n';
        return 2;
    }
    sim::CommandLine commandLine = parsed.commandLine;
    if (commandLine.showHelp) {
        std::cout << sim::getHelpText();
        return 0;
    }
    if (commandLine.showVersion) {
        std::cout << engine::CommandLine::versionLine("pomerune-sim") << '\n';
        return 0;
    }

    if (!commandLine.tablesPath.empty()) {
        std::string error;
        // Loaded tables become part of the simulation settings, so the dump, the run and the chart
        // below all work from the same ones. No value means the load failed and `error` says why.
        commandLine.simulation.tables = sim::loadBalanceTablesFile(commandLine.tablesPath, error);
        if (!commandLine.simulation.tables) {
            return report(error);
        }
    }
    if (!commandLine.dumpTablesPath.empty()) {
        const sim::BalanceTables tables =
            commandLine.simulation.tables.value_or(sim::BalanceTables::builtIn());
        // Dumping ends the program here: no month is simulated, and a CSV, purchase log or plot
        // asked for on the same command line is not written.
        return writeText(commandLine.dumpTablesPath,
                         [&](std::ostream& out) { out << sim::writeBalanceTablesJson(tables); })
                   ? 0
                   : 1;
    }

    const std::vector<sim::MonthRecord> records = sim::Simulation(commandLine.simulation).run();
    // The table goes to standard output unless a CSV or the purchase log takes its place there.
    if (commandLine.csvPath != "-" && commandLine.purchasesPath != "-") {
        sim::writeMonthTable(std::cout, commandLine.simulation, records);
    }
    // `&=` evaluates its right side even when `written` is already false, so a CSV that fails does
    // not keep the purchase log from being written; the exit status is still 1.
    bool written = true;
    if (!commandLine.csvPath.empty()) {
        written &= writeText(commandLine.csvPath,
                             [&](std::ostream& out) { sim::writeMonthCsv(out, records); });
    }
    if (!commandLine.purchasesPath.empty()) {
        written &= writeText(commandLine.purchasesPath,
                             [&](std::ostream& out) { sim::writePurchaseCsv(out, records); });
    }
    if (!commandLine.plotPath.empty()) {
        // The chart is given the settings rather than `records`; its series come from the
        // strategies and tap rates chosen for the plot.
        const std::vector<sim::ChartSeries> series = sim::playChartSeries(
            commandLine.simulation, commandLine.plotStrategies, commandLine.plotTapRates);
        sim::ChartLook look;
        look.width = commandLine.plotWidth;
        look.height = commandLine.plotHeight;
        look.calendar = commandLine.simulation.sessions.has_value();
        look.logarithmic = commandLine.plotLog;
        std::string error;
        if (!sim::writeBalanceChart(series, look, commandLine.plotPath, error)) {
            // report() returns 1, so the comparison is false: this prints the error and marks the
            // run as failed in one step.
            written = report(error) == 0;
        }
    }
    return written ? 0 : 1;
}
