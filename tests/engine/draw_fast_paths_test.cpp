#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "draw_test_support.h"
#include "engine/backend/ResampledBlocks.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/backend/TexelRuns.h"

namespace engine {
namespace {

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr int kSide = 40;

// A 23 × 17 picture whose rows hold every kind of run the fast paths tell apart: clear and
// opaque stretches long and short, soft alpha, and one texel of alpha 0 with colour left in it
// (as a render texture may hold), which is not clear and must be blended.
RefPtr<Texture> makeRunsPicture() {
    RefPtr<Texture> picture = Texture::create(23, 17);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 23; ++x) {
            const int band = (x + y / 3) % 23;
            std::uint8_t alpha = 0;
            if (band >= 6 && band < 12) {
                alpha = 255;
            } else if (band >= 12 && band < 14) {
                alpha = static_cast<std::uint8_t>(60 + 70 * (band - 12));
            } else if (band == 15 || band == 17) {
                alpha = 255;
            } else if (band >= 19) {
                alpha = static_cast<std::uint8_t>(40 * (band - 18));
            }
            picture->setPixel(
                x, y,
                {static_cast<std::uint8_t>(30 + 9 * x), static_cast<std::uint8_t>(250 - 13 * y),
                 static_cast<std::uint8_t>((x * 7 + y * 11) * 3 % 256), alpha});
        }
    }
    const std::uint8_t glow[4] = {90, 40, 20, 0};
    std::memcpy(picture->getData() + (5 * 23 + 2) * 4, glow, 4);
    return picture;
}

// Opaque throughout and known to be, as decoded pictures are.
RefPtr<Texture> makeOpaquePicture() {
    std::vector<std::uint8_t> rgba(19 * 13 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 37 % 251);
    }
    return Texture::createFromStraightRgba(19, 13, rgba.data());
}

RefPtr<Texture> makeGround() {
    RefPtr<Texture> ground = Texture::create(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // A few translucent pixels, so blending onto them shows too.
            const std::uint8_t alpha = (x * y) % 7 == 0 ? 140 : 255;
            ground->setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 6), 100, static_cast<std::uint8_t>(y * 6), alpha});
        }
    }
    return ground;
}

AffineTransform turned(float degrees, float x, float y) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), x, y};
}

AffineTransform scaled(float sx, float sy, float x, float y) {
    return {sx, 0, 0, sy, x, y};
}

struct Quad {
    const char* name;
    bool opaquePicture;
    Rect source;
    Rect destination;
    AffineTransform transform;
    Color4B tint;
    bool flipX, flipY;
    // Empty: no clip.
    Rect clip;
};

const Quad kQuads[] = {
    {"whole texels at a fraction",
     false,
     {0, 0, 23, 17},
     {5.3f, 7.6f, 23, 17},
     {},
     kWhite,
     false,
     false,
     {}},
    {"whole texels half off the left and bottom",
     false,
     {0, 0, 23, 17},
     {-9.4f, -6.2f, 23, 17},
     {},
     kWhite,
     false,
     false,
     {}},
    {"whole texels off the right and top",
     false,
     {0, 0, 23, 17},
     {29.7f, 31.1f, 23, 17},
     {},
     kWhite,
     false,
     false,
     {}},
    {"whole texels mirrored", false, {0, 0, 23, 17}, {6, 9, 23, 17}, {}, kWhite, true, true, {}},
    {"part of the picture",
     false,
     {2.5f, 1.25f, 15, 12.5f},
     {8.2f, 4.9f, 15, 12.5f},
     {},
     kWhite,
     false,
     false,
     {}},
    {"opaque picture", true, {0, 0, 19, 13}, {3.6f, 2.2f, 19, 13}, {}, kWhite, false, false, {}},
    {"scaled 0.9",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(0.9f, 0.9f, 4.37f, 6.61f),
     kWhite,
     false,
     false,
     {}},
    {"scaled 1.69",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(1.6875f, 1.69f, -2.3f, 1.8f),
     kWhite,
     false,
     false,
     {}},
    {"scaled exactly twice",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(2, 2, 0, 0),
     kWhite,
     false,
     false,
     {}},
    {"scaled a half",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(0.5f, 0.5f, 11.1f, 20.4f),
     kWhite,
     false,
     false,
     {}},
    {"stretched across, squeezed down",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(1.3f, 0.7f, 1.2f, 3.3f),
     kWhite,
     false,
     false,
     {}},
    {"scaled only down the rows",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(1.0f, 1.37f, 3.0f, 2.45f),
     kWhite,
     false,
     false,
     {}},
    {"scaled and mirrored",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(1.4f, 1.4f, 2.6f, 5.3f),
     kWhite,
     true,
     false,
     {}},
    {"opaque picture scaled",
     true,
     {0, 0, 19, 13},
     {0, 0, 19, 13},
     scaled(1.8f, 1.5f, 1.1f, 0.4f),
     kWhite,
     false,
     false,
     {}},
    {"turned 10 degrees",
     false,
     {0, 0, 23, 17},
     {-11.5f, -8.5f, 23, 17},
     turned(10, 20, 20),
     kWhite,
     false,
     false,
     {}},
    {"half opacity",
     false,
     {0, 0, 23, 17},
     {5.3f, 7.6f, 23, 17},
     {},
     {255, 255, 255, 128},
     false,
     false,
     {}},
    {"coloured",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(0.9f, 1.1f, 5.5f, 4.5f),
     {200, 120, 60, 255},
     false,
     false,
     {}},
    {"coloured and translucent, opaque picture",
     true,
     {0, 0, 19, 13},
     {0, 0, 19, 13},
     scaled(1.2f, 1.2f, 6.2f, 3.7f),
     {90, 200, 255, 170},
     false,
     false,
     {}},
    {"clipped through the middle",
     false,
     {0, 0, 23, 17},
     {0, 0, 23, 17},
     scaled(1.5f, 1.5f, 2.2f, 3.4f),
     kWhite,
     false,
     false,
     {9.5f, 6.2f, 13.4f, 11.7f}},
    {"clipped at the target's edge",
     false,
     {0, 0, 23, 17},
     {-4.7f, 25.3f, 23, 17},
     {},
     kWhite,
     false,
     false,
     {0, 30, 8, 10}},
};

// Draws `quad` over the ground, frame after frame, on a renderer that takes its fast ways and on
// one that takes only the general ones; every frame must come out byte for byte alike (the
// later frames lay blocks kept by the first ones). `framebufferSide` other than kSide stretches
// the design space over the frame buffer, as a screen of another size does.
void expectFastWaysDrawAsTheGeneralOne(const Quad& quad, int framebufferSide) {
    static const RefPtr<Texture> runs = makeRunsPicture();
    static const RefPtr<Texture> opaque = makeOpaquePicture();
    static const RefPtr<Texture> ground = makeGround();
    const Texture& picture = quad.opaquePicture ? *opaque : *runs;
    const Size design(kSide, kSide);
    SoftwareRenderer fast(framebufferSide, framebufferSide, design);
    SoftwareRenderer general(framebufferSide, framebufferSide, design);
    general.setGeneralPathsOnly(true);
    for (int frame = 0; frame < 3; ++frame) {
        for (SoftwareRenderer* renderer : {&fast, &general}) {
            renderer->beginFrame({0, 0, 0, 255});
            renderer->drawTexture(*ground, {0, 0, kSide, kSide}, {0, 0, kSide, kSide},
                                  AffineTransform::identity(), kWhite, false, false);
            if (quad.clip.size.width > 0) {
                renderer->pushClip(quad.clip);
            }
            // Twice, so the second lays over the first.
            for (int copy = 0; copy < 2; ++copy) {
                renderer->drawTexture(picture, quad.source, quad.destination, quad.transform,
                                      quad.tint, quad.flipX, quad.flipY);
            }
            if (quad.clip.size.width > 0) {
                renderer->popClip();
            }
            renderer->endFrame();
        }
        const Texture& a = fast.getFramebuffer();
        const Texture& b = general.getFramebuffer();
        ASSERT_EQ(std::memcmp(a.getData(), b.getData(), a.getByteCount()), 0)
            << quad.name << ", frame " << frame << ", " << framebufferSide << " pixels";
    }
}

TEST(DrawFastPathsTest, EveryFastWayDrawsWhatTheGeneralWayDraws) {
    for (const Quad& quad : kQuads) {
        expectFastWaysDrawAsTheGeneralOne(quad, kSide);
        expectFastWaysDrawAsTheGeneralOne(quad, 67);
    }
}

// Sample tables of one picture drawn at `phase` (a sixteenth of a texel a step) from column
// `offset` on: a fan standing still keeps its phase, one walking changes it every frame.
std::vector<ResampledBlocks::Step> tableAt(int count, int offset, int phase) {
    std::vector<ResampledBlocks::Step> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int texel = offset + (i * 9 + phase / 16) / 10;
        table[static_cast<std::size_t>(i)] = {texel * 4, texel * 4 + 4,
                                              static_cast<std::uint32_t>((phase * 16 + i) % 256)};
    }
    return table;
}

// 600 scaled fans walking a sixteenth of a texel a frame, and ten standing still: the blocks
// of the still ones are laid from the second frame on, the walkers leave nothing that grows,
// and everything the cache holds, its bookkeeping counted, stays within its bound.
TEST(DrawFastPathsTest, ResampleCacheStaysWithinItsBytesUnderMovingDraws) {
    const RefPtr<Texture> fan = Texture::create(100, 150);
    ResampledBlocks blocks;
    std::size_t largest = 0;
    int stillLaid = 0;
    for (int frame = 0; frame < 200; ++frame) {
        blocks.beginFrame();
        for (int fan_ = 0; fan_ < 610; ++fan_) {
            const bool still = fan_ < 10;
            const int phase = still ? fan_ : fan_ * 3 + frame;
            const auto columns = tableAt(90, fan_ % 7, phase);
            const auto rows = tableAt(135, fan_ % 5, phase + 1);
            const std::uint8_t* laid =
                blocks.find(*fan, columns, rows, [](std::uint8_t* samples) { samples[0] = 1; });
            stillLaid += still && frame > 0 && laid != nullptr ? 1 : 0;
        }
        largest = std::max(largest, blocks.getTotalBytes());
    }
    EXPECT_EQ(stillLaid, 10 * 199);
    EXPECT_LE(largest, ResampledBlocks::MAX_TOTAL_BYTES);
    // Two frames of the walkers' sightings at most, beside the still fans' blocks.
    EXPECT_LT(largest, 10 * (90 * 135 * 4 + 225 * sizeof(ResampledBlocks::Step)) + 2 * 610 * 96);
}

// Texel runs of many pictures written again and again (render textures get a new generation
// with every write) stay within their bound.
TEST(DrawFastPathsTest, TexelRunsStayWithinTheirBytes) {
    TexelRuns runs;
    std::vector<RefPtr<Texture>> pictures;
    for (int i = 0; i < 8; ++i) {
        pictures.push_back(Texture::create(640, 1136));
    }
    std::size_t largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        runs.beginFrame();
        for (const RefPtr<Texture>& picture : pictures) {
            picture->getData()[(frame % 1136) * 640 * 4 + 3] = 200;
            TexelRuns::Table* table = runs.table(*picture);
            for (int row = 0; table != nullptr && row < picture->getHeight(); row += 3) {
                table->row(row);
            }
        }
        largest = std::max(largest, runs.getTotalBytes());
    }
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, TexelRuns::MAX_TOTAL_BYTES);
}

}  // namespace
}  // namespace engine
