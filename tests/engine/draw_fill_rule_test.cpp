/*
 * Pins down which pixels the software renderer fills when an edge runs exactly through pixel
 * centres. Shapes go through draw() into a 32 by 32 frame, as a fill, a texture or a clip, and the
 * framebuffer is then read back pixel by pixel. One test compares the covered box with bounds
 * worked out by hand; the other checks that the pieces of a shape cover each pixel of the whole
 * once, with neither gaps nor overlaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"

namespace engine {
namespace {

using drawtest::solidTexture;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
// Half transparent so that a second layer changes the value; opaque white would hide a pixel drawn
// twice.
constexpr Color4B kHalfWhite{255, 255, 255, 128};
constexpr int kSide = 32;

// Design space is the pixels, y up: pixel row r has its centre at design y = 31.5 - r.
SoftwareRenderer pixelRenderer() {
    return SoftwareRenderer(kSide, kSide, Size(kSide, kSide));
}

enum class Path { Fill, Texture, Clip };

const char* nameOf(Path path) {
    switch (path) {
        case Path::Fill:
            return "fill";
        case Path::Texture:
            return "texture";
        case Path::Clip:
            return "clip";
    }
    return "";
}

// Lays `rect` over the frame in `color`, as a filled rectangle, as a stretched picture, or as a
// clip over a full-frame fill.
void draw(SoftwareRenderer& renderer, Path path, const Rect& rect, const AffineTransform& transform,
          Color4B color) {
    // Built once and reused by later calls. All its pixels are white, so stretching it leaves the
    // colour alone and only coverage matters.
    static const RefPtr<Texture> white = solidTexture(2, 2, kWhite);
    switch (path) {
        case Path::Fill:
            renderer.drawRect(rect, transform, color);
            break;
        case Path::Texture:
            renderer.drawTexture(*white, {0, 0, 2, 2}, rect, transform, color, false, false);
            break;
        case Path::Clip:
            // `transform` is not applied on this path, so it suits only cases whose transform is
            // the identity.
            renderer.pushClip(rect);
            renderer.drawRect({0, 0, kSide, kSide}, AffineTransform::identity(), color);
            renderer.popClip();
            break;
    }
}

// The box around the pixels that are not black, and how many they are.
struct Coverage {
    // The box starts inside out, so the first pixel found sets all four bounds. An untouched frame
    // reads as x 32..-1 with 0 pixels.
    int minX = kSide, minY = kSide, maxX = -1, maxY = -1, count = 0;

    std::string describe() const {
        return "x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", y " +
               std::to_string(minY) + ".." + std::to_string(maxY) + ", " + std::to_string(count) +
               " pixels";
    }
};

Coverage coverageOf(const Texture& frame) {
    Coverage c;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            if (frame.getPixel(x, y) != kBlack) {
                c.minX = std::min(c.minX, x);
                c.maxX = std::max(c.maxX, x);
                c.minY = std::min(c.minY, y);
                c.maxY = std::max(c.maxY, y);
                ++c.count;
            }
        }
    }
    return c;
}

// Takes node (u, v) to design (6.5 - v, 10.5 + u): a quarter turn whose sides stay on the axes.
const AffineTransform kQuarterTurn{0.0f, 1.0f, -1.0f, 0.0f, 6.5f, 10.5f};

TEST(FillRuleTest, EdgesOnPixelCentresKeepTheTopAndLeftPixelsOnly) {
    struct Case {
        const char* name;
        Rect rect;
        AffineTransform transform;
        // Pixels, rows from the top: the left and top edges' centres are in, the right and
        // bottom edges' out.
        int minX, minY, maxX, maxY;
    };
    // In the first case x 2.5..6.5 takes in the centres 2.5 to 5.5, pixels 2 to 5, and leaves out
    // 6.5. The top edge at y 20.5 is row 31.5 - 20.5 = 11 and is in; the bottom edge at 10.5 is
    // row 21 and is out, so the rows are 11 to 20. The quarter turn lands on the same box: v 0..4
    // gives x 6.5 down to 2.5, and u 0..10 gives y 10.5..20.5.
    const Case cases[] = {
        {"x 2.5..6.5, y 10.5..20.5",
         {2.5f, 10.5f, 4, 10},
         AffineTransform::identity(),
         2,
         11,
         5,
         20},
        {"strip one pixel high", {2.5f, 10.5f, 4, 1}, AffineTransform::identity(), 2, 20, 5, 20},
        {"strip one pixel wide", {2.5f, 10.5f, 1, 10}, AffineTransform::identity(), 2, 11, 2, 20},
        {"turned a quarter", {0, 0, 10, 4}, kQuarterTurn, 2, 11, 5, 20},
    };
    for (const Path path : {Path::Fill, Path::Texture, Path::Clip}) {
        for (const Case& c : cases) {
            if (path == Path::Clip && c.transform.b != 0.0f) {
                continue;
            }
            SoftwareRenderer renderer = pixelRenderer();
            renderer.beginFrame(kBlack);
            draw(renderer, path, c.rect, c.transform, kWhite);
            const Coverage got = coverageOf(renderer.getFramebuffer());
            Coverage want{c.minX, c.minY, c.maxX, c.maxY, 0};
            // This is the count of a full box, 4 * 10 = 40 in the first case, so a hole inside the
            // right bounds fails too.
            want.count = (c.maxX - c.minX + 1) * (c.maxY - c.minY + 1);
            EXPECT_EQ(got.describe(), want.describe()) << nameOf(path) << ": " << c.name;
        }
    }
}

TEST(FillRuleTest, PiecesSharingEdgesOnPixelCentresCoverTheWholeExactlyOnce) {
    struct Case {
        const char* name;
        AffineTransform transform;
        Rect whole;
        std::vector<Rect> pieces;
    };
    std::vector<Rect> rows;
    std::vector<Rect> halfRows;
    for (int i = 0; i < 10; ++i) {
        rows.push_back({4.5f, 10.5f + static_cast<float>(i), 8, 1});
    }
    // Only every second strip reaches a pixel: 10.5..11 has centres on its bottom edge alone and
    // fills nothing, while 11..11.5 has them on its top edge and fills that row.
    for (int i = 0; i < 20; ++i) {
        halfRows.push_back({4.5f, 10.5f + 0.5f * static_cast<float>(i), 8, 0.5f});
    }
    // Node (u, v) to design (16.5 + u - v, 4.5 + u + v): every side runs diagonally through
    // pixel centres.
    const AffineTransform diagonal{1.0f, 1.0f, -1.0f, 1.0f, 16.5f, 4.5f};
    // The diagonal quarters meet at node (4, 2), which is design (16.5 + 4 - 2, 4.5 + 4 + 2) =
    // (18.5, 10.5), a pixel centre that just one of them may fill.
    const Case cases[] = {
        {"one above the other",
         AffineTransform::identity(),
         {4.5f, 10.5f, 8, 10},
         {{4.5f, 10.5f, 8, 5}, {4.5f, 15.5f, 8, 5}}},
        {"side by side",
         AffineTransform::identity(),
         {4.5f, 10.5f, 8, 10},
         {{4.5f, 10.5f, 3, 10}, {7.5f, 10.5f, 5, 10}}},
        {"strips one pixel high", AffineTransform::identity(), {4.5f, 10.5f, 8, 10}, rows},
        {"strips half a pixel high", AffineTransform::identity(), {4.5f, 10.5f, 8, 10}, halfRows},
        {"quarters of a turned quad",
         kQuarterTurn,
         {0, 0, 10, 4},
         {{0, 0, 5, 1.5f}, {5, 0, 5, 1.5f}, {0, 1.5f, 5, 2.5f}, {5, 1.5f, 5, 2.5f}}},
        {"quarters of a diagonal quad",
         diagonal,
         {0, 0, 7, 6},
         {{0, 0, 4, 2}, {4, 0, 3, 2}, {0, 2, 4, 4}, {4, 2, 3, 4}}},
    };
    for (const Path path : {Path::Fill, Path::Texture}) {
        for (const Case& c : cases) {
            SoftwareRenderer renderer = pixelRenderer();
            renderer.beginFrame(kBlack);
            draw(renderer, path, c.whole, c.transform, kHalfWhite);
            const Texture& frame = renderer.getFramebuffer();
            // The mask has to be taken before the next beginFrame(), since `frame` refers to the
            // renderer's own buffer, which the pieces are then drawn into.
            std::vector<bool> wholeCovers;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    wholeCovers.push_back(frame.getPixel(x, y) != kBlack);
                }
            }
            renderer.beginFrame(kBlack);
            for (const Rect& piece : c.pieces) {
                draw(renderer, path, piece, c.transform, kHalfWhite);
            }
            int wrong = 0;
            std::string firstWrong;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    // Covered once is 128; twice would be 192.
                    const int r = frame.getPixel(x, y).r;
                    // Catches a gap, an overlap and a spill outside the whole alike.
                    const bool ok =
                        wholeCovers[static_cast<std::size_t>(y * kSide + x)] ? r == 128 : r == 0;
                    // `wrong` goes up at each bad pixel but is 0 only at the first, whose place
                    // and value are kept for the message.
                    if (!ok && wrong++ == 0) {
                        firstWrong = std::to_string(x) + "," + std::to_string(y) + " is " +
                                     std::to_string(r);
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << nameOf(path) << ": " << c.name << ", first " << firstWrong;
        }
    }
}

}  // namespace
}  // namespace engine
