/*
 * Passes argument lists to ProgramOptions::parse and checks the options and the error text that
 * come back together in one Parsed. An empty error means the list was accepted, so the tests that
 * look closely at options assert on it first. Refused lists are checked by a piece of their
 * message, and the usage text by the option names it has to hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace {

using Args = std::vector<std::string>;

TEST(ProgramOptions, ReadsTheGamesOwnOptionsAndHandsTheRestToTheEngine) {
    const ProgramOptions::Parsed parsed =
        ProgramOptions::parse(Args{"--data-dir", "/tmp/save", "--headless", "--assets", "art",
                                   "--frames", "10", "--assets", "more art", "--script", "s.txt"});
    ASSERT_EQ(parsed.error, "");
    const ProgramOptions& options = parsed.options;
    EXPECT_EQ(options.dataDir, "/tmp/save");
    // A repeated --assets adds a folder to the list instead of replacing the last one, and the
    // order of the command line is kept.
    EXPECT_EQ(options.assetDirs, (Args{"art", "more art"}));
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_TRUE(options.engine.headless);
    EXPECT_EQ(options.engine.frames, 10);
    EXPECT_FALSE(options.help);
}

// "--opt=value" is the same as "--opt value", the engine's options included; a value may hold
// "=" itself.
TEST(ProgramOptions, TakesAValueAfterAnEqualsSignAsWell) {
    const ProgramOptions::Parsed parsed =
        ProgramOptions::parse(Args{"--data-dir=/tmp/a=b", "--headless", "--frames=10",
                                   "--assets=art", "--verbose", "--version"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.dataDir, "/tmp/a=b");
    EXPECT_EQ(parsed.options.assetDirs, Args{"art"});
    EXPECT_EQ(parsed.options.engine.frames, 10);
    EXPECT_TRUE(parsed.options.verbose);
    EXPECT_TRUE(parsed.options.version);
    // Nothing after the equals sign counts as a missing value, with the same message as a bare
    // --data-dir.
    EXPECT_EQ(ProgramOptions::parse(Args{"--data-dir="}).error, "--data-dir needs a folder");
}

TEST(ProgramOptions, TakesAFixedFrameClockInTheWindowToo) {
    const ProgramOptions::Parsed window = ProgramOptions::parse(Args{"--dt", "0.05"});
    ASSERT_EQ(window.error, "");
    EXPECT_FALSE(window.options.engine.headless);
    // The fallback 0 differs from both values expected in this test, so a dt that was never set
    // fails the check.
    EXPECT_FLOAT_EQ(window.options.engine.dt.value_or(0), 0.05f);

    const ProgramOptions::Parsed headless = ProgramOptions::parse(Args{"--headless", "--dt", "1"});
    ASSERT_EQ(headless.error, "");
    EXPECT_FLOAT_EQ(headless.options.engine.dt.value_or(0), 1.0f);
}

TEST(ProgramOptions, RefusesWhatItCannotUse) {
    // Each case pairs an argument list with a piece of its error, so an entry such as "--dt needs"
    // leaves the rest of the wording free. The count 99999999999 is beyond a 32-bit int, whose
    // largest value is 2147483647, and has to be refused rather than wrapped to some smaller
    // number.
    const std::vector<std::pair<Args, std::string>> cases = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--headless", "stray"}, "unknown option: stray"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--script"}, "--script needs a file name"},
        {{"--dt"}, "--dt needs"},
        {{"--dt", "-1"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--frames", "5"}, "need --headless"},
        // A frame of ages would hang the first frame that runs a repeating timer.
        {{"--headless", "--dt", "1e30"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--dt", "1.5"}, "from 0.001 to 1, not '1.5'"},
        {{"--dt", "1e5"}, "from 0.001 to 1, not '1e5'"},
        {{"--headless", "--frames", "99999999999"}, "--frames needs a whole number from 0 to"},
        {{"--headless", "--screenshot-every", "99999999999", "d"}, "--screenshot-every needs"},
    };
    for (const auto& [args, expected] : cases) {
        const std::string error = ProgramOptions::parse(args).error;
        // A list that was wrongly accepted has an empty error, in which none of the expected
        // pieces can be found, so it fails here too.
        EXPECT_NE(error.find(expected), std::string::npos)
            << "for " << args.front() << ": '" << error << "'";
    }
}

TEST(ProgramOptions, UsageListsEveryOptionTheEnginesIncluded) {
    EXPECT_TRUE(ProgramOptions::parse(Args{"--help"}).options.help);
    const std::string usage = ProgramOptions::usage("pomerune");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(usage.rfind("usage: pomerune", 0), 0u);
    // The space at the end of "--screenshot " matters: without it the text of "--screenshot-every"
    // would satisfy the search and a missing --screenshot would go unnoticed.
    for (const char* option :
         {"--data-dir", "--assets", "--script", "--help", "--headless", "--frames", "--dt",
          "--screenshot ", "--screenshot-every", "--no-render"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
