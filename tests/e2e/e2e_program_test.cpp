// The program pomerune as a player or a script starts it: a child process with its own options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ImageIO.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/SavedGame.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Counts newline characters, so a last line without one is not included.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class ProgramTest : public ::testing::Test {
  protected:
    // No environment is given, so the child inherits the test's own; the options in `args` decide
    // how it runs.
    ProgramRun run(const std::vector<std::string>& args) const {
        return runProgram(folder.getPath(), args);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file before a child is started to read it. The returned path is the one the program's
    // messages are compared with.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path path = folder.getPath() / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // Searches the node itself first, then its children in depth. A null node is answered before
    // the lookups, because reading a key from a null value throws.
    static bool containsClass(const nlohmann::json& node, const std::string& name) {
        if (node.is_null()) {
            return false;
        }
        if (node["class"] == name) {
            return true;
        }
        return std::any_of(node["children"].begin(), node["children"].end(),
                           [&](const nlohmann::json& child) { return containsClass(child, name); });
    }

    // Must stay declared before dataDir, whose initializer asks it for the path; members are
    // initialized in the order of declaration.
    const TemporaryDirectory folder;
    const std::string dataDir = (folder.getPath() / "data").string();
};

TEST_F(ProgramTest, AScriptTapsTheTitleAndWritesTheSceneTreeAndAScreenshot) {
    // The first run is over, so the title leads to the room.
    writeSavedGame(dataDir, endFirstRun);
    // The out/ paths are relative and end up in the test's folder, which is also the child's
    // working directory.
    const std::string script = write("steps.txt",
                                     "# from the title to the room\n"
                                     "wait 0.5\n"
                                     "tapnode title.png\n"
                                     "wait 2.5\n"
                                     "tree out/tree.json\n"
                                     "screenshot out/room.png\n");
    // Frames of a tenth of a second: the fade and the waits take the same game time in fewer
    // drawn frames.
    const ProgramRun result =
        run({"--headless", "--dt", "0.1", "--data-dir", dataDir, "--script", script});
    ASSERT_EQ(result.status, 0) << result.err;

    std::ifstream treeFile(folder.getPath() / "out" / "tree.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // assertion turns into a plain failure.
    const nlohmann::json tree = nlohmann::json::parse(treeFile, nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_TRUE(containsClass(tree["scene"], "MainScene"));
    EXPECT_FALSE(containsClass(tree["scene"], "TitleScene"));
    EXPECT_EQ(tree["notification"]["class"], "DesktopHostOverlay");

    const engine::RefPtr<engine::Texture> shot =
        engine::ImageIO::loadImage((folder.getPath() / "out" / "room.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 640);
    EXPECT_EQ(shot->getHeight(), 1136);
}

TEST_F(ProgramTest, HelpListsTheOptionsAndBadInputEndsWithItsOwnStatus) {
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);

    // A plain file stands where a parent folder is needed, so no folder can be made at
    // plain-file/save.
    const std::string notAFolder = write("plain-file", "x");
    const std::string malformed = write("bad.txt", "wait 1\ntap here\n");
    const std::string impossible = write("stuck.txt", "wait 0.1\ntapnode no_such_node\nwait 1\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // The statuses tell the failures apart: 2 for options or a script that cannot be understood, 1
    // for an unusable data folder, 3 for a well-formed script whose step cannot be carried out.
    const std::vector<Case> cases = {
        {{"--bogus"}, 2, "pomerune: unknown option: --bogus\nusage: pomerune"},
        {{"--headless", "--frames", "many"}, 2, "--frames needs a whole number"},
        {{"--headless", "--data-dir", notAFolder + "/save"},
         1,
         "pomerune: cannot use the data directory " + notAFolder + "/save: "},
        {{"--headless", "--data-dir", dataDir, "--script", malformed},
         2,
         "pomerune: " + malformed + ":2: tap needs X Y\n"},
        {{"--headless", "--data-dir", dataDir, "--script", impossible},
         3,
         "pomerune: " + impossible + ":2: no visible node named no_such_node\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back() << "\n" << result.err;
        // The message may be only a part of the error output, as with the unknown option, where
        // the usage text follows it.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // An unusable data folder is one line, and nothing was started before it.
    const ProgramRun unusable = run({"--headless", "--data-dir", notAFolder + "/save"});
    EXPECT_EQ(lineCount(unusable.err), 1u) << unusable.err;
    EXPECT_FALSE(fs::exists(folder.getPath() / "plain-file" / "save"));
}

}  // namespace
