#include <gtest/gtest.h>

#include "draw_test_support.h"

namespace engine {
namespace {

using ImageIOTest = drawtest::AssetTest;

TEST_F(ImageIOTest, PngRoundTripKeepsColoursAndAlpha) {
    RefPtr<Texture> texture = Texture::create(3, 2);
    const Color4B pixels[] = {{255, 0, 0, 255},   {0, 255, 0, 128},   {0, 0, 255, 0},
                              {10, 200, 30, 255}, {255, 255, 255, 1}, {90, 60, 30, 200}};
    for (int i = 0; i < 6; ++i) {
        texture->setPixel(i % 3, i / 3, pixels[i]);
    }
    ASSERT_TRUE(ImageIO::savePng(*texture, pathOf("round.png")));

    const RefPtr<Texture> loaded = ImageIO::loadImage(pathOf("round.png"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->getWidth(), 3);
    ASSERT_EQ(loaded->getHeight(), 2);
    for (int i = 0; i < 6; ++i) {
        // Premultiplied storage may move the colour of faint pixels; what is stored comes back.
        EXPECT_EQ(loaded->getPixel(i % 3, i / 3), texture->getPixel(i % 3, i / 3)) << i;
    }
    EXPECT_EQ(loaded->getStraightPixel(0, 0), pixels[0]);
}

TEST_F(ImageIOTest, UnreadableFilesGiveNoTextureAndNameTheFile) {
    writeText("broken.png", "this is not a picture");
    std::string error;
    EXPECT_FALSE(ImageIO::loadImage(pathOf("broken.png"), &error));
    EXPECT_FALSE(error.empty());

    EXPECT_FALSE(ImageIO::loadImage(pathOf("absent.png")));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("absent.png"), std::string::npos);

    EXPECT_FALSE(ImageIO::savePng(*drawtest::solidTexture(1, 1, {}), pathOf("no/such/dir/x.png")));
}

TEST_F(ImageIOTest, TextureCacheLoadsOnceAndReportsMissingPicturesOnce) {
    writePicture("hime.png", *drawtest::solidTexture(4, 6, {1, 2, 3, 255}));
    TextureCache& cache = TextureCache::getInstance();
    const RefPtr<Texture> first = cache.addImage("hime.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getWidth(), 4);
    EXPECT_EQ(first->getSourceName(), "hime.png");
    EXPECT_EQ(cache.addImage("hime.png").get(), first.get());
    EXPECT_EQ(cache.getTextureForKey("hime.png").get(), first.get());

    EXPECT_FALSE(cache.addImage("nothing.png"));
    EXPECT_FALSE(cache.addImage("nothing.png"));
    writeText("bad.png", "garbage");
    EXPECT_FALSE(cache.addImage("bad.png"));
    EXPECT_FALSE(cache.addImage("bad.png"));
    const std::vector<std::string> reports = reportedMissing();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "missing picture: nothing.png");
    EXPECT_EQ(reports[1].rfind("missing picture: bad.png (unreadable", 0), 0u) << reports[1];
}

}  // namespace
}  // namespace engine
