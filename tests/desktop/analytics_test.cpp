#include <gtest/gtest.h>

#include <fstream>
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
        events.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return events;
}

TEST_F(AnalyticsTest, EachEventIsOneLineOfJsonWithItsFieldsAndTime) {
    startHost();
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
    EXPECT_EQ(events[1]["label"], "missing \xEF\xBF\xBD picture");
}

}  // namespace
