/*
 * Draws sprites with the software renderer and inspects the resulting pixels, covering pictures
 * from files, cropped, trimmed and rotated frames, mirroring and tinting. The fixture renders one
 * sprite at a time onto black, and the tests then count colours or read single pixels. Sprite
 * positions count from the bottom left while texture rows count from the top, so expected rows are
 * converted between the two.
 */
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class SpriteTest : public drawtest::AssetTest {
  protected:
    // Draws the sprite with its bottom-left corner at the origin of a size × size frame.
    const Texture& drawn(Sprite& sprite, int size) {
        // Pixel size and logical size agree, so one point covers one pixel. Each call replaces the
        // renderer, so read a returned frame before calling again.
        renderer = std::make_unique<SoftwareRenderer>(
            size, size, Size(static_cast<float>(size), static_cast<float>(size)));
        renderer->beginFrame(kBlack);
        sprite.setAnchorPoint({0, 0});
        sprite.render(*renderer, AffineTransform::identity());
        renderer->endFrame();
        return renderer->getFramebuffer();
    }
    std::unique_ptr<SoftwareRenderer> renderer;
};

int count(const Texture& texture, Color4B color) {
    int n = 0;
    for (int y = 0; y < texture.getHeight(); ++y) {
        for (int x = 0; x < texture.getWidth(); ++x) {
            n += texture.getPixel(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

TEST_F(SpriteTest, MissingPictureOrFrameGivesAnEmptySpriteAndOneReport) {
    const RefPtr<Sprite> fromFile = Sprite::create("room_bg_99.png");
    const RefPtr<Sprite> again = Sprite::create("room_bg_99.png");
    const RefPtr<Sprite> fromFrame = Sprite::createWithSpriteFrameName("ota_99.png");
    for (Sprite* sprite : {fromFile.get(), again.get(), fromFrame.get()}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isEmpty());
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
        sprite->setPosition(5, 5);
        // An empty sprite must accept the usual setters. Even a texture rectangle gives it nothing
        // to draw, and all 8 × 8 = 64 pixels stay black.
        sprite->setTextureRect({0, 0, 2, 2});
        EXPECT_EQ(count(drawn(*sprite, 8), kBlack), 64);
    }
    EXPECT_EQ(reportedMissing(), (std::vector<std::string>{"missing picture: room_bg_99.png",
                                                           "missing frame: ota_99.png"}));
}

TEST_F(SpriteTest, PictureFileGivesItsSizeAndCropsToATextureRect) {
    RefPtr<Texture> picture = Texture::create(4, 2);
    picture->clear(kRed);
    picture->setPixel(3, 0, kGreen);
    writePicture("tab.png", *picture);
    const RefPtr<Sprite> sprite = Sprite::create("tab.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    // The picture has 4 × 2 = 8 pixels, and one of them is green.
    EXPECT_EQ(count(drawn(*sprite, 8), kRed), 7);

    const RefPtr<Sprite> cropped = Sprite::create("tab.png", {2, 0, 2, 1});
    EXPECT_EQ(cropped->getContentSize(), Size(2, 1));
    const Texture& frame = drawn(*cropped, 8);
    // The rectangle covers the last two pixels of the picture's top row, red then green. They land
    // in row 7, the bottom of the frame, which leaves 64 - 2 = 62 black.
    EXPECT_EQ(frame.getPixel(0, 7), kRed);
    EXPECT_EQ(frame.getPixel(1, 7), kGreen);
    EXPECT_EQ(count(frame, kBlack), 62);
}

TEST_F(SpriteTest, TrimmedFrameIsDrawnAtItsOffsetAndMirroredWithTheSprite) {
    // A 4 × 4 red picture trimmed out of an 8 × 8 original, its centre one point right of and
    // one above the original's centre: it covers x 3..6, y 3..6 of the content.
    const RefPtr<SpriteFrame> frame = SpriteFrame::create(drawtest::solidTexture(4, 4, kRed),
                                                          {0, 0, 4, 4}, false, {1, 1}, {8, 8});
    const RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame.get());
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    // minX and minY count from the bottom left, so minY = 3 means row 12 of the 16-pixel frame.
    // Sixteen red pixels plus two opposite corners pin down the 4 × 4 box.
    const auto redBox = [&](const Texture& t, int minX, int minY) {
        EXPECT_EQ(count(t, kRed), 16);
        EXPECT_EQ(t.getPixel(minX, 15 - minY), kRed);
        EXPECT_EQ(t.getPixel(minX + 3, 15 - minY - 3), kRed);
    };
    redBox(drawn(*sprite, 16), 3, 3);
    // Mirroring works on the whole 8 × 8 content, not on the trimmed picture alone: columns 3..6
    // become 1..4, since 7 - 6 = 1 and 7 - 3 = 4.
    sprite->setFlippedX(true);
    redBox(drawn(*sprite, 16), 1, 3);
    sprite->setFlippedY(true);
    redBox(drawn(*sprite, 16), 1, 1);
}

TEST_F(SpriteTest, RotatedFrameIsTurnedBackUpright) {
    // The picture as shown is 2 wide and 3 tall: red top left, green top right, blue elsewhere.
    // The packer stored it turned clockwise: 3 wide and 2 tall, its top row in the right column.
    RefPtr<Texture> atlas = drawtest::solidTexture(3, 2, kBlue);
    atlas->setPixel(2, 0, kRed);
    atlas->setPixel(2, 1, kGreen);
    // The rectangle carries the upright size, 2 by 3, although the area in the atlas is 3 by 2.
    const RefPtr<SpriteFrame> frame =
        SpriteFrame::create(atlas, {0, 0, 2, 3}, true, {0, 0}, {2, 3});
    const RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame.get());
    EXPECT_EQ(sprite->getContentSize(), Size(2, 3));
    const Texture& shown = drawn(*sprite, 3);
    EXPECT_EQ(shown.getPixel(0, 0), kRed);
    EXPECT_EQ(shown.getPixel(1, 0), kGreen);
    EXPECT_EQ(shown.getPixel(0, 2), kBlue);
    EXPECT_EQ(shown.getPixel(1, 2), kBlue);
    EXPECT_EQ(shown.getPixel(2, 0), kBlack);

    // The flip applies to the picture as shown. Mirroring the stored pixels left to right would
    // swap its top and bottom instead.
    sprite->setFlippedX(true);
    const Texture& mirrored = drawn(*sprite, 3);
    EXPECT_EQ(mirrored.getPixel(0, 0), kGreen);
    EXPECT_EQ(mirrored.getPixel(1, 0), kRed);
}

TEST_F(SpriteTest, FramesFromTheCacheAndColourTint) {
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::create(drawtest::solidTexture(2, 2, {255, 255, 255, 255})), "white.png");
    const RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("white.png");
    ASSERT_FALSE(sprite->isEmpty());
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    const Color4B p = drawn(*sprite, 2).getPixel(0, 0);
    // White tinted red at opacity 128 over black gives 255 × 128 / 255 = 128, with 1 allowed for
    // rounding. Alpha stays 255 because the background is opaque.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.a, 255);

    sprite->setSpriteFrame(nullptr);
    EXPECT_TRUE(sprite->isEmpty());
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

}  // namespace
}  // namespace engine
