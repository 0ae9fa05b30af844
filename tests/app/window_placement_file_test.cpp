/*
 * Saves and loads window placements in fresh temporary folders, and checks both what comes back
 * and what is left on disk. A load gives no placement when there is none it can use, and can put
 * the reason in a text passed by the caller. The mute setting is read by a call of its own but
 * written together with the placement.
 */
#include "app/WindowPlacementFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowPlacementFileTest, APlacementSavedIsTheOneLoadedAndReplacesTheLastWhole) {
    const TemporaryDirectory data;
    EXPECT_FALSE(WindowPlacementFile::load(data.getPath())) << "nothing saved yet";
    // A negative position is valid and has to survive, as a window may stand partly past the left
    // edge of the screen.
    const engine::WindowPlacement first{-20, 30, 540, 959, false};
    const engine::WindowPlacement second{100, 80, 700, 1243, true};
    ASSERT_TRUE(WindowPlacementFile::save(data.getPath(), first));
    EXPECT_EQ(WindowPlacementFile::load(data.getPath()), first);
    ASSERT_TRUE(WindowPlacementFile::save(data.getPath(), second));
    EXPECT_EQ(WindowPlacementFile::load(data.getPath()), second);
    // Counts every entry of the folder, so a second file of any name would fail the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.getPath()), fs::directory_iterator()), 1)
        << "no new file left behind";
}

TEST(WindowPlacementFileTest, TheMuteIsKeptBesideThePlacement) {
    const TemporaryDirectory data;
    EXPECT_FALSE(WindowPlacementFile::loadMuted(data.getPath()));
    const engine::WindowPlacement placement{10, 20, 540, 959, false};
    // True comes first so that false has to overwrite it; false alone would look the same as
    // nothing saved.
    for (const bool muted : {true, false}) {
        ASSERT_TRUE(WindowPlacementFile::save(data.getPath(), placement, nullptr, muted));
        EXPECT_EQ(WindowPlacementFile::loadMuted(data.getPath()), muted);
        EXPECT_EQ(WindowPlacementFile::load(data.getPath()), placement);
    }
}

TEST(WindowPlacementFileTest, AFileThatIsNoPlacementIsReportedAndNotUsed) {
    // Each text breaks one rule: it is not JSON, not an object, lacks the height, has a width of
    // 0, has a fraction, or has an x too large for a 32-bit int.
    const char* const texts[] = {
        "not json",
        "[1, 2, 3]",
        R"({"x": 1, "y": 2, "width": 300})",
        R"({"x": 1, "y": 2, "width": 0, "height": 500})",
        R"({"x": 1, "y": 2, "width": 300.5, "height": 500})",
        R"({"x": 99999999999, "y": 2, "width": 300, "height": 500})",
    };
    for (const char* text : texts) {
        const TemporaryDirectory data;
        std::ofstream(data.getPath() / WindowPlacementFile::FILE_NAME) << text;
        std::string problem;
        EXPECT_FALSE(WindowPlacementFile::load(data.getPath(), &problem)) << text;
        EXPECT_NE(problem.find(WindowPlacementFile::FILE_NAME), std::string::npos) << text;
    }
}

TEST(WindowPlacementFileTest, ALinkInThePlaceOfTheFileIsNeitherReadNorFollowedNorReplaced) {
    const TemporaryDirectory data;
    const TemporaryDirectory elsewhere;
    const fs::path target = elsewhere.getPath() / "target.json";
    // The target holds a usable placement, so a load that followed the link would succeed and be
    // noticed.
    std::ofstream(target) << R"({"x": 1, "y": 2, "width": 300, "height": 500})";
    fs::create_symlink(target, data.getPath() / WindowPlacementFile::FILE_NAME);
    std::string problem;
    EXPECT_FALSE(WindowPlacementFile::load(data.getPath(), &problem));
    EXPECT_FALSE(problem.empty());

    // Emptied so that the message checked next can only come from the save.
    problem.clear();
    EXPECT_FALSE(WindowPlacementFile::save(data.getPath(), {5, 6, 400, 700, false}, &problem));
    EXPECT_NE(problem.find("is not a regular file"), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_symlink(data.getPath() / WindowPlacementFile::FILE_NAME));
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
              R"({"x": 1, "y": 2, "width": 300, "height": 500})");
}

}  // namespace
