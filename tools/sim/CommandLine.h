#pragma once

// The command line of pomerune-sim: its options, their checks and the help text.

#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/SimulationOptions.h"

namespace sim {

struct CommandLine {
    SimulationOptions simulation;
    // Where the CSV goes; empty for none.
    std::string csvPath;
    // Where the balance chart goes (PNG); empty for none.
    std::string plotPath;
    int plotWidth = 1800;
    int plotHeight = 700;
    // The strategies drawn side by side; empty for the one of the table.
    std::vector<BuyingStrategy> plotStrategies;
    bool showHelp = false;
};

struct ParsedCommandLine {
    CommandLine commandLine;
    // One line for the user when the arguments are not usable; empty when they are.
    std::string error;
};

// The arguments after the program's name. Options take their value as the next argument or after
// "=" ("--years 3", "--years=3"); a repeated option keeps its last value.
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

std::string_view getHelpText();

}  // namespace sim
