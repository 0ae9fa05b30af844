/*
 * Turns the program's arguments into a CommandLine, stopping at the first one that does not do.
 * parseCommandLine splits each argument into option and value and asks takesValue whether the
 * option exists; applyOption then checks the value and stores it. Errors travel as text: an empty
 * string means success, and anything else goes to the user as it is. Options before a faulty one
 * have been applied by then, so the error has to be looked at before the options are used.
 */
#include "tools/sim/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace sim {

namespace {

// The help text and the error messages below repeat these limits as plain text, so a changed limit
// has to be changed there too.
constexpr int MAX_YEARS = 1000;
// One tap per frame is as fast as a finger on the screen can count.
constexpr double MAX_TAPS_PER_SECOND = 60.0;
// 87600 hours, or 315360000 seconds, which still fits a 32-bit long.
constexpr double MAX_MONTH_CAP_HOURS = 24.0 * 365 * 10;
constexpr int MIN_PLOT_SIDE = 300;
constexpr int MAX_PLOT_SIDE = 8000;

constexpr std::string_view HELP_TEXT =
    R"(Usage: pomerune-sim [options]

Plays the game alone at simulated time and prints one row per month: how long
it took, the taps and mini-lives, the money, fame, rank and nickname at its
end, and what was bought.

The time is continuous play: the player never leaves the game, taps every fan
in the corridor at the tap rate (the most loved fan first), runs a mini-live
whenever a live point is free, buys as soon as the money allows, finishes each
month the moment its love is complete and restarts the year at its end.
Stories, screen changes and the month-clear screens take no time. A new game
starts as a new player's: the power-up and live tabs open, and rare fans start
to appear, when the first-run tutorial would allow them.

Options:
  --years N          school years to play, 1 to 1000 (default 1)
  --tap-rate R       taps per second while a fan waits, 0 to 60 (default 2)
  --strategy NAME    what to buy next (default cheapest):
                       cheapest  the cheapest next item of the four chains
                       fans      the next fan kind, then the cheapest item
                       none      nothing
  --seed N           seed of the game's random numbers, 0 to 4294967295
                     (default 1); the same seed gives the same table
  --month-cap HOURS  give a month up after this much play (default 720);
                     its row says not done and the run stops
  --csv FILE         also write the table to FILE as CSV
  --plot FILE        also draw the first year as a chart into FILE (PNG): the
                     love each month needs, the money and the fame at each
                     month's end, against the play time since April
  --plot-size WxH    the chart's size in pixels, 300 to 8000 a side
                     (default 1800x700)
  --plot-strategies LIST
                     strategies drawn side by side, comma-separated, for
                     example cheapest,fans,none (default: --strategy's)
  -h, --help         show this help

Columns: time is the month's play, total the year's play so far; taps and
lives are those of the month; money, fame, rank and nickname are those at the
month's end, its reward included; done says whether the month was finished.
Month "extra" is the month after March, played when the year reached the true
ending. Purchase codes: L<n> live n, F<n> fan kind n, G<n> goods n (numbered
from 0), R<n> room extension n (numbered from 1).
)";

// Accepts the text only when all of it is one number that fits the type. from_chars skips no
// leading spaces, takes no plus sign and stops at the first character it cannot use, so "12abc"
// leaves stop before end and is refused. An out-of-range number comes back as an error code, for
// example 4294967296 for the 32-bit seed.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string describe(std::string_view option, std::string_view wanted, std::string_view value) {
    return std::string(option) + " wants " + std::string(wanted) + ", not '" + std::string(value) +
           "'";
}

// Sets the option from its value; an error message when the value does not do.
std::string applyOption(std::string_view option, std::string_view value, CommandLine& line) {
    SimulationOptions& simulation = line.simulation;
    if (option == "--years") {
        const auto years = parseNumber<int>(value);
        if (!years || *years < 1 || *years > MAX_YEARS) {
            return describe(option, "a whole number from 1 to 1000", value);
        }
        simulation.years = *years;
    } else if (option == "--tap-rate") {
        const auto rate = parseNumber<double>(value);
        // from_chars also reads "nan" and "inf" as doubles. A NaN compares false with both limits
        // and would slip through them, so isfinite is needed here.
        if (!rate || !std::isfinite(*rate) || *rate < 0.0 || *rate > MAX_TAPS_PER_SECOND) {
            return describe(option, "taps per second from 0 to 60", value);
        }
        simulation.tapsPerSecond = *rate;
    } else if (option == "--strategy") {
        const auto strategy = parseBuyingStrategy(value);
        if (!strategy) {
            return describe(option, "cheapest, fans or none", value);
        }
        simulation.strategy = *strategy;
    } else if (option == "--seed") {
        const auto seed = parseNumber<std::uint32_t>(value);
        if (!seed) {
            return describe(option, "a whole number from 0 to 4294967295", value);
        }
        simulation.seed = *seed;
    } else if (option == "--month-cap") {
        const auto hours = parseNumber<double>(value);
        // The cap is judged after rounding to whole seconds, so that it cannot become zero: 0.0001
        // hours is 0.36 seconds, rounds to 0 and is refused, while 0.0002 hours is 0.72 seconds
        // and becomes 1. The upper limit is tested before lround, which keeps huge values away
        // from the conversion.
        const bool usable = hours && std::isfinite(*hours) && *hours <= MAX_MONTH_CAP_HOURS &&
                            std::lround(*hours * 3600.0) >= 1;
        if (!usable) {
            return describe(option, "hours from 1 second to 10 years", value);
        }
        simulation.monthTimeCapSeconds = std::lround(*hours * 3600.0);
    } else if (option == "--plot") {
        if (value.empty()) {
            return "--plot wants a file name";
        }
        line.plotPath = value;
    } else if (option == "--plot-size") {
        // "1800x700" splits at index 4 into "1800" and "700". Without an "x" the width is read
        // from the whole text, and the height has to be ruled out explicitly: npos + 1 wraps to 0,
        // so "500" would otherwise pass as 500x500. A second "x" stays in the height's text and
        // makes it fail.
        const auto times = value.find('x');
        const auto width = parseNumber<int>(value.substr(0, times));
        const auto height = times == std::string_view::npos
                                ? std::nullopt
                                : parseNumber<int>(value.substr(times + 1));
        if (!width || !height || *width < MIN_PLOT_SIDE || *width > MAX_PLOT_SIDE ||
            *height < MIN_PLOT_SIDE || *height > MAX_PLOT_SIDE) {
            return describe(option, "WIDTHxHEIGHT, 300 to 8000 pixels a side", value);
        }
        line.plotWidth = *width;
        line.plotHeight = *height;
    } else if (option == "--plot-strategies") {
        // Cleared first, so that a repeated option replaces the earlier list instead of adding to
        // it.
        line.plotStrategies.clear();
        // The loop runs while start <= size, so an empty value and a trailing comma each yield an
        // empty name, which is refused. For "cheapest,none" (13 characters) the comma is at 8, the
        // next start is 9, the missing second comma becomes 13, and start 14 ends the loop. A
        // strategy named twice is kept twice.
        for (std::size_t start = 0; start <= value.size();) {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            const auto strategy = parseBuyingStrategy(value.substr(start, comma - start));
            if (!strategy) {
                return describe(option, "strategies from cheapest, fans and none, with commas",
                                value);
            }
            line.plotStrategies.push_back(*strategy);
            start = comma + 1;
        }
    } else if (option == "--csv") {
        if (value.empty()) {
            return "--csv wants a file name";
        }
        line.csvPath = value;
    }
    return {};
}

// Doubles as the list of known options besides help. An option handled in applyOption but absent
// here is rejected as unknown; one listed only here would be accepted and do nothing.
bool takesValue(std::string_view option) {
    return option == "--years" || option == "--tap-rate" || option == "--strategy" ||
           option == "--seed" || option == "--month-cap" || option == "--csv" ||
           option == "--plot" || option == "--plot-size" || option == "--plot-strategies";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        // Parsing goes on after a help request, so a later faulty argument still sets the error
        // next to showHelp.
        if (option == "-h" || option == "--help") {
            parsed.commandLine.showHelp = true;
            continue;
        }
        std::optional<std::string_view> value;
        // Only the first "=" splits, so a file name may hold more of them: "--csv=a=b.csv" gives
        // "a=b.csv". "--seed=" has a value, though an empty one, and therefore does not take the
        // next argument.
        if (const auto equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (!takesValue(option)) {
            parsed.error = "unknown option '" + std::string(option) + "' (see --help)";
            return parsed;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                parsed.error = std::string(option) + " wants a value (see --help)";
                return parsed;
            }
            // The next argument is consumed whatever it looks like, so "--csv --seed" names a file
            // "--seed". The increment keeps the loop from reading it again as an option.
            value = arguments[++i];
        }
        parsed.error = applyOption(option, *value, parsed.commandLine);
        if (!parsed.error.empty()) {
            return parsed;
        }
    }
    return parsed;
}

std::string_view getHelpText() {
    return HELP_TEXT;
}

}  // namespace sim
