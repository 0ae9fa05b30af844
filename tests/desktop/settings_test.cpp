/*
 * Exercises the settings reads of the Native_ functions against a settings.json in the fixture's
 * data folder. Each test first puts the file in place, or leaves it out, then calls startHost and
 * reads keys back with a default that differs from the file's value, so the result tells which of
 * the two was used. logLines collects what the host reports: nothing for a missing file or a value
 * of the wrong type, exactly one line for a file that is refused as a whole.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

using SettingsTest = DesktopHostTest;

TEST_F(SettingsTest, WithoutFileEveryReadGivesItsDefault) {
    startHost();
    EXPECT_TRUE(Native_InitPronounce());
    EXPECT_TRUE(Native_HasPronounceLoaded());
    EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 3600);
    EXPECT_FLOAT_EQ(Native_GetFloatPronounce("rfr", 0.1f), 0.1f);
    EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfr", 0.1), 0.1);
    EXPECT_TRUE(Native_GetBoolPronounce("atit", true));
    EXPECT_EQ(Native_GetStringPronounce("tail", "#pomerune"), "#pomerune");
    EXPECT_TRUE(Native_IsInSubmit());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsTest, PresentValuesOfTheRightTypeAreUsed) {
    writeSettings(R"({"amr": 60, "rfr": 0.25, "rfsm": 4, "atit": false, "tail": "x #tag",
                      "sub": 0})");
    startHost();
    EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 60);
    EXPECT_FLOAT_EQ(Native_GetFloatPronounce("rfr", 0.1f), 0.25f);
    // A whole number in the file is accepted where a double is asked for: 4 reads as 4.0, not as
    // the default 6.0. The reverse does not hold, as 1.5 read as an int gives the default.
    EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfsm", 6.0), 4.0);
    EXPECT_FALSE(Native_GetBoolPronounce("atit", true));
    EXPECT_EQ(Native_GetStringPronounce("tail", ""), "x #tag");
    EXPECT_FALSE(Native_IsInSubmit());
}

TEST_F(SettingsTest, MissingKeysAndValuesOfAnotherTypeGiveTheDefault) {
    writeSettings(R"({"amr": "60", "acr": 1.5, "big": 4294967296, "atit": 1, "tail": 7,
                      "rfr": "fast", "list": [1, 2], "nested": {"amr": 5}, "none": null,
                      "huge": 1e300})");
    startHost();
    EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 3600);
    EXPECT_EQ(Native_GetIntPronounce("acr", 60), 60);
    // 4294967296 is 2^32, one past the 32-bit unsigned range. Cutting it down to 32 bits would
    // give 0, so getting 7 shows that the range is checked before the conversion.
    EXPECT_EQ(Native_GetIntPronounce("big", 7), 7);
    EXPECT_TRUE(Native_GetBoolPronounce("atit", true));
    EXPECT_EQ(Native_GetStringPronounce("tail", "d"), "d");
    EXPECT_DOUBLE_EQ(Native_GetDoublePronounce("rfr", 0.1), 0.1);
    EXPECT_EQ(Native_GetStringPronounce("list", "d"), "d");
    EXPECT_EQ(Native_GetIntPronounce("nested", 2), 2);
    EXPECT_EQ(Native_GetIntPronounce("none", 3), 3);
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so the float read
    // falls back instead of returning infinity.
    EXPECT_FLOAT_EQ(Native_GetFloatPronounce("huge", 0.5f), 0.5f);
    EXPECT_EQ(Native_GetIntPronounce("absent", -4), -4);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsTest, ABrokenFileIsReportedOnceInOneLineAndIgnored) {
    // Three ways to be broken: JSON cut off in the middle, valid JSON whose root is an array
    // instead of an object, and bytes that cannot occur in UTF-8.
    for (const char* text : {R"({"amr": 60,)", "[1, 2, 3]", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        logLines.clear();
        writeSettings(text);
        startHost();
        EXPECT_TRUE(Native_InitPronounce());
        EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 3600);
        // The second read is deliberate: the line count below stays at one only if reads do not
        // report the broken file again.
        EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 3600);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("settings.json"), std::string::npos);
        EXPECT_EQ(logLines[0].find('\n'), std::string::npos);
    }
}

// None of these may hang, grow without bound or abort the start: each is one line, and the
// defaults hold.
TEST_F(SettingsTest, AFileThatIsNoPlainSmallFileIsRefusedInOneLine) {
    namespace fs = std::filesystem;
    const TemporaryDirectory outside;
    // The link's target holds valid settings, so reading 3600 instead of 60 shows that the link
    // itself is refused, whatever it points to.
    const fs::path good = outside.getPath() / "good.json";
    std::ofstream(good) << R"({"amr": 60})";
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to a good file", [&](const fs::path& file) { fs::create_symlink(good, file); }},
        {"over 4 MB",
         [](const fs::path& file) {
             // The padding alone is 4 << 20 = 4194304 bytes, so the keys and quotes around it push
             // the file just over 4 MB while it remains valid JSON.
             std::ofstream(file) << "{\"amr\": 60, \"pad\": \"" << std::string(4 << 20, 'x')
                                 << "\"}";
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        logLines.clear();
        const fs::path file = dataDirectory() / "settings.json";
        // Clears the previous case's entry, since creating a folder, pipe or link fails on a taken
        // name. For a link, remove_all deletes the link and leaves its target alone.
        fs::remove_all(file);
        make(file);
        startHost();
        EXPECT_EQ(Native_GetIntPronounce("amr", 3600), 3600);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("settings.json"), std::string::npos) << logLines[0];
    }
}

TEST_F(SettingsTest, InstalledApplicationsAndTheDebugFlagComeFromTheFile) {
    writeSettings(R"({"desktop.installed": ["varnek.lomat.drovek"], "desktop.debug": true})");
    startHost();
    EXPECT_TRUE(Native_CheckApplicationInstalled("varnek.lomat.drovek"));
    EXPECT_FALSE(Native_CheckApplicationInstalled("varnek.lomat.other"));
    EXPECT_TRUE(Native_IsDebug());
}

}  // namespace
