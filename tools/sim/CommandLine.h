#pragma once

// The command line of pomerune-sim: its options, their checks and the help text.

#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/SimulationOptions.h"

namespace sim {

struct CommandLine {
    SimulationOptions simulation;
    // Where the CSV goes ("-" standard output); empty for none.
    std::string csvPath;
    // Where the purchase log goes (CSV, "-" standard output); empty for none.
    std::string purchasesPath;
    // Where the balance tables are written as JSON ("-" standard output) instead of a run.
    std::string dumpTablesPath;
    // The JSON tables to play with; empty for the game's own.
    std::string tablesPath;
    // Where the balance chart goes (PNG); empty for none.
    std::string plotPath;
    int plotWidth = 1600;
    int plotHeight = 1100;
    // The strategies and tap rates drawn side by side; empty for the one of the table.
    std::vector<BuyingStrategy> plotStrategies;
    std::vector<double> plotTapRates;
    // Every panel on a logarithmic axis, not only the love needed.
    bool plotLog = false;
    bool showHelp = false;
    bool showVersion = false;
};

struct ParsedCommandLine {
    CommandLine commandLine;
    // One line for the user when the arguments are not usable; empty when they are.
    std::string error;
};

// The arguments after the program's name. Options take their value as the next argument or after
// "=" ("--years 3", "--years=3"); a repeated option keeps its last value. The tables file is only
// named here; the program loads it.
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

std::string_view getHelpText();

// The one line that says how the program is called.
std::string_view getUsageLine();

}  // namespace sim
