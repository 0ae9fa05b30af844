// Pictures and fonts are read through SDL's streams, the way they are read from inside an APK on
// the phone; here from a folder, through the same calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draw_test_support.h"
#include "engine/assets/AssetStream.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/ImageIO.h"

namespace engine {
namespace {

using AssetStreamTest = drawtest::AssetTest;

TEST_F(AssetStreamTest, AFileIsReadWholeAndOneAboveItsLimitOrMissingIsNot) {
    const std::string path = pathOf("bytes.bin");
    std::ofstream(path, std::ios::binary) << "0123456789";
    const auto read = AssetStream::read(path, 10);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), "0123456789");
    EXPECT_FALSE(AssetStream::read(path, 9));
    EXPECT_FALSE(AssetStream::read(pathOf("absent.bin"), 100));
    EXPECT_EQ(AssetStream::open(""), nullptr);
}

TEST_F(AssetStreamTest, PicturesAndFontsLoadFromTheSearchFolderThroughTheStream) {
    RefPtr<Texture> texture = Texture::create(2, 2);
    texture->setPixel(1, 0, {255, 0, 0, 255});
    ASSERT_TRUE(ImageIO::savePng(*texture, pathOf("red.png")));
    const RefPtr<Texture> loaded = ImageIO::loadImage(pathOf("red.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getPixel(1, 0).r, 255);

    const std::string font = FontCache::fallbackFontPath("regular");
    if (font.empty()) {
        GTEST_SKIP() << "no system font to copy";
    }
    std::filesystem::copy_file(font, pathOf("label.ttf"));
    EXPECT_NE(FontCache::getInstance().getFont("label.ttf", 24), nullptr);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// On the phone the assets are names inside the package, which SDL's streams open relative to
// it; here the working directory stands in for the package.
TEST_F(AssetStreamTest, WithPackageAssetsANameNoFolderHoldsIsOpenedAsTheStreamsName) {
    std::filesystem::create_directories(pathOf("package/fonts"));
    std::ofstream(pathOf("package/fonts/inside.ttf")) << "font";
    std::error_code error;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(pathOf("package"));
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.fullPathForFilename("fonts/inside.ttf"), "");
    files.setPackageAssets(true);
    EXPECT_EQ(files.fullPathForFilename("fonts/inside.ttf"), "fonts/inside.ttf");
    EXPECT_EQ(files.fullPathForFilename("fonts/absent.ttf"), "");
    EXPECT_EQ(files.fullPathForFilename("../outside.ttf"), "") << "no climbing out";
    files.setPackageAssets(false);
    std::filesystem::current_path(before, error);
}

}  // namespace
}  // namespace engine
