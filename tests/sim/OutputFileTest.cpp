/*
 * Writes output files into a temporary folder and checks both the content and what else is left
 * there. Regular files may be replaced; links, pipes, devices and folders have to be refused and
 * stay as they were. A dash means standard output or a plain file name, depending on what the
 * caller allows. The failing cases also look for the path in the message.
 */
#include "tools/sim/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/storage/TemporaryDirectory.h"

namespace sim {
namespace {

// Reads in binary mode, so the bytes are compared without any newline translation.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts direct entries of any kind without going into subfolders. A temporary file left behind by
// the writer would raise the number.
int countEntries(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

TEST(OutputFileTest, WritesANewFileAndReplacesARegularOneLeavingNothingBeside) {
    const TemporaryDirectory folder;
    const std::string path = (folder.getPath() / "table.csv").string();
    std::string error;

    ASSERT_TRUE(writeOutputFile(path, "first\n", StandardOutput::Allowed, error)) << error;
    // The second write meets the file made by the first one and has to replace its content, not
    // add to it.
    ASSERT_TRUE(writeOutputFile(path, "second\n", StandardOutput::Allowed, error)) << error;

    EXPECT_EQ(readWhole(path), "second\n");
    EXPECT_EQ(countEntries(folder.getPath()), 1);
}

TEST(OutputFileTest, WhatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const TemporaryDirectory folder;
    const std::filesystem::path target = folder.getPath() / "precious.txt";
    std::ofstream(target) << "keep me";
    const std::filesystem::path link = folder.getPath() / "link.csv";
    // The link points to a real file, so a writer that followed it would overwrite the text
    // checked at the end.
    std::filesystem::create_symlink(target, link);
    const std::filesystem::path fifo = folder.getPath() / "fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path directory = folder.getPath() / "folder.csv";
    std::filesystem::create_directory(directory);
    // A null device of the test's own: a writer that failed to refuse would replace this one, not
    // the system's.
    const std::filesystem::path device = folder.getPath() / "null.csv";
    // Making a device node usually needs special rights. Without them the device case is skipped
    // and the rest of the test still runs. Major 1 and minor 3 are the null device on Linux.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;

    const struct {
        std::string path;
        std::string_view said;
    } cases[] = {
        {link.string(), "a symbolic link"},
        {fifo.string(), "a FIFO"},
        {device.string(), "a device"},
        {directory.string(), "a directory"},
    };
    for (const auto& c : cases) {
        if (c.path == device.string() && !haveDevice) {
            continue;
        }
        std::string error;
        EXPECT_FALSE(writeOutputFile(c.path, "replaced", StandardOutput::Allowed, error)) << c.path;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    // The refusals alone do not prove that nothing was touched, so each target is checked for its
    // old content or its old kind.
    EXPECT_EQ(readWhole(target), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    if (haveDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
    // The text file, the link, the pipe and the folder make four entries, and the device is the
    // fifth where it could be created.
    EXPECT_EQ(countEntries(folder.getPath()), haveDevice ? 5 : 4);
}

TEST(OutputFileTest, DashIsStandardOutputOnlyWhereAllowed) {
    const TemporaryDirectory folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    // A dash taken as a file name is relative to the working directory, so the test moves into the
    // temporary folder to keep such a file there.
    std::filesystem::current_path(folder.getPath());
    std::string error;

    testing::internal::CaptureStdout();
    // The result is kept and checked after the capture has ended, so that a failure message is not
    // caught along with the output.
    const bool printed = writeOutputFile("-", "to the terminal\n", StandardOutput::Allowed, error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the terminal\n");
    EXPECT_TRUE(printed) << error;
    EXPECT_EQ(countEntries(folder.getPath()), 0);

    EXPECT_TRUE(writeOutputFile("-", "a picture", StandardOutput::NotAllowed, error)) << error;
    // Where standard output is not allowed, the dash is an ordinary file name and the write
    // succeeds.
    EXPECT_EQ(readWhole(folder.getPath() / "-"), "a picture");
    // Goes back before the temporary folder is destroyed, and so that later tests do not inherit
    // the changed directory.
    std::filesystem::current_path(previous);
}

TEST(OutputFileTest, AFolderThatDoesNotExistIsReportedWithThePath) {
    std::string error;
    EXPECT_FALSE(writeOutputFile("/no/such/folder/out.csv", "x", StandardOutput::Allowed, error));
    EXPECT_NE(error.find("/no/such/folder/out.csv"), std::string::npos) << error;
}

}  // namespace
}  // namespace sim
