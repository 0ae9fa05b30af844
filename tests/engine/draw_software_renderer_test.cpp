/*
 * Draws small frames with SoftwareRenderer and reads single pixels or pixel counts back from its
 * framebuffer. A test begins a frame with a clear colour, pushes clips or a target where it needs
 * them, draws rectangles or textures through a transform, and then looks at the stored,
 * premultiplied result. Design space has its origin at the bottom left while pixel rows count from
 * the top, so expected rows are mirrored throughout. The later tests compare whole frames instead,
 * because the renderer has several drawing paths and keeps work between draws, and neither may
 * show in the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"

namespace engine {
namespace {

using drawtest::solidTexture;

// The opaque colours and the all-zero clear one are the same premultiplied or straight, so they
// can be compared directly with stored pixels.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// A renderer whose design space is its pixels: design (x, y) is pixel (x, height - 1 - y).
SoftwareRenderer pixelRenderer(int width, int height) {
    return SoftwareRenderer(width, height,
                            Size(static_cast<float>(width), static_cast<float>(height)));
}

// The first two numbers are where the x axis goes, the next two where the y axis goes: at 90
// degrees (1, 0) lands on (0, 1). The turn is about the origin and the move comes after it, so (x,
// y) is the point that the shape's own origin ends up at.
AffineTransform rotation(float degreesCounterClockwise, float x, float y) {
    const float r = degreesCounterClockwise * 3.14159265f / 180.0f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), x, y};
}

// Counts exact matches of the stored colour, alpha included; a pixel one level off is not counted.
int countPixels(const Texture& texture, Color4B color) {
    int count = 0;
    for (int y = 0; y < texture.getHeight(); ++y) {
        for (int x = 0; x < texture.getWidth(); ++x) {
            count += texture.getPixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// Background and fill are given as straight colours, the way callers pass them, so a
// half-transparent background is itself premultiplied by the clear.
struct BlendCase {
    const char* name;
    Color4B background;
    Color4B fill;
    Color4B expected;  // premultiplied, as stored
};

TEST(SoftwareRendererTest, FillBlendsSourceOverWithPremultipliedAlpha) {
    // The last case in numbers: the clear stores (0, 0, 128, 128), the fill becomes (0, 64, 0,
    // 64), and 1 - 64/255 of the background stays, so blue is 128 × 0.75 = 96 and alpha is 64 + 96
    // = 160.
    const BlendCase cases[] = {
        {"opaque replaces", kBlue, kRed, kRed},
        {"half white over black", kBlack, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"transparent leaves it", kBlue, {255, 0, 0, 0}, kBlue},
        {"half red over nothing", kClear, {255, 0, 0, 128}, {128, 0, 0, 128}},
        {"quarter green over half blue", {0, 0, 255, 128}, {0, 255, 0, 64}, {0, 64, 96, 160}},
    };
    for (const BlendCase& c : cases) {
        SoftwareRenderer renderer = pixelRenderer(4, 4);
        renderer.beginFrame(c.background);
        renderer.drawRect({0, 0, 4, 4}, AffineTransform::identity(), c.fill);
        renderer.endFrame();
        const Color4B p = renderer.getFramebuffer().getPixel(2, 1);
        // One level of slack allows for rounding in the premultiply and in the blend.
        EXPECT_NEAR(p.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(p.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(p.b, c.expected.b, 1) << c.name;
        EXPECT_NEAR(p.a, c.expected.a, 1) << c.name;
    }
}

TEST(SoftwareRendererTest, DesignSpaceIsStretchedToTheFramebufferWithOriginBottomLeft) {
    // The axes scale separately: 640 / 64 is 10 design units to a pixel, 1136 / 114 only about
    // 9.96. The lower left quarter of the design, 320 × 568, is therefore 32 columns by 57 rows,
    // and those are rows 57 to 113 because design y grows upwards.
    SoftwareRenderer renderer(64, 114, {640.0f, 1136.0f});
    renderer.beginFrame(kBlack);
    renderer.drawRect({0, 0, 320, 568}, AffineTransform::identity(), kRed);
    const Texture& frame = renderer.getFramebuffer();
    EXPECT_EQ(frame.getPixel(0, 113), kRed);
    EXPECT_EQ(frame.getPixel(31, 57), kRed);
    EXPECT_EQ(frame.getPixel(32, 57), kBlack);
    EXPECT_EQ(frame.getPixel(31, 56), kBlack);
    EXPECT_EQ(countPixels(frame, kRed), 32 * 57);
}

// Holds a 2 × 2 picture with a different colour in each corner, so a swapped row or column shows
// in a single pixel.
class TextureDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Top row red, green; bottom row blue, white (row 0 is the top, as in a file).
        quad = Texture::create(2, 2);
        quad->setPixel(0, 0, kRed);
        quad->setPixel(1, 0, kGreen);
        quad->setPixel(0, 1, kBlue);
        quad->setPixel(1, 1, kWhite);
    }
    RefPtr<Texture> quad;
};

TEST_F(TextureDrawTest, TopTexelRowLandsOnTopAndFlipsMirror) {
    struct Case {
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft;
    };
    // With flipX the columns change places: the top left pixel takes texel (1, 0), green, and the
    // bottom left takes texel (1, 1), white. With flipY the rows do, so blue comes to the top.
    const Case cases[] = {{false, false, kRed, kGreen, kBlue},
                          {true, false, kGreen, kRed, kWhite},
                          {false, true, kBlue, kWhite, kRed}};
    for (const Case& c : cases) {
        SoftwareRenderer renderer = pixelRenderer(2, 2);
        renderer.beginFrame(kClear);
        renderer.drawTexture(*quad, {0, 0, 2, 2}, {0, 0, 2, 2}, AffineTransform::identity(), kWhite,
                             c.flipX, c.flipY);
        const Texture& frame = renderer.getFramebuffer();
        EXPECT_EQ(frame.getPixel(0, 0), c.topLeft) << c.flipX << c.flipY;
        EXPECT_EQ(frame.getPixel(1, 0), c.topRight) << c.flipX << c.flipY;
        EXPECT_EQ(frame.getPixel(0, 1), c.bottomLeft) << c.flipX << c.flipY;
    }
}

TEST_F(TextureDrawTest, ScalingFiltersBilinearlyAndClampsAtTheEdges) {
    SoftwareRenderer renderer = pixelRenderer(4, 4);
    renderer.beginFrame(kClear);
    renderer.drawTexture(*quad, {0, 0, 2, 2}, {0, 0, 4, 4}, AffineTransform::identity(), kWhite,
                         false, false);
    const Texture& frame = renderer.getFramebuffer();
    EXPECT_EQ(frame.getPixel(0, 0), kRed);
    EXPECT_EQ(frame.getPixel(3, 3), kWhite);
    // A quarter of the way from red to green.
    const Color4B mixed = frame.getPixel(1, 0);
    // At twice the size the centre of pixel 1 is at 1.5 / 2 = 0.75 texels, a quarter past the
    // centre of texel 0 at 0.5. That gives 255 × 0.75 = 191 red and 64 green. Pixel 0 would sample
    // at 0.25, before the first centre, and is clamped to plain red.
    EXPECT_NEAR(mixed.r, 191, 2);
    EXPECT_NEAR(mixed.g, 64, 2);
    EXPECT_EQ(mixed.a, 255);
}

TEST_F(TextureDrawTest, UnscaledDrawsSnapToWholePixelsAndStayCrisp) {
    SoftwareRenderer renderer = pixelRenderer(4, 4);
    renderer.beginFrame(kClear);
    // The position is rounded to the nearest pixel, 1.4 and 0.6 both to 1. Cutting off the
    // fraction would put the bottom edge at 0 and move the picture one row down.
    renderer.drawTexture(*quad, {0, 0, 2, 2}, {0, 0, 2, 2},
                         AffineTransform::translation(1.4f, 0.6f), kWhite, false, false);
    const Texture& frame = renderer.getFramebuffer();
    // Bottom-left corner at (1, 1): the picture covers pixels x 1..2 of rows 1..2.
    EXPECT_EQ(frame.getPixel(1, 1), kRed);
    EXPECT_EQ(frame.getPixel(2, 1), kGreen);
    EXPECT_EQ(frame.getPixel(1, 2), kBlue);
    EXPECT_EQ(frame.getPixel(2, 2), kWhite);
    // 16 pixels less the 4 covered: no faint fringe is left around the picture, as filtering at a
    // fraction of a pixel would leave.
    EXPECT_EQ(countPixels(frame, kClear), 12);
}

TEST(SoftwareRendererTest, TintMultipliesColourAndOpacity) {
    const RefPtr<Texture> white = solidTexture(4, 4, kWhite);
    const RefPtr<Texture> halfWhite = solidTexture(4, 4, {255, 255, 255, 128});
    struct Case {
        const char* name;
        const Texture* texture;
        Color4B tint;
        Color4B expected;
    };
    // Opacities multiply: in the last case 128/255 of a texel alpha of 128 is 64, and white at
    // that strength over black gives 64 a channel.
    const Case cases[] = {
        {"colour", white.get(), {255, 0, 0, 255}, kRed},
        {"opacity", white.get(), {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"colour and opacity", white.get(), {0, 255, 0, 128}, {0, 128, 0, 255}},
        {"texel alpha times opacity", halfWhite.get(), {255, 255, 255, 128}, {64, 64, 64, 255}},
    };
    for (const Case& c : cases) {
        SoftwareRenderer renderer = pixelRenderer(4, 4);
        renderer.beginFrame(kBlack);
        renderer.drawTexture(*c.texture, {0, 0, 4, 4}, {0, 0, 4, 4}, AffineTransform::identity(),
                             c.tint, false, false);
        const Color4B p = renderer.getFramebuffer().getPixel(1, 1);
        EXPECT_NEAR(p.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(p.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(p.b, c.expected.b, 1) << c.name;
        // Exact, unlike the colours: over an opaque background the alpha must stay at 255.
        EXPECT_EQ(p.a, c.expected.a) << c.name;
    }
}

TEST(SoftwareRendererTest, SourceRectangleDoesNotBleedNeighbouringTexels) {
    // Two red texels beside two green ones, as neighbouring pictures on a sheet would lie. Only
    // the red pair is drawn, so green shows when filtering reaches past the source rectangle.
    RefPtr<Texture> atlas = Texture::create(4, 1);
    atlas->setPixel(0, 0, kRed);
    atlas->setPixel(1, 0, kRed);
    atlas->setPixel(2, 0, kGreen);
    atlas->setPixel(3, 0, kGreen);
    SoftwareRenderer renderer = pixelRenderer(16, 16);
    renderer.beginFrame(kClear);
    renderer.drawTexture(*atlas, {0, 0, 2, 1}, {0, 0, 16, 16}, rotation(0.0f, 0.0f, 0.0f), kWhite,
                         false, false);
    // Stretched eight times, the right-hand pixels sample beyond the centre of the last red texel.
    // Clamping to the picture's edge alone would blend green in there; clamping to the source
    // rectangle keeps all 16 × 16 red.
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kRed), 256);
    renderer.beginFrame(kClear);
    // The same quad centred on the frame and turned by 30 degrees, so that a turned quad is held
    // to the same limit. The corners it leaves bare are clear and have no green either, which is
    // why only that channel is checked.
    renderer.drawTexture(*atlas, {0, 0, 2, 1}, {-8, -8, 16, 16}, rotation(30.0f, 8.0f, 8.0f),
                         kWhite, false, false);
    const Texture& frame = renderer.getFramebuffer();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(frame.getPixel(x, y).g, 0) << x << "," << y;
        }
    }
}

TEST(SoftwareRendererTest, ClipsIntersectAndPopRestoresTheOuterClip) {
    SoftwareRenderer renderer = pixelRenderer(10, 10);
    renderer.beginFrame(kBlack);
    renderer.pushClip({0, 0, 6, 6});
    // The two clips share design x and y from 4 to 6, which is 2 × 2 pixels. The lower left one,
    // design (4, 4), is pixel (4, 9 - 4) = (4, 5).
    renderer.pushClip({4, 4, 6, 6});
    renderer.drawRect({0, 0, 10, 10}, AffineTransform::identity(), kRed);
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kRed), 4);
    EXPECT_EQ(renderer.getFramebuffer().getPixel(4, 5), kRed);
    renderer.popClip();
    // With the inner clip gone the outer 6 × 6 holds again: 36 pixels, including the four that
    // were red.
    renderer.drawRect({0, 0, 10, 10}, AffineTransform::identity(), kGreen);
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kGreen), 36);
    renderer.popClip();
    const RefPtr<Texture> blue = solidTexture(2, 2, kBlue);
    // With no clip left the draw reaches all 10 × 10 pixels.
    renderer.drawTexture(*blue, {0, 0, 2, 2}, {0, 0, 10, 10}, AffineTransform::identity(), kWhite,
                         false, false);
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kBlue), 100);
}

TEST(SoftwareRendererTest, RotatedQuadCoversItsAreaAndNothingOutside) {
    SoftwareRenderer renderer = pixelRenderer(200, 200);
    const RefPtr<Texture> red = solidTexture(8, 8, kRed);
    // The fill and the textured quad must cover the same shape, so both go through the same
    // checks.
    for (const bool textured : {false, true}) {
        renderer.beginFrame(kBlack);
        // The band is 120 × 30 around its own origin, which this transform turns by 20 degrees and
        // puts at the middle of the frame.
        const AffineTransform band = rotation(20.0f, 100.0f, 100.0f);
        if (textured) {
            renderer.drawTexture(*red, {0, 0, 8, 8}, {-60, -15, 120, 30}, band, kWhite, false,
                                 false);
        } else {
            renderer.drawRect({-60, -15, 120, 30}, band, kRed);
        }
        const Texture& frame = renderer.getFramebuffer();
        // Turning keeps the area at 3600 pixels; 2%, or 72 pixels, is left for the steps along the
        // edges.
        EXPECT_NEAR(countPixels(frame, kRed), 120 * 30, 120 * 30 * 0.02) << textured;
        // Takes a design point to its pixel, mirroring y because row 0 is the top.
        const auto at = [&](Vec2 design) {
            return frame.getPixel(static_cast<int>(design.x), 199 - static_cast<int>(design.y));
        };
        // The band reaches 60 along its length and 15 across, so (55, 0) and (-55, 12) are inside,
        // while (0, 20) is past its side and (65, 0) past its end.
        EXPECT_EQ(at(band.apply({55, 0})), kRed) << textured;
        EXPECT_EQ(at(band.apply({-55, 12})), kRed) << textured;
        EXPECT_EQ(at(band.apply({0, 20})), kBlack) << textured;
        EXPECT_EQ(at(band.apply({65, 0})), kBlack) << textured;
        // The unrotated band's corner lies outside the rotated one.
        EXPECT_EQ(at({158, 87}), kBlack) << textured;
    }
}

TEST(SoftwareRendererTest, QuadsSharingAnEdgeNeitherOverlapNorLeaveAGap) {
    // Half white over black stores 128 where it is drawn once and about 192 where it is drawn
    // twice, so an overlap can be told from single cover.
    const Color4B half{255, 255, 255, 128};
    for (const float degrees : {0.0f, 33.0f}) {
        SoftwareRenderer renderer = pixelRenderer(64, 64);
        renderer.beginFrame(kBlack);
        const AffineTransform t = rotation(degrees, 32.0f, 32.0f);
        // The first rectangle ends at -20 + 17.3 = -2.7, where the second begins, and together
        // they make a 40 × 40 square. The edge lies at a fraction of a pixel on purpose: unturned
        // it falls at 32 - 2.7 = 29.3.
        renderer.drawRect({-20.0f, -20.0f, 17.3f, 40.0f}, t, half);
        renderer.drawRect({-2.7f, -20.0f, 22.7f, 40.0f}, t, half);
        const Texture& frame = renderer.getFramebuffer();
        int once = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const Color4B p = frame.getPixel(x, y);
                ASSERT_TRUE(p.r == 0 || p.r == 128) << degrees << " at " << x << "," << y;
                once += p.r == 128 ? 1 : 0;
            }
        }
        // The check in the loop lets black pass, so a gap has to show here, as too few covered
        // pixels, or in the probe on the edge below.
        EXPECT_NEAR(once, 40 * 40, 40 * 40 * 0.02) << degrees;
        // The shared edge itself is covered.
        const Vec2 onEdge = t.apply({-2.7f, 0.0f});
        EXPECT_EQ(frame.getPixel(static_cast<int>(onEdge.x), 63 - static_cast<int>(onEdge.y)).r,
                  128)
            << degrees;
    }
}

TEST(SoftwareRendererTest, PushTargetDrawsOneToOneWithItsOwnClips) {
    SoftwareRenderer renderer = pixelRenderer(20, 20);
    renderer.beginFrame(kBlack);
    // This one-pixel clip belongs to the frame. It must not cut what is drawn into the target, and
    // must be in force again once the target is popped.
    renderer.pushClip({0, 0, 1, 1});
    RefPtr<Texture> target = solidTexture(10, 10, kBlue);
    // The target starts out blue and is asked to be cleared first, so blue left in it would mean
    // that the clear did not happen.
    renderer.pushTarget(*target, true, kClear);
    renderer.drawRect({0, 0, 5, 5}, AffineTransform::identity(), kRed);
    renderer.popTarget();
    renderer.drawRect({0, 0, 20, 20}, AffineTransform::identity(), kGreen);
    renderer.popClip();
    renderer.endFrame();

    // All 5 × 5 pixels arrive, at one pixel per design unit and untouched by the frame's clip.
    // They are the bottom rows 5 to 9, so (0, 4) just above them holds the clear colour.
    EXPECT_EQ(countPixels(*target, kRed), 25);
    EXPECT_EQ(target->getPixel(0, 9), kRed);
    EXPECT_EQ(target->getPixel(0, 4), kClear);
    // Drawing goes to the frame again, where the 1 × 1 clip lets one pixel of the 20 × 20
    // rectangle through.
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kGreen), 1);
}

TEST(SoftwareRendererTest, DegenerateInputDrawsNothing) {
    SoftwareRenderer renderer = pixelRenderer(8, 8);
    renderer.beginFrame(kBlack);
    const RefPtr<Texture> red = solidTexture(2, 2, kRed);
    // A rectangle without width, then one whose transform squeezes everything into the point (4,
    // 4) and so has no inverse.
    renderer.drawRect({0, 0, 0, 8}, AffineTransform::identity(), kRed);
    renderer.drawRect({0, 0, 8, 8}, {0, 0, 0, 0, 4, 4}, kRed);
    // An empty source rectangle, then one that lies wholly outside the 2 × 2 picture.
    renderer.drawTexture(*red, {0, 0, 0, 0}, {0, 0, 8, 8}, AffineTransform::identity(), kWhite,
                         false, false);
    renderer.drawTexture(*red, {5, 5, 2, 2}, {0, 0, 8, 8}, AffineTransform::identity(), kWhite,
                         false, false);
    renderer.drawRect({-100, -100, 50, 50}, AffineTransform::identity(), kRed);
    // Pops without a matching push must leave the frame as it is.
    renderer.popClip();
    renderer.popTarget();
    EXPECT_EQ(countPixels(renderer.getFramebuffer(), kBlack), 64);
}

// Rectangles of 3e9 or 1e30 texels (a damaged sheet) once overflowed the integer texel bounds and
// read outside the picture; they must sample only the picture's own texels, whatever the pose.
TEST(SoftwareRendererTest, HugeSourceRectanglesSampleOnlyThePicture) {
    const RefPtr<Texture> red = solidTexture(4, 4, kRed);
    // 3e9 is past the largest 32-bit int, about 2.1e9, and 1e30 is past 64 bits as well. The third
    // rectangle starts beyond the picture, and the last surrounds it on all sides.
    const Rect sources[] = {{0, 0, 3e9f, 3e9f},
                            {0, 0, 1e30f, 1e30f},
                            {3e9f, 3e9f, 4, 4},
                            {-1e30f, -1e30f, 2e30f, 2e30f}};
    const AffineTransform poses[] = {AffineTransform::identity(), rotation(30.0f, 4.0f, 4.0f)};
    for (const Rect& source : sources) {
        for (const AffineTransform& pose : poses) {
            // With the source as destination the quad is unscaled but reaches far beyond the
            // frame; with 8 × 8 the huge source is squeezed into the frame instead.
            for (const Rect& destination : {source, Rect(0, 0, 8, 8)}) {
                SoftwareRenderer renderer = pixelRenderer(8, 8);
                renderer.beginFrame(kBlack);
                renderer.drawTexture(*red, source, destination, pose, kWhite, false, false);
                renderer.endFrame();
                // A pixel may be sampled from the picture or left as the clear made it. A third
                // colour would have come from somewhere other than the picture. How many pixels
                // are red is left open.
                EXPECT_EQ(countPixels(renderer.getFramebuffer(), kRed) +
                              countPixels(renderer.getFramebuffer(), kBlack),
                          64);
            }
        }
    }
}

// A 9 × 7 picture whose every texel differs from its neighbours in colour and alpha (clear, half,
// whole), so a texel taken from the wrong place or blended the wrong way shows.
Color4B patternTexel(int x, int y) {
    // Red and green do not wrap within 9 × 7: red ends at 40 + 23 × 8 = 224 and green at 200 - 17
    // × 6 = 98. A wider picture would wrap red from x = 10 on.
    static constexpr std::uint8_t kAlphas[] = {0, 96, 255, 160, 255, 30};
    return {static_cast<std::uint8_t>(40 + 23 * x), static_cast<std::uint8_t>(200 - 17 * y),
            static_cast<std::uint8_t>((x * 7 + y * 13) * 5 % 256),
            kAlphas[(x + 2 * y) % std::size(kAlphas)]};
}

// The largest difference in any channel of any pixel; 0 means the frames are identical. The size
// is taken from the first texture, so the second must be at least as large.
int maxDifference(const Texture& a, const Texture& b) {
    int worst = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            const Color4B p = a.getPixel(x, y);
            const Color4B q = b.getPixel(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                              std::abs(p.a - q.a)});
        }
    }
    return worst;
}

// The renderer picks its path by the quad: a run copied texel after texel (upright), texels
// gathered column by column (mirrored), the walk of a turned quad (a quarter turn). The same
// picture, mirrored or turned beforehand, drawn so that each lands on the very same pixels must
// come out bit for bit alike; filtered at twice the size, the column table and the walk within one
// level.
TEST(SoftwareRendererTest, EveryPathDrawsTheSameQuadAlike) {
    constexpr int kW = 9;
    constexpr int kH = 7;
    const RefPtr<Texture> upright = Texture::create(kW, kH);
    const RefPtr<Texture> mirrored = Texture::create(kW, kH);
    // Turned a quarter clockwise: texel (u, v) is the upright one at (v, kH - 1 - u).
    const RefPtr<Texture> turned = Texture::create(kH, kW);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            upright->setPixel(x, y, patternTexel(x, y));
            // Mirrored here and drawn with flipX, the picture comes out the right way round again.
            mirrored->setPixel(kW - 1 - x, y, patternTexel(x, y));
            turned->setPixel(kH - 1 - y, x, patternTexel(x, y));
        }
    }
    // A background that changes from pixel to pixel, so blending with the wrong destination pixel
    // shows as well.
    RefPtr<Texture> ground = Texture::create(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ground->setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 8), 90, static_cast<std::uint8_t>(y * 8), 255});
        }
    }
    // White leaves the texels alone, the second tint lowers only their opacity, and the third
    // changes colour and opacity together.
    const Color4B tints[] = {kWhite, {255, 255, 255, 128}, {200, 100, 50, 180}};
    for (const Color4B tint : tints) {
        SCOPED_TRACE(testing::Message() << int(tint.r) << "," << int(tint.g) << "," << int(tint.a));
        // Draws the whole picture over the ground in a renderer of its own. The pixels are copied
        // out because that renderer, and its framebuffer with it, ends with the call.
        const auto frameOf = [&](const Texture& picture, const Rect& destination,
                                 const AffineTransform& transform, bool flipX) {
            SoftwareRenderer renderer = pixelRenderer(32, 32);
            renderer.beginFrame(kBlack);
            renderer.drawTexture(*ground, {0, 0, 32, 32}, {0, 0, 32, 32},
                                 AffineTransform::identity(), kWhite, false, false);
            const Size size = picture.getContentSize();
            renderer.drawTexture(picture, {0, 0, size.width, size.height}, destination, transform,
                                 tint, flipX, false);
            renderer.endFrame();
            RefPtr<Texture> copy = Texture::create(32, 32);
            std::copy_n(renderer.getFramebuffer().getData(), copy->getByteCount(), copy->getData());
            return copy;
        };
        const AffineTransform none = AffineTransform::identity();
        const RefPtr<Texture> run = frameOf(*upright, {5, 6, kW, kH}, none, false);
        const RefPtr<Texture> columns = frameOf(*mirrored, {5, 6, kW, kH}, none, true);
        // A quarter turn counter-clockwise, moved so that the turned picture covers the upright.
        const RefPtr<Texture> walked =
            frameOf(*turned, {0, 0, kH, kW}, {0, 1, -1, 0, 14, 6}, false);
        // The quarter turn sends (x, y) to (14 - y, 6 + x), so the 7 × 9 rectangle lands on x 5 to
        // 14 and y 6 to 13, just where the other two are drawn.
        EXPECT_EQ(maxDifference(*run, *columns), 0);
        EXPECT_EQ(maxDifference(*run, *walked), 0);
        // Without this the comparisons would also hold if none of the three had drawn anything.
        EXPECT_GT(maxDifference(*run, *ground), 0);

        const RefPtr<Texture> filtered = frameOf(*upright, {5, 6, 2 * kW, 2 * kH}, none, false);
        // Turned by a hair: the walk of a turned quad, on the same samples give or take 1e-4
        // of a texel.
        const RefPtr<Texture> filteredWalk =
            frameOf(*upright, {5, 6, 2 * kW, 2 * kH}, rotation(6e-4f, 0, 0), false);
        // The samples differ by a trace, so a value near a rounding limit may fall either way: one
        // level is allowed.
        EXPECT_LE(maxDifference(*filtered, *filteredWalk), 1);
    }
}

// Scaled upright pictures drawn alike again are laid from the samples kept the first time.
// Frame after frame, a renderer that keeps them must show what a new renderer drawing that frame
// alone shows, bit for bit: with a new tint, after the picture is written, a fraction of a pixel
// further, and clipped.
TEST(SoftwareRendererTest, ScaledPicturesDrawnAgainComeOutAsTheFirstTime) {
    RefPtr<Texture> picture = Texture::create(9, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            picture->setPixel(x, y, patternTexel(x, y));
        }
    }
    const RefPtr<Texture> ground = solidTexture(32, 32, {30, 90, 150, 255});
    // One frame of the sequence: the tint and position to draw with, whether a texel is written
    // beforehand, and whether a clip is set.
    struct Frame {
        const char* name;
        Color4B tint;
        Vec2 at;
        bool rewrite;
        bool clipped;
    };
    // The order matters, since the long-lived renderer carries its samples from one frame to the
    // next. The repeats at the start let samples be kept and used again; the frames after them
    // each change one thing that could make kept samples wrong. The written texel stays written
    // for the rest.
    const Frame frames[] = {
        {"first", kWhite, {3.3f, 4.6f}, false, false},
        {"again", kWhite, {3.3f, 4.6f}, false, false},
        {"kept", kWhite, {3.3f, 4.6f}, false, false},
        {"another tint", {200, 100, 50, 180}, {3.3f, 4.6f}, false, false},
        {"the picture written", kWhite, {3.3f, 4.6f}, true, false},
        {"written, again", kWhite, {3.3f, 4.6f}, false, false},
        {"a fraction further", kWhite, {3.6f, 4.6f}, false, false},
        {"clipped", kWhite, {3.3f, 4.6f}, false, true},
    };
    const auto drawFrame = [&](SoftwareRenderer& renderer, const Frame& frame) {
        renderer.beginFrame(kBlack);
        renderer.drawTexture(*ground, {0, 0, 32, 32}, {0, 0, 32, 32}, AffineTransform::identity(),
                             kWhite, false, false);
        if (frame.clipped) {
            // The clip cuts through the first copy, which spans x 3.3 to 18.2, and hides the
            // second, which starts at 15.3.
            renderer.pushClip({0, 0, 8, 32});
        }
        // Twice in the frame, as two fans on the same seat row would be.
        for (const float x : {frame.at.x, frame.at.x + 12.0f}) {
            // Each copy is 9 × 1.66 = 14.94 wide and they stand 12 apart, so they overlap by about
            // 3 pixels and the second blends over the first.
            renderer.drawTexture(*picture, {0, 0, 9, 7}, {x, frame.at.y, 9 * 1.66f, 7 * 1.66f},
                                 AffineTransform::identity(), frame.tint, false, false);
        }
        renderer.endFrame();
    };
    SoftwareRenderer keeping = pixelRenderer(32, 32);
    for (const Frame& frame : frames) {
        if (frame.rewrite) {
            // Written before either renderer draws the frame, so both have the same texels to read
            // and only samples kept from earlier can differ.
            picture->setPixel(4, 3, {255, 255, 0, 255});
        }
        drawFrame(keeping, frame);
        SoftwareRenderer fresh = pixelRenderer(32, 32);
        drawFrame(fresh, frame);
        EXPECT_EQ(maxDifference(keeping.getFramebuffer(), fresh.getFramebuffer()), 0) << frame.name;
    }
}

// The clear waits for the first draw and an opaque picture covering the frame is held back until
// something is drawn over it; what shows must be what drawing everything in order gives.
TEST(SoftwareRendererTest, CoveringOpaquePicturesLeaveTheFrameAsDrawingAllWould) {
    const RefPtr<Texture> red = solidTexture(4, 4, kRed);
    const RefPtr<Texture> blue = solidTexture(4, 4, kBlue);
    // Opaque but for one texel, written after the picture was made.
    const RefPtr<Texture> holed = solidTexture(4, 4, kBlue);
    // An opacity noted when the picture was made would now be wrong: taken for a full cover, it
    // would hide what lies below its corner.
    holed->setPixel(0, 0, kClear);
    const Rect whole{0, 0, 4, 4};
    const AffineTransform none = AffineTransform::identity();
    // The covers are drawn in order, then the green fill if asked for. The two colours are those
    // of the corner texel, where the hole is, and of a pixel clear of it.
    struct Case {
        const char* name;
        std::vector<const Texture*> covers;
        bool halfGreenRect;
        Color4B topLeft, centre;
    };
    // Half green over red keeps 255 × 127/255 = 127 of the red and adds 128 green. In the cases
    // with a hole the corner tells what lies beneath: the red cover, or the black clear when there
    // is none.
    const Case cases[] = {
        {"the last cover shows", {red.get(), blue.get()}, false, kBlue, kBlue},
        {"a cover is drawn before a fill over it",
         {red.get()},
         true,
         {127, 128, 0, 255},
         {127, 128, 0, 255}},
        {"a picture with a hole shows the cover below",
         {red.get(), holed.get()},
         false,
         kRed,
         kBlue},
        {"a picture with a hole alone clears first", {holed.get()}, false, kBlack, kBlue},
        {"a cover over a picture with a hole hides it",
         {holed.get(), red.get()},
         false,
         kRed,
         kRed},
    };
    for (const Case& c : cases) {
        SoftwareRenderer renderer = pixelRenderer(4, 4);
        // The second frame starts with whatever the first left in the renderer and must still show
        // the same colours.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.beginFrame(kBlack);
            for (const Texture* cover : c.covers) {
                renderer.drawTexture(*cover, whole, whole, none, kWhite, false, false);
            }
            if (c.halfGreenRect) {
                renderer.drawRect(whole, none, {0, 255, 0, 128});
            }
            // Read before endFrame, as a screenshot of a frame in progress would.
            const Texture& shown = renderer.getFramebuffer();
            // In the first case nothing is drawn over the blue cover, so asking for the
            // framebuffer must itself bring the held picture into the pixels.
            EXPECT_EQ(shown.getPixel(0, 0), c.topLeft) << c.name;
            EXPECT_EQ(shown.getPixel(2, 2), c.centre) << c.name;
            renderer.endFrame();
        }
    }
}

}  // namespace
}  // namespace engine
