/*
 * Pins down how FileUtils turns an asset name into a full path and reads the file behind it. The
 * fixture builds two search folders and one file outside them in a temporary root, and each file's
 * content tells which copy was found. FileUtils is a singleton, so the fixture saves the search
 * paths before changing them and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "files_temporary_folder.h"

namespace engine {
namespace {

// Two asset folders, "first" before "second", both holding "both.png".
class FileSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSearchPaths = files.getSearchPaths();
        root.write("first/both.png", "first");
        root.write("first/sub/deep.png", "deep");
        root.write("second/both.png", "second");
        root.write("second/only_second.png", "only");
        root.write("secret.txt", "outside");
        files.setSearchPaths({root / "first", root / "second"});
    }
    void TearDown() override { files.setSearchPaths(savedSearchPaths); }

    FileUtils& files = FileUtils::getInstance();
    TemporaryFolder root;
    std::vector<std::string> savedSearchPaths;
};

TEST_F(FileSearchTest, FirstSearchPathHoldingTheFileWins) {
    EXPECT_EQ(files.fullPathForFilename("both.png"), root / "first/both.png");
    EXPECT_EQ(files.fullPathForFilename("only_second.png"), root / "second/only_second.png");
    EXPECT_EQ(files.fullPathForFilename("sub/deep.png"), root / "first/sub/deep.png");

    // The folder is already on the list in second place; adding it again at the front must still
    // change which copy wins.
    files.addSearchPath(root / "second", true);
    EXPECT_EQ(files.fullPathForFilename("both.png"), root / "second/both.png");
}

TEST_F(FileSearchTest, AddedPathGoesLastUnlessAskedToGoFirst) {
    root.write("third/both.png", "third");
    root.write("third/only_third.png", "third");
    files.addSearchPath(root / "third");
    EXPECT_EQ(files.fullPathForFilename("both.png"), root / "first/both.png");
    EXPECT_EQ(files.fullPathForFilename("only_third.png"), root / "third/only_third.png");
    // Search paths are stored with a closing slash, even when added without one.
    EXPECT_EQ(files.getSearchPaths().back(), root / "third/");
}

TEST_F(FileSearchTest, MissingNamesAndFoldersAreNotFiles) {
    // "sub" does exist under the first search path, but as a folder, and "first" names a search
    // path rather than something inside one.
    for (const std::string name : {"", "nothing.png", "sub", "first"}) {
        EXPECT_EQ(files.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
    }
}

TEST_F(FileSearchTest, AbsoluteNameIsUsedAsItIs) {
    // This file is in neither search folder, so only the absolute name can reach it.
    EXPECT_EQ(files.fullPathForFilename(root / "secret.txt"), root / "secret.txt");
    EXPECT_EQ(files.fullPathForFilename(root / "absent.txt"), "");
}

TEST_F(FileSearchTest, NameClimbingOutOfTheSearchPathIsRefused) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // What counts is whether the name climbs above its starting folder. "sub/../both.png" goes
    // down one and up one, so it stays inside and resolves to a tidy path. "../first/both.png" is
    // refused although it would land in a search folder again.
    const std::vector<Case> cases = {
        {"../secret.txt", ""},
        {"sub/../../secret.txt", ""},
        {"../first/both.png", ""},
        {"sub/../both.png", root / "first/both.png"},
        {"./sub/./deep.png", root / "first/sub/deep.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_FALSE(files.getStringFromFile("../secret.txt"));
}

TEST_F(FileSearchTest, ReadsWholeFiles) {
    // The explicit length is needed because the first byte is zero, where a plain C string would
    // end.
    const std::string binary("\x00\xff\x7f\n\r", 5);
    root.write("second/blob.bin", binary);
    root.write("second/empty.txt", "");

    const auto data = files.getDataFromFile("blob.bin");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (std::vector<std::uint8_t>{0x00, 0xff, 0x7f, '\n', '\r'}));
    EXPECT_EQ(files.getStringFromFile("both.png"), "first");
    // An empty file gives an empty string, which differs from the missing result a file that is
    // not there gives.
    EXPECT_EQ(files.getStringFromFile("empty.txt"), "");
    EXPECT_FALSE(files.getDataFromFile("nothing.bin"));
    EXPECT_FALSE(files.getStringFromFile("nothing.txt"));
}

}  // namespace
}  // namespace engine
