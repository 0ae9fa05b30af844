/*
 * Writes frame times through FrameStatsFile and compares the finished file with the exact text
 * expected, then offers paths that have to be refused. Opening gives either a file to add rows to
 * or an error text. The file is read back after close, when the rows have to be on disk.
 */
#include "app/FrameStatsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ProgramOptions.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FrameStatsFileTest, EveryFrameIsARowOfItsUpdateAndDrawTimeInMilliseconds) {
    const TemporaryDirectory folder;
    const auto path = folder.getPath() / "frames.csv";
    // The stream is a temporary and is closed at the end of this line. The old row has to be gone
    // later, so opening must empty the file, not append.
    std::ofstream(path) << "an older run's rows\n";
    FrameStatsFile::Opened opened = FrameStatsFile::open(path.string());
    ASSERT_TRUE(opened.file) << opened.error;
    // Times go in as seconds and come out as milliseconds with three decimals: 0.0015 becomes
    // 1.500 and 0.7125 becomes 712.500.
    opened.file->add({0, 0.0015, 0.0042, true});
    opened.file->add({1, 0.7125, 0.0, false});
    EXPECT_TRUE(opened.file->close());
    EXPECT_EQ(contentOf(path),
              "frame,update_ms,draw_ms,drawn\n0,1.500,4.200,1\n1,712.500,0.000,0\n");

    const ProgramOptions::Parsed parsed = ProgramOptions::parse({"--frame-stats", path.string()});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.frameStatsFile, path.string());
    EXPECT_NE(ProgramOptions::parse({"--frame-stats"}).error, "");
}

TEST(FrameStatsFileTest, WhatIsNotARegularFileIsLeftAlone) {
    const TemporaryDirectory folder;
    const auto target = folder.getPath() / "kept.txt";
    std::ofstream(target) << "kept";
    const auto link = folder.getPath() / "link.csv";
    std::filesystem::create_symlink(target, link);
    const auto pipe = folder.getPath() / "pipe.csv";
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // refusal must come without such a wait.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& path : {link, pipe, folder.getPath()}) {
        const FrameStatsFile::Opened opened = FrameStatsFile::open(path.string());
        EXPECT_FALSE(opened.file) << path;
        EXPECT_NE(opened.error.find("not a regular file"), std::string::npos) << opened.error;
    }
    EXPECT_EQ(contentOf(target), "kept");
}

}  // namespace
