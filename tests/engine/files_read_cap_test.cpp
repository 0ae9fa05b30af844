/*
 * Makes files one byte over each reader's cap and expects a refusal with a reason. The general
 * reader and the sprite sheet loader log it, while the picture loader hands it back in a string.
 * The fixture catches log lines through a sink and points the search path at its own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Log.h"
#include "files_temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Asset files over their caps are refused before they are read: a sparse file of that size costs
// no disk, and reading it whole would cost the memory the cap guards.
class FileReadCapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
        FileUtils::getInstance().setSearchPaths({folder.path().string()});
    }
    void TearDown() override {
        // The sink captures `this`, so it must go before the fixture does. The search path is
        // cleared too, as its folder is about to be deleted.
        setLogSink({});
        FileUtils::getInstance().setSearchPaths({});
    }
    // Growing an empty file leaves a hole instead of data. The full path is returned for the
    // picture loader; the other readers find the bare name through the search path.
    std::string sparseFile(const std::string& name, std::uintmax_t size) const {
        const std::string path = folder.write(name, "");
        fs::resize_file(path, size);
        return path;
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TemporaryFolder folder;
    std::vector<std::string> log;
};

TEST_F(FileReadCapTest, WholeFilesSheetsAndPicturesOverTheirCapsAreNotRead) {
    sparseFile("huge.bin", FileUtils::MAX_READ_BYTES + 1);
    EXPECT_FALSE(FileUtils::getInstance().getDataFromFile("huge.bin"));
    EXPECT_TRUE(logged("huge.bin: larger than"));

    folder.write("small.txt", "12345");
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile("small.txt"), "12345");
    // The cap is inclusive: five bytes are refused at 4 and read at 5.
    EXPECT_FALSE(FileUtils::getInstance().getStringFromFile("small.txt", 4));
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile("small.txt", 5), "12345");

    sparseFile("huge.plist", SpriteFrameCache::MAX_SHEET_BYTES + 1);
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("huge.plist"));
    EXPECT_TRUE(logged("huge.plist: larger than"));

    const std::string picture = sparseFile("huge.png", ImageIO::MAX_FILE_BYTES + 1);
    std::string error;
    EXPECT_FALSE(ImageIO::loadImage(picture, &error));
    EXPECT_EQ(error, "larger than " + std::to_string(ImageIO::MAX_FILE_BYTES) + " bytes");
}

}  // namespace
}  // namespace engine
