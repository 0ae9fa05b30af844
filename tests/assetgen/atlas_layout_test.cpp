// The generator stores each sheet frame trimmed to its visible texels: drawn from the atlas, a
// frame must give exactly the pixels its whole painted picture gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/SoftwareRenderer.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/draw_test_support.h"
#include "tools/assetgen/AtlasLayout.h"
#include "tools/assetgen/PicturePainter.h"
#include "tools/assetgen/TextPainter.h"

namespace assetgen {
namespace {

using engine::Color4B;
using engine::RefPtr;
using engine::Texture;

// A soft-edged disc of `radius` centred at (cx, cy) on a clear picture, with a hard square beside
// it, so that the stored part has opaque texels, fine alpha and a clear margin of uneven widths.
RefPtr<Texture> figure(int width, int height, float cx, float cy, float radius, Color4B colour) {
    RefPtr<Texture> picture = Texture::create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float coverage = std::clamp(radius - distance, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                picture->setPixel(x, y,
                                  {colour.r, colour.g, colour.b,
                                   static_cast<std::uint8_t>(std::lround(coverage * colour.a))});
            }
        }
    }
    picture->setPixel(static_cast<int>(cx + radius), static_cast<int>(cy), colour);
    return picture;
}

// The largest difference of any channel between two frames of the same size.
int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

class AtlasLayoutTest : public engine::drawtest::AssetTest {
  protected:
    // The frames packed, written as a sheet and read back by the sprite-frame cache.
    AtlasLayout loadSheet(const std::vector<RefPtr<Texture>>& pictures) {
        SpriteSheet sheet{"sheet.plist", "sheet.png", {}};
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            sheet.frames.push_back({"frame_" + std::to_string(i) + ".png",
                                    pictures[i]->getWidth(),
                                    pictures[i]->getHeight(),
                                    Look::FanFigure,
                                    0,
                                    0,
                                    {}});
        }
        std::string error;
        AtlasLayout layout = AtlasLayout::pack(pictures, 64, 64, error);
        EXPECT_EQ(error, "");
        writePicture("sheet.png", *layout.paint(pictures));
        writeText("sheet.plist", layout.plistText(sheet));
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
        return layout;
    }

    // The sprite drawn at a fractional place, scaled, turned and mirrored as the room's
    // characters are, over a grey ground.
    std::vector<std::uint8_t> drawn(engine::Sprite& sprite, const engine::Vec2& at, float scale,
                                    float rotation, bool flipX) {
        engine::SoftwareRenderer renderer(96, 96, engine::Size(96, 96));
        renderer.beginFrame({90, 90, 90, 255});
        sprite.setPosition(at.x, at.y);
        sprite.setScale(scale);
        sprite.setRotation(rotation);
        sprite.setFlippedX(flipX);
        sprite.render(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        const Texture& frame = renderer.getFramebuffer();
        return {frame.getData(), frame.getData() + frame.getPitch() * frame.getHeight()};
    }
};

TEST_F(AtlasLayoutTest, TrimmedFramesDrawTheSamePixelsAsTheirWholePictures) {
    const std::vector<RefPtr<Texture>> pictures{
        figure(40, 50, 14.0f, 30.5f, 9.3f, {250, 120, 40, 255}),
        figure(30, 30, 20.0f, 9.0f, 6.6f, {40, 90, 250, 200}),
        figure(40, 50, 14.0f, 30.5f, 9.3f, {250, 120, 40, 255}),
        figure(21, 17, 10.5f, 8.5f, 12.0f, {10, 200, 90, 255}),
    };
    loadSheet(pictures);
    struct Pose {
        engine::Vec2 at;
        float scale;
        float rotation;
        bool flipX;
        int tolerance;
    };
    // Drawn at its own size every texel is copied: exact. Filtered (scaled or turned), a
    // sample's position is found from the stored part's corner instead of the whole picture's,
    // and rounding it may move a channel by one or two.
    const Pose poses[] = {
        {{48, 48}, 1.0f, 0.0f, false, 0},       {{47.35f, 48.8f}, 1.0f, 0.0f, false, 0},
        {{48.5f, 47.25f}, 1.0f, 0.0f, true, 0}, {{48, 48}, 0.9f, 0.0f, false, 2},
        {{46.7f, 49.1f}, 1.15f, 0.0f, true, 2}, {{48, 48}, 1.0f, 10.0f, false, 2},
        {{48.3f, 47.6f}, 1.0f, -7.5f, true, 2}, {{48.3f, 47.6f}, 0.85f, -7.5f, true, 2}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const RefPtr<engine::Sprite> fromSheet =
            engine::Sprite::createWithSpriteFrameName("frame_" + std::to_string(i) + ".png");
        const RefPtr<engine::Sprite> whole = engine::Sprite::createWithTexture(pictures[i].get());
        ASSERT_TRUE(fromSheet && whole);
        EXPECT_EQ(fromSheet->getContentSize(), whole->getContentSize());
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message() << "frame " << i << " at " << pose.at.x << ","
                                            << pose.at.y << " scale " << pose.scale << " turned "
                                            << pose.rotation << (pose.flipX ? " mirrored" : ""));
            EXPECT_LE(
                largestDifference(drawn(*fromSheet, pose.at, pose.scale, pose.rotation, pose.flipX),
                                  drawn(*whole, pose.at, pose.scale, pose.rotation, pose.flipX)),
                pose.tolerance);
        }
    }
}

// The sheets the build wrote: every frame drawn from its atlas gives the pixels of the frame's
// picture painted whole, moved by whole points and by fractions, and scaled and mirrored as the
// fans stand in the room.
TEST(GeneratedSheetsTest, EveryFrameDrawsAsItsPicturePaintedWhole) {
    std::string error;
    ASSERT_TRUE(TextPainter::initialise(error)) << error;
    engine::FileUtils::getInstance().setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    struct Pose {
        float dx;
        float dy;
        float scale;
        int tolerance;
    };
    // Drawn at its own size every texel is copied: exact. Filtered, a sample's position is found
    // from where the frame sits in its picture, and rounding it may move a channel by one or two,
    // as moving a frame within its atlas always could.
    const Pose kSheetPoses[] = {{0.0f, 0.0f, 1.0f, 0},
                                {0.37f, -0.61f, 1.0f, 0},
                                {-0.2f, 0.45f, 0.9f, 2},
                                {0.13f, 0.29f, 0.66f, 2}};
    for (const SpriteSheet& sheet : spriteSheets()) {
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet.plistName)) << sheet.plistName;
        for (const Picture& frame : sheet.frames) {
            SCOPED_TRACE(frame.name);
            const RefPtr<Texture> picture = PicturePainter::paint(frame, error);
            const RefPtr<engine::Sprite> fromSheet =
                engine::Sprite::createWithSpriteFrameName(frame.name);
            const RefPtr<engine::Sprite> whole = engine::Sprite::createWithTexture(picture.get());
            ASSERT_TRUE(picture && fromSheet && whole) << error;
            const int width = frame.width + 8;
            const int height = frame.height + 8;
            const auto drawn = [width, height](engine::Sprite& sprite, float dx, float dy,
                                               float scale) {
                engine::SoftwareRenderer renderer(
                    width, height,
                    engine::Size(static_cast<float>(width), static_cast<float>(height)));
                renderer.beginFrame({90, 90, 90, 255});
                sprite.setPosition(static_cast<float>(width) / 2 + dx,
                                   static_cast<float>(height) / 2 + dy);
                sprite.setScale(scale);
                sprite.setFlippedX(scale != 1.0f);
                sprite.render(renderer, engine::AffineTransform::identity());
                renderer.endFrame();
                const Texture& drawnFrame = renderer.getFramebuffer();
                return std::vector<std::uint8_t>(
                    drawnFrame.getData(),
                    drawnFrame.getData() + drawnFrame.getPitch() * drawnFrame.getHeight());
            };
            for (const Pose& pose : kSheetPoses) {
                SCOPED_TRACE(testing::Message()
                             << "moved " << pose.dx << "," << pose.dy << " scale " << pose.scale);
                EXPECT_LE(largestDifference(drawn(*fromSheet, pose.dx, pose.dy, pose.scale),
                                            drawn(*whole, pose.dx, pose.dy, pose.scale)),
                          pose.tolerance);
            }
        }
    }
    cache.removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::FileUtils::getInstance().setSearchPaths({});
}

TEST_F(AtlasLayoutTest, StoresOnlyTheVisiblePartOnceForFramesPaintedAlike) {
    const std::vector<RefPtr<Texture>> pictures{
        figure(40, 50, 14.0f, 30.5f, 9.3f, {250, 120, 40, 255}),
        figure(40, 50, 14.0f, 30.5f, 9.3f, {250, 120, 40, 255}),
        Texture::create(12, 9),
        figure(8, 8, 4.0f, 4.0f, 20.0f, {10, 200, 90, 255}),
    };
    std::string error;
    const AtlasLayout layout = AtlasLayout::pack(pictures, 64, 64, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(layout.trims().size(), 4u);
    // The disc covers texels 5..22 by 21..39 and its square x 23: one clear texel round them.
    const AtlasLayout::Trim disc = layout.trims()[0];
    EXPECT_EQ(disc.x, 4);
    EXPECT_EQ(disc.y, 20);
    EXPECT_EQ(disc.width, 21);
    EXPECT_EQ(disc.height, 21);
    EXPECT_EQ(disc.sourceWidth, 40);
    EXPECT_EQ(disc.sourceHeight, 50);
    EXPECT_EQ(layout.placements()[1].x, layout.placements()[0].x);
    EXPECT_EQ(layout.placements()[1].y, layout.placements()[0].y);
    // A clear picture keeps one texel; one painted to its edges keeps all of it.
    EXPECT_EQ(layout.trims()[2].width * layout.trims()[2].height, 1);
    EXPECT_EQ(layout.trims()[3].width, 8);
    EXPECT_EQ(layout.trims()[3].height, 8);
    // One row of all three would be 34 × 21; the disc's row with the square and the clear texel
    // in a row beneath it is smaller.
    EXPECT_EQ(layout.width(), 21);
    EXPECT_EQ(layout.height(), 21 + 2 + 8);
    EXPECT_EQ(layout.placements()[3].x, 0);
    EXPECT_EQ(layout.placements()[3].y, 23);
}

TEST_F(AtlasLayoutTest, AFrameWiderThanTheAtlasIsAnError) {
    std::string error;
    const AtlasLayout layout =
        AtlasLayout::pack({figure(80, 10, 40.0f, 5.0f, 50.0f, {1, 2, 3, 255})}, 64, 64, error);
    EXPECT_NE(error.find("does not fit an atlas 64 wide"), std::string::npos) << error;
    EXPECT_EQ(layout.width(), 0);
}

}  // namespace
}  // namespace assetgen
