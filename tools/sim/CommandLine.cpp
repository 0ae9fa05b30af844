/*
 * Turns the program's arguments into a ParsedCommandLine. parseCommandLine splits "--name=value"
 * pairs, sets the plain flags itself and hands each option that takes a value, with the argument
 * after it, to applyOption. applyOption checks the value and stores it, and returns an empty
 * string for success or a message for the user. The first message ends the parse, while options
 * read before it stay set, so a caller has to look at the error before it uses the rest. A new
 * option with a value needs a place in both takesValue and applyOption.
 */
#include "tools/sim/CommandLine.h"

#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace sim {

namespace {

// The limits here are typed out again as plain text in HELP_TEXT and in the messages of
// applyOption, so a change to one of them has to be made there as well.
constexpr int MAX_YEARS = 1000;
// One tap per frame is as fast as a finger on the screen can count.
constexpr double MAX_TAPS_PER_SECOND = 60.0;
// Ten years of 365 days make 87600 hours or 315360000 seconds, which fits even a long of 32 bits
// once applyOption has turned the hours into seconds.
constexpr double MAX_MONTH_CAP_HOURS = 24.0 * 365 * 10;
constexpr int MIN_PLOT_SIDE = 300;
constexpr int MAX_PLOT_SIDE = 8000;

constexpr std::string_view USAGE_LINE = "Usage: pomerune-sim [options]; --help lists them";
constexpr double MAX_SESSION_PERIOD_HOURS = 24.0 * 365;

// A raw string: its spaces and line breaks are part of the text, so it must not be indented along
// with the code. The defaults it names, such as 1600x1100, are plain text too and do not follow
// the member initialisers in the structs.
constexpr std::string_view HELP_TEXT =
    R"(Usage: pomerune-sim [options]

Plays the game alone at simulated time and prints one row per month: how long
it took, the taps and mini-lives, the money, fame, rank and nickname at its
end, and what was bought.

The player taps every fan in the corridor at the tap rate (the most loved fan
first), runs a mini-live whenever a live point is free, buys as soon as the
money allows, finishes each month the moment its love is complete and restarts
the year at its end. Stories, screen changes and the month-clear screens take
no time. A new game starts as a new player's: the power-up and live tabs open,
and rare fans start to appear, when the first-run tutorial would allow them.
The player starts every random fever the room arms (from October) with a tap
on an idol and taps its running fans like any other.
By default the play is continuous: the player never leaves the game. With
--play-sessions the player comes back now and then, and the time away counts
as the game counts it: the corridor fills up to its capacity, one fan per 10 s
away, and a live point comes back per hour away.

Options:
  --years N          school years to play, 1 to 1000 (default 1)
  --tap-rate R       taps per second while a fan waits, 0 to 60 (default 2)
  --strategy NAME    what to buy next (default cheapest):
                       cheapest  the cheapest next item of the four chains
                       fans      the next fan kind, then the cheapest item
                       none      nothing
  --videos WHAT      watch: take every advertising offer of the room and watch
                     its rewarded video (30 s) for money or a fever; skip:
                     leave the offer's button standing (default skip)
  --seed N           seed of the game's random numbers, 0 to 4294967295
                     (default 1); the same seed gives the same table
  --month-cap HOURS  give a month up after this much play (default 720);
                     its row says not done and the run stops
  --play-sessions MIN/HOURS
                     play MIN minutes every HOURS hours (5/3: five minutes
                     every three hours) instead of continuously; the table
                     then also gives the calendar days
  --csv FILE         also write the table to FILE as CSV
  --purchases FILE   also write every purchase to FILE as CSV: when, in which
                     month, the item, its price and how long it waited for
                     its money after it became the next thing to buy
  --dump-tables FILE write the balance tables the rules read (months, fans,
                     goods, rooms, lives, nicknames, jackets) to FILE as JSON
                     and play nothing
  --tables FILE      play with the tables of FILE (JSON as --dump-tables
                     writes it, edited); a bad value is refused with its
                     table, row and field
  --plot FILE        also draw the first year as a chart into FILE (PNG): the
                     love each month needs, the money and the fame at each
                     month's end and the time each month took, against the
                     play time since April (the calendar days with play
                     sessions)
  --plot-size WxH    the chart's size in pixels, 300 to 8000 a side
                     (default 1600x1100)
  --plot-strategies LIST
                     strategies drawn side by side, comma-separated, for
                     example cheapest,fans,none (default: --strategy's)
  --plot-tap-rates LIST
                     tap rates drawn side by side, comma-separated, for
                     example 1,2,4 (default: --tap-rate's)
  --plot-log         every panel on a logarithmic axis (the love needed
                     always is)
  --version          show the version
  -h, --help         show this help

FILE may be - for standard output, except for --plot. An existing file is
replaced only when it is a regular file; a link, a device or a FIFO is refused.

Columns: time is the month's play, total the year's play so far, days the
calendar days since the year began (with play sessions); taps and lives are
those of the month, fev and ads its fevers and watched videos; tap/m, live/m and bonus/m are the love earned per minute
of play by taps and by lives as their table rows give it, and what the love
bonus added to both (love in the tables' units, tenths of the points shown);
zeny/m the money earned per minute of play (lives, videos and the month's
reward);
wait the share of play in which there was nothing to do, waiting for fans or
live points; money, fame, rank and nickname are those at the month's end, its
reward included; done says whether the month was finished.
Month "extra" is the month after March, played when the year reached the true
ending. Purchase codes: L<n> live n, F<n> fan kind n, G<n> goods n (numbered
from 0), R<n> room extension n (numbered from 1).
)";

// Reads the whole text as one number or gives nothing. std::from_chars ignores the locale and
// takes no leading space or plus sign. It stops at the first character that does not fit, so for
// "12x" it reads 12 but leaves stop at the x, and the comparison with end refuses the text. A
// number too large for the type comes back as an error, not as a wrapped value.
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

// Builds the message for a refused value: "--years", "a whole number from 1 to 1000" and "0" give
// "--years wants a whole number from 1 to 1000, not '0'".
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
        // from_chars also reads "inf" and "nan" as doubles. A NaN would slip through the two range
        // tests, because every ordered comparison with it is false, so isfinite has to be asked as
        // well.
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
    } else if (option == "--videos") {
        // Both words are checked first, so that the comparison below can treat anything but
        // "watch" as "skip" without hiding a typing error.
        if (value != "watch" && value != "skip") {
            return describe(option, "watch or skip", value);
        }
        simulation.watchesVideos = value == "watch";
    } else if (option == "--seed") {
        // The type does the range check: from_chars takes no minus sign for an unsigned number, so
        // "-1" fails, and 4294967296 is out of range for 32 bits.
        const auto seed = parseNumber<std::uint32_t>(value);
        if (!seed) {
            return describe(option, "a whole number from 0 to 4294967295", value);
        }
        simulation.seed = *seed;
    } else if (option == "--month-cap") {
        const auto hours = parseNumber<double>(value);
        // The lower bound is tested on the rounded seconds, since that is what gets stored: 0.0001
        // hours are 0.36 s, round to 0 and are refused, while 0.0002 hours are 0.72 s and count as
        // one second.
        const bool usable = hours && std::isfinite(*hours) && *hours <= MAX_MONTH_CAP_HOURS &&
                            std::lround(*hours * 3600.0) >= 1;
        if (!usable) {
            return describe(option, "hours from 1 second to 10 years", value);
        }
        simulation.monthTimeCapSeconds = std::lround(*hours * 3600.0);
    } else if (option == "--plot") {
        // This branch stands before the shared check for an empty file name further down, so it
        // has to test for the empty value itself.
        if (value.empty() || value == "-") {
            return "--plot wants a file name (a PNG does not go to standard output)";
        }
        line.plotPath = value;
    } else if (option == "--plot-size") {
        const auto times = value.find('x');
        const auto width = parseNumber<int>(value.substr(0, times));
        // Without an 'x' the height must be set to nothing here. npos + 1 wraps round to 0, so the
        // substr would return the whole text and "1600" would pass as 1600x1600.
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
        // Emptying the list first lets a repeated option replace the earlier list instead of
        // adding to it. When a later name is refused, the list is left with the names read up to
        // then.
        line.plotStrategies.clear();
        // Walks over the pieces between commas. In "cheapest,fans" (13 characters) the first comma
        // is at 8, so the next piece starts at 9. There find returns npos, std::min turns that
        // into 13, and start becomes 14, which ends the loop.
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
    } else if (option == "--plot-tap-rates") {
        line.plotTapRates.clear();
        // The test is <= and not <, so that a trailing comma still yields a last, empty piece. For
        // "1," start reaches 2, equal to the size, and parseNumber refuses the empty text instead
        // of the comma being ignored.
        for (std::size_t start = 0; start <= value.size();) {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            const auto rate = parseNumber<double>(value.substr(start, comma - start));
            if (!rate || !std::isfinite(*rate) || *rate < 0.0 || *rate > MAX_TAPS_PER_SECOND) {
                return describe(option, "tap rates from 0 to 60, with commas", value);
            }
            line.plotTapRates.push_back(*rate);
            start = comma + 1;
        }
    } else if (option == "--play-sessions") {
        const auto slash = value.find('/');
        const auto minutes = parseNumber<double>(value.substr(0, slash));
        // As with the plot size, a missing separator has to be caught before slash + 1 wraps to 0;
        // otherwise "5" would be read as 5 minutes every 5 hours.
        const auto hours = slash == std::string_view::npos
                               ? std::nullopt
                               : parseNumber<double>(value.substr(slash + 1));
        // The two optionals are tested first because the later terms dereference them. Play may
        // fill the whole period but not exceed it: 60/1 passes, 61/1 does not. Since the minutes
        // must round to at least one second, this also rules out a period of zero or less.
        const bool usable = minutes && hours && std::isfinite(*minutes) && std::isfinite(*hours) &&
                            *hours <= MAX_SESSION_PERIOD_HOURS &&
                            std::lround(*minutes * 60.0) >= 1 && *minutes <= *hours * 60.0;
        if (!usable) {
            return describe(
                option, "MINUTES/HOURS, at least a second of play that fits in the period", value);
        }
        // Both parts are stored in whole seconds, though they are given in different units: 5/3
        // becomes 300 seconds of play every 10800.
        simulation.sessions =
            PlaySessions{std::lround(*minutes * 60.0), std::lround(*hours * 3600.0)};
    } else if (value.empty()) {
        // One check for the file options that follow. A new option that takes a path belongs below
        // this branch, or it has to refuse an empty name itself, as --plot does.
        return std::string(option) + " wants a file name";
    } else if (option == "--csv") {
        // The assignment copies the characters. That matters because the value is a view into the
        // argument list of parseCommandLine, which is gone once that function returns.
        line.csvPath = value;
    } else if (option == "--purchases") {
        line.purchasesPath = value;
    } else if (option == "--dump-tables") {
        line.dumpTablesPath = value;
    } else if (option == "--tables") {
        line.tablesPath = value;
    }
    // No message means the value was accepted. An option that matches no branch above also ends up
    // here, with nothing set.
    return {};
}

// The gate in front of applyOption. A name missing here is reported as unknown even if applyOption
// has a branch for it; a name listed here without such a branch would be accepted and have no
// effect.
bool takesValue(std::string_view option) {
    return option == "--years" || option == "--tap-rate" || option == "--strategy" ||
           option == "--seed" || option == "--month-cap" || option == "--csv" ||
           option == "--plot" || option == "--plot-size" || option == "--plot-strategies" ||
           option == "--plot-tap-rates" || option == "--play-sessions" || option == "--purchases" ||
           option == "--dump-tables" || option == "--tables" || option == "--videos";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& given) {
    // "--name=value" reads as "--name value", as in every program of the project.
    const std::vector<std::string> arguments =
        engine::CommandLine::splitValues({given.begin(), given.end()});
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A view into `arguments`, which owns the split strings and is not changed during the
        // loop, so the view stays valid when the index moves on to the value.
        const std::string_view option = arguments[i];
        if (option == "-h" || option == "--help") {
            // The loop goes on after a flag, so the arguments behind it are still checked: the
            // result can carry showHelp and an error at once.
            parsed.commandLine.showHelp = true;
            continue;
        }
        if (option == "--version") {
            parsed.commandLine.showVersion = true;
            continue;
        }
        if (option == "--plot-log") {
            parsed.commandLine.plotLog = true;
            continue;
        }
        // A stray word that is no option, such as a second value after "--years 3", is reported
        // here too.
        if (!takesValue(option)) {
            parsed.error =
                "unknown option '" + std::string(option) + "'. " + std::string(USAGE_LINE);
            return parsed;
        }
        // Has to come before the ++i below, which would otherwise read past the end when the last
        // argument is an option without its value.
        if (i + 1 == arguments.size()) {
            parsed.error = std::string(option) + " wants a value (see --help)";
            return parsed;
        }
        // The increment consumes the value, so it is not read as an option afterwards. Whatever
        // comes next is taken as the value, even if it starts with dashes: "--csv --help" names a
        // file "--help".
        parsed.error = applyOption(option, arguments[++i], parsed.commandLine);
        if (!parsed.error.empty()) {
            return parsed;
        }
    }
    return parsed;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view getHelpText() {
    return HELP_TEXT;
}

std::string_view getUsageLine() {
    return USAGE_LINE;
}

}  // namespace sim
