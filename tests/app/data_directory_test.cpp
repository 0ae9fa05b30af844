/*
 * Checks what DataDirectory::open does with a folder on a real file system: it makes the folder
 * when missing, holds a lock on it for as long as the returned object lives, and gives an error
 * text instead of a directory when it cannot. Each test works in its own temporary folders, and
 * links are planted before the open call that has to deal with them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/DataDirectory.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes as they are. A file that cannot be opened gives an empty string, which differs
// from the text the caller expects.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(DataDirectory, OneProgramAtATimeHoldsTheFolder) {
    const TemporaryDirectory root;
    const fs::path folder = root.getPath() / "made" / "here";
    // Held in an optional so that the test can end the holder's life early with reset().
    std::optional<DataDirectory::Opened> first = DataDirectory::open(folder);
    ASSERT_TRUE(first->directory) << first->error;
    EXPECT_TRUE(fs::is_directory(folder));

    // The second open comes from the same process while `first` is alive, so the lock must hold
    // within one process too.
    const DataDirectory::Opened second = DataDirectory::open(folder);
    EXPECT_FALSE(second.directory);
    EXPECT_EQ(second.error, "the data directory " + folder.string() +
                                " is in use by another pomerune; close that one first");

    first.reset();
    EXPECT_TRUE(DataDirectory::open(folder).directory) << "the lock goes with its holder";
}

// A link planted under a name the start-up uses must lead nowhere: neither the write check nor
// the lock may open, truncate or create what it points to.
TEST(DataDirectory, PlantedLinksAreNeitherFollowedNorTruncated) {
    const TemporaryDirectory folder;
    const TemporaryDirectory outside;
    const fs::path target = outside.getPath() / "precious.txt";
    std::ofstream(target) << "precious";
    // The name of the write check ends in the process id, so the link has to carry the id of this
    // very process to be in the way.
    fs::create_symlink(target,
                       folder.getPath() / (".pomerune-write-check-" + std::to_string(::getpid())));
    EXPECT_TRUE(DataDirectory::open(folder.getPath()).directory);
    EXPECT_EQ(readFile(target), "precious");

    const TemporaryDirectory linkedLock;
    fs::create_symlink(outside.getPath() / "lock", linkedLock.getPath() / "pomerune.lock");
    const DataDirectory::Opened refused = DataDirectory::open(linkedLock.getPath());
    EXPECT_FALSE(refused.directory);
    EXPECT_NE(refused.error.find("pomerune.lock is a link"), std::string::npos) << refused.error;
    // The link's target never existed, so an open that followed the link and created the file
    // would show up here.
    EXPECT_FALSE(fs::exists(outside.getPath() / "lock"));
}

}  // namespace
