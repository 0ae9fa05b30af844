/*
 * Checks the log sink and the list of missing assets that are reported once. Both are state shared
 * by the whole process, so the fixture clears the list and installs a sink that collects lines
 * before each test, then undoes both afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetReportedMissing();
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        setLogSink({});
        resetReportedMissing();
    }

    std::vector<std::string> lines;
};

TEST_F(LogTest, LogLineGoesToTheSink) {
    logLine("hello");
    EXPECT_EQ(lines, std::vector<std::string>{"hello"});
}

TEST_F(LogTest, EmptySinkRestoresStandardError) {
    setLogSink({});
    ::testing::internal::CaptureStderr();
    logLine("to stderr");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr\n");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, MissingAssetIsReportedOncePerKindAndName) {
    EXPECT_TRUE(reportMissingOnce("picture", "room_bg_01.png"));
    EXPECT_FALSE(reportMissingOnce("picture", "room_bg_01.png"));
    EXPECT_TRUE(reportMissingOnce("frame", "room_bg_01.png"));
    EXPECT_TRUE(reportMissingOnce("sound", "se_tap.ogg", "unreadable: bad header"));
    // Kind and name form the key and the reason does not, so a new reason for a known asset stays
    // silent.
    EXPECT_FALSE(reportMissingOnce("sound", "se_tap.ogg", "another reason"));

    const std::vector<std::string> expected = {
        "missing picture: room_bg_01.png",
        "missing frame: room_bg_01.png",
        "missing sound: se_tap.ogg (unreadable: bad header)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(reportedMissing(), expected);
}

TEST_F(LogTest, ResetReportsAgain) {
    reportMissingOnce("font", "a.ttf");
    resetReportedMissing();
    EXPECT_TRUE(reportedMissing().empty());
    EXPECT_TRUE(reportMissingOnce("font", "a.ttf"));
    // One line from before the reset and one from after it: the reset clears the reported list,
    // not what the sink has received.
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace engine
