/*
 * Checks the reading of script text into steps, without running any. Script::parse takes the text
 * and a name that is used only in messages; Script::load reads a file and reports under its path.
 * A script is either whole, with an empty error and one step for each meaningful line, or refused,
 * with an error and no steps. The tests go by the fields each kind of step fills: seconds, from
 * and to, text or index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptParse, ReadsEveryStepWithItsLineSkippingCommentsAndBlankLines) {
    const Script script = Script::parse(
        "# start\n"
        "wait 2.5\n"
        "\n"
        "  tap 320 568  # the middle\r\n"
        "drag 10 20 30 40 0.5\n"
        "tapnode help plate\n"
        "tapnode 7\n"
        "alert 1\n"
        "screenshot out/title#1 shot.png\n"
        "tree tree.json\n"
        "quit",
        "s.txt");
    ASSERT_EQ(script.error, "");
    // Must stop the test on a mismatch, as the checks below index into the steps.
    ASSERT_EQ(script.steps.size(), 9u);
    const std::vector<std::pair<Kind, int>> kindsAndLines = {
        {Kind::Wait, 2},       {Kind::Tap, 4},     {Kind::Drag, 5},
        {Kind::TapNode, 6},    {Kind::TapNode, 7}, {Kind::Alert, 8},
        {Kind::Screenshot, 9}, {Kind::Tree, 10},   {Kind::Quit, 11},
    };
    for (std::size_t i = 0; i < kindsAndLines.size(); ++i) {
        EXPECT_EQ(script.steps[i].kind, kindsAndLines[i].first) << i;
        EXPECT_EQ(script.steps[i].line, kindsAndLines[i].second) << i;
    }
    EXPECT_FLOAT_EQ(script.steps[0].seconds, 2.5f);
    EXPECT_EQ(script.steps[1].from, engine::Vec2(320, 568));
    EXPECT_EQ(script.steps[2].from, engine::Vec2(10, 20));
    EXPECT_EQ(script.steps[2].to, engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(script.steps[2].seconds, 0.5f);
    EXPECT_EQ(script.steps[3].text, "help plate");
    EXPECT_EQ(script.steps[5].index, 1);
    // A # inside a word belongs to the path, while the one after blanks in the tap line starts a
    // comment. Blanks within a path or a name are kept.
    EXPECT_EQ(script.steps[6].text, "out/title#1 shot.png");
}

TEST(ScriptParse, RefusesAMalformedLineWithFileLineAndReason) {
    // The limits on seconds are checked on both sides: -1 is below 0, 86400.5 just above 86400.
    // The value 3.4e38 still fits in a float, so it takes the range check and not the number
    // reader to refuse it. "1s" must fail because of what follows the number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 1", "unknown step 'jump'"},
        {"wait", "wait needs SECONDS"},
        {"wait -1", "wait needs a number of seconds from 0 to 86400, not '-1'"},
        {"wait 3.4e38", "not '3.4e38'"},
        {"wait 86400.5", "not '86400.5'"},
        {"drag 0 0 10 10 1e9", "drag needs a number of seconds from 0 to 86400"},
        {"wait 1s", "not '1s'"},
        {"wait nan", "not 'nan'"},
        {"tap 10", "tap needs X Y"},
        {"tap 700 10", "X in 0..640"},
        {"tap 10 -1", "X in 0..640"},
        {"drag 0 0 10 10", "drag needs X1 Y1 X2 Y2 SECONDS"},
        {"tapnode", "tapnode needs"},
        {"tapnode -1", "a tag other than -1"},
        {"alert -1", "alert needs a button INDEX"},
        {"alert x", "alert needs a button INDEX"},
        {"screenshot", "screenshot needs a PATH"},
        {"tree", "tree needs a PATH"},
        {"quit now", "quit takes nothing"},
    };
    for (const auto& [line, reason] : cases) {
        const Script script = Script::parse("# ok\nwait 1\n" + line + "\nwait 1\n", "s.txt");
        EXPECT_EQ(script.error.rfind("s.txt:3: ", 0), 0u) << line << ": " << script.error;
        EXPECT_NE(script.error.find(reason), std::string::npos) << line << ": " << script.error;
        EXPECT_TRUE(script.steps.empty()) << line;
    }
}

TEST(ScriptParse, LoadsAFileAndSaysWhenItCannot) {
    const TemporaryDirectory folder;
    const std::string path = (folder.getPath() / "steps.txt").string();
    std::ofstream(path) << "wait 1\nquit\n";
    EXPECT_EQ(Script::load(path).steps.size(), 2u);

    std::ofstream(folder.getPath() / "empty.txt");
    // An empty file is a script with nothing to do, not an error.
    EXPECT_EQ(Script::load((folder.getPath() / "empty.txt").string()).error, "");

    const std::string missing = (folder.getPath() / "missing.txt").string();
    EXPECT_EQ(Script::load(missing).error, missing + ": cannot read the script");
    // A folder can be opened like a file on some systems and fails only when read, so it needs a
    // case apart from the missing path.
    EXPECT_NE(Script::load(folder.getPath().string()).error, "");
}

}  // namespace
