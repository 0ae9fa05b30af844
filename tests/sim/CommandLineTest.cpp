/*
 * Feeds argument lists to the parser and checks the options, or the one error line, that come
 * back. The parser returns both in one value, so a test looks at the error first and then at the
 * fields. Values typed in minutes or hours are expected in seconds. The refused arguments lie
 * mostly just outside a limit or have a malformed shape, and the message has to point at the
 * option or the value.
 */
#include "tools/sim/CommandLine.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

// Pins the defaults, which other tests lean on when they run with untouched options.
TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
    const ParsedCommandLine parsed = parseCommandLine({});

    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.commandLine.showHelp);
    EXPECT_EQ(parsed.commandLine.csvPath, "");
    const SimulationOptions& options = parsed.commandLine.simulation;
    EXPECT_EQ(options.years, 1);
    EXPECT_EQ(options.tapsPerSecond, 2.0);
    EXPECT_EQ(options.strategy, BuyingStrategy::Cheapest);
    EXPECT_EQ(options.seed, 1u);
}

// An option takes its value either as the next argument or after an equals sign, and both forms
// may be mixed on one line. A repeated option is not an error.
TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const ParsedCommandLine parsed =
        parseCommandLine({"--years", "3", "--tap-rate=0.5", "--strategy", "fans", "--seed",
                          "4294967295", "--month-cap=1.5", "--csv", "out.csv", "--years=4"});

    ASSERT_EQ(parsed.error, "");
    const SimulationOptions& options = parsed.commandLine.simulation;
    // The years were given twice, first 3 and then 4, and the later value wins.
    EXPECT_EQ(options.years, 4);
    EXPECT_EQ(options.tapsPerSecond, 0.5);
    EXPECT_EQ(options.strategy, BuyingStrategy::FansFirst);
    // 4294967295 is the largest 32-bit unsigned number, so a parser going through a signed int
    // would lose it.
    EXPECT_EQ(options.seed, 4294967295u);
    // The cap is typed in hours: 1.5 times 3600 is 5400 seconds.
    EXPECT_EQ(options.monthTimeCapSeconds, 5400);
    EXPECT_EQ(parsed.commandLine.csvPath, "out.csv");
    EXPECT_TRUE(parseCommandLine({"--seed", "7", "-h"}).commandLine.showHelp);

    const CommandLine plot = parseCommandLine({"--plot", "chart.png", "--plot-size=640x480",
                                               "--plot-strategies", "none,cheapest"})
                                 .commandLine;
    EXPECT_EQ(plot.plotPath, "chart.png");
    EXPECT_EQ(plot.plotWidth, 640);
    EXPECT_EQ(plot.plotHeight, 480);
    // The strategies keep the order in which they were typed, here none before cheapest.
    EXPECT_EQ(plot.plotStrategies,
              (std::vector<BuyingStrategy>{BuyingStrategy::None, BuyingStrategy::Cheapest}));

    const CommandLine designer =
        parseCommandLine({"--play-sessions=5/3", "--purchases", "-", "--tables=t.json",
                          "--dump-tables", "out.json", "--plot-tap-rates", "1,2.5", "--plot-log",
                          "--version"})
            .commandLine;
    ASSERT_TRUE(designer.simulation.sessions);
    // The first number is minutes of play and the second is the period in hours: 5 times 60 is 300
    // seconds, and 3 times 3600 is 10800.
    EXPECT_EQ(designer.simulation.sessions->playSeconds, 300);
    EXPECT_EQ(designer.simulation.sessions->periodSeconds, 10800);
    // The parser hands a dash on as it stands. For the plot the same dash is refused, as the table
    // of bad arguments shows.
    EXPECT_EQ(designer.purchasesPath, "-");
    EXPECT_EQ(designer.tablesPath, "t.json");
    EXPECT_EQ(designer.dumpTablesPath, "out.json");
    EXPECT_EQ(designer.plotTapRates, (std::vector<double>{1.0, 2.5}));
    EXPECT_TRUE(designer.plotLog);
    EXPECT_TRUE(designer.showVersion);
}

TEST(CommandLineTest, UnusableArgumentsGiveOneLineNamingTheProblem) {
    // Among the less obvious rows, 4294967296 is one more than a 32-bit seed can hold, and 200/3
    // asks for 12000 seconds of play in a period of 10800. The words nan and inf are there because
    // common number parsers accept them as floating-point values. A trailing comma leaves an empty
    // strategy name, and an equals sign with nothing behind it leaves an empty value.
    const struct {
        std::vector<std::string_view> arguments;
        std::string_view mentioned;
    } cases[] = {
        {{"--years", "0"}, "--years"},
        {{"--years", "1001"}, "--years"},
        {{"--years", "2x"}, "'2x'"},
        {{"--years"}, "--years wants a value"},
        {{"--tap-rate", "-1"}, "--tap-rate"},
        {{"--tap-rate", "61"}, "--tap-rate"},
        {{"--tap-rate", "nan"}, "--tap-rate"},
        {{"--tap-rate=inf"}, "--tap-rate"},
        {{"--strategy", "richest"}, "cheapest, fans or none"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--month-cap", "0"}, "--month-cap"},
        {{"--month-cap", "100000"}, "--month-cap"},
        {{"--csv="}, "--csv"},
        {{"--plot="}, "--plot"},
        {{"--plot-size", "640"}, "WIDTHxHEIGHT"},
        {{"--plot-size", "299x400"}, "--plot-size"},
        {{"--plot-size", "400x8001"}, "--plot-size"},
        {{"--plot-strategies", "fans,"}, "--plot-strategies"},
        {{"--play-sessions", "5"}, "MINUTES/HOURS"},
        {{"--play-sessions", "0/3"}, "--play-sessions"},
        {{"--play-sessions", "200/3"}, "fits in the period"},
        {{"--play-sessions", "5/nan"}, "--play-sessions"},
        {{"--plot-tap-rates", "2,99"}, "--plot-tap-rates"},
        {{"--plot", "-"}, "standard output"},
        {{"--tables="}, "--tables wants a file name"},
        {{"--colour"}, "unknown option '--colour'. Usage: pomerune-sim"},
        {{"years"}, "unknown option 'years'"},
    };
    for (const auto& c : cases) {
        const std::string error = parseCommandLine(c.arguments).error;
        // Part of the message is enough, so its wording can change as long as the option, the
        // value or the hint stays in it.
        EXPECT_NE(error.find(c.mentioned), std::string::npos)
            << "'" << c.arguments.front() << "' gave: " << error;
        // The message has to stay on one line, even where it carries the usage text.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
    const std::string_view help = getHelpText();
    for (const std::string_view option :
         {"--years", "--tap-rate", "--strategy", "--seed", "--month-cap", "--csv", "--plot",
          "--plot-size", "--plot-strategies", "--help"}) {
        EXPECT_NE(help.find(option), std::string_view::npos) << option;
    }
}

}  // namespace
}  // namespace sim
