/*
 * Checks the analytics file of the desktop host, where events and error reports are appended as
 * lines of JSON. One test reads the lines back and compares their fields; the other puts something
 * other than a regular file in its place and expects the events to be dropped with a single log
 * line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

using AnalyticsTest = DesktopHostTest;

std::vector<nlohmann::json> readEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a malformed line gives a discarded value instead of
        // throwing, and the caller's is_object check then fails on it.
        events.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return events;
}

TEST_F(AnalyticsTest, EachEventIsOneLineOfJsonWithItsFieldsAndTime) {
    startHost();
    // The label holds quotes and a line break. Unescaped, the break would split the event over two
    // lines and spoil the count.
    Native_Analytics("SHARE", "room", "twitter \"quoted\"\n", 1);
    Native_ErrorReport("story", "missing \xff picture");
    const std::vector<nlohmann::json> events = readEvents(dataDirectory() / "analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    for (const nlohmann::json& event : events) {
        ASSERT_TRUE(event.is_object()) << event;
        EXPECT_TRUE(event["time"].is_number_integer());
        EXPECT_GT(event["time"].get<long long>(), 0);
    }
    EXPECT_EQ(events[0]["category"], "SHARE");
    EXPECT_EQ(events[0]["action"], "room");
    EXPECT_EQ(events[0]["label"], "twitter \"quoted\"\n");
    EXPECT_EQ(events[0]["value"], 1);
    EXPECT_EQ(events[1]["category"], "ERROR");
    // The byte 0xFF is never valid in UTF-8, so it is written as the replacement character U+FFFD,
    // whose three bytes are EF BF BD.
    EXPECT_EQ(events[1]["label"], "missing \xEF\xBF\xBD picture");
}

// A link must not carry the events out of the data directory, and a pipe must not stop the game.
TEST_F(AnalyticsTest, OnlyARegularFileOfTheDataDirectoryReceivesEvents) {
    namespace fs = std::filesystem;
    const TemporaryDirectory outside;
    const fs::path target = outside.getPath() / "kept.txt";
    // Opening a pipe for writing normally blocks until somebody reads it, so that case would hang
    // here rather than fail.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"a link", [&](const fs::path& file) { fs::create_symlink(target, file); }},
        {"a dangling link",
         [&](const fs::path& file) { fs::create_symlink(outside.getPath() / "new.txt", file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        std::ofstream(target) << "kept";
        logLines.clear();
        const fs::path file = dataDirectory() / "analytics.jsonl";
        fs::remove_all(file);
        make(file);
        startHost();
        Native_Analytics("SHARE", "room", "twitter", 1);
        Native_Analytics("SHARE", "room", "twitter", 1);
        // Two events were sent but one line is logged: the host reports the trouble once, not per
        // event.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("analytics.jsonl"), std::string::npos) << logLines[0];
        std::ifstream kept(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(outside.getPath() / "new.txt"));
    }
}

}  // namespace
