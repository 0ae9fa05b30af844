/*
 * Checks how command-line arguments become engine options, what is passed on to the program, and
 * which values are refused. Each test calls parse() and reads the result's options, its leftover
 * arguments or its error text, so no window or engine is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

TEST(AppOptionsTest, ReadsTheEngineOptionsAndHandsBackTheRest) {
    // Mixes engine options with others. --screenshot-every takes two values, the interval 30 and
    // the folder shots, while the unknown flags and their values come back in their original
    // order.
    const AppOptions::Parsed parsed = AppOptions::parse(
        Args{"--data-dir", "/tmp/x", "--headless", "--frames", "120", "--dt", "0.05",
             "--screenshot", "a.png", "--screenshot-every", "30", "shots", "--script", "s.txt"});
    ASSERT_EQ(parsed.error, "");
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_FLOAT_EQ(*o.dt, 0.05f);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.screenshotEvery, 30);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(parsed.rest, (Args{"--data-dir", "/tmp/x", "--script", "s.txt"}));
}

TEST(AppOptionsTest, NoOptionsMeanAWindow) {
    // No argument is read when the count is zero, so a null array is accepted.
    const AppOptions::Parsed parsed = AppOptions::parse(0, nullptr);
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.frames);
}

TEST(AppOptionsTest, RejectsUnusableValues) {
    struct Case {
        Args args;
        const char* errorStart;
    };
    // Covers missing values, trailing text as in 10x, numbers out of range, and options that
    // conflict or lack --headless. 0.0009 falls just under the lower limit for --dt.
    const Case cases[] = {
        {{"--headless", "--frames"}, "--frames needs"},
        {{"--headless", "--frames", "-3"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "10x"}, "--frames needs a whole number"},
        {{"--headless", "--dt", "0"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--dt", "nan"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--dt", "1e-30"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--dt", "0.0009"}, "--dt needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--screenshot-every", "0", "dir"}, "--screenshot-every needs"},
        {{"--headless", "--screenshot-every", "5"}, "--screenshot-every needs"},
        {{"--frames", "10"}, "--frames, --dt"},
        {{"--headless", "--no-render", "--screenshot", "a.png"}, "--no-render draws nothing"},
    };
    for (const Case& c : cases) {
        const std::string error = AppOptions::parse(c.args).error;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.args.back() << ": " << error;
    }
    // The shortest frame still steps a day's wait in 86.4 million frames.
    const AppOptions::Parsed shortest = AppOptions::parse(Args{"--headless", "--dt", "0.001"});
    // The lower limit itself is accepted, unlike 0.0009 above.
    EXPECT_EQ(shortest.error, "");
    EXPECT_EQ(shortest.options.dt, 0.001f);
}

}  // namespace
}  // namespace engine
