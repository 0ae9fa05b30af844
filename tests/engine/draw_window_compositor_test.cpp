// The window's own pixels composed from frames: partial frames leave the same window as a whole
// one, a change reaches only the window pixels that sample it, and the picture lies where a
// click is taken to be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "engine/backend/SdlWindow.h"
#include "engine/backend/WindowCompositor.h"

namespace engine {
namespace {

// Small enough to compare every window pixel, and narrow, so that the windows below get bars at
// the sides or at the top and bottom.
constexpr int kFrameWidth = 64;
constexpr int kFrameHeight = 112;

// A window's pixels in memory, with a row pitch wider than its rows.
struct WindowBuffer {
    // Each row has room for three extra pixels: at width 71 the pitch is 296 bytes for 284 bytes
    // of pixels, so code that takes the pitch for the row length goes wrong. The 0x5A filling
    // stands out from the black of the bars.
    WindowBuffer(int width, int height, bool blueFirst)
        : bytes(static_cast<std::size_t>((width + 3) * 4 * height), 0x5A) {
        // The view points into the vector's storage, so the buffer must not be resized, nor the
        // struct copied, while the view is in use.
        pixels = {bytes.data(), (width + 3) * 4, width, height, blueFirst};
    }
    std::uint32_t at(int x, int y) const {
        std::uint32_t pixel = 0;
        // Copying the four bytes avoids reading the byte buffer through a pointer of another type.
        std::memcpy(&pixel, bytes.data() + y * pixels.pitch + x * 4, 4);
        return pixel;
    }
    std::vector<std::uint8_t> bytes;
    WindowPixels pixels;
};

// Fills the half-open area with random colours, using one random value per channel. Alpha stays
// 255, so premultiplied and straight colours are the same.
void paint(Texture& frame, const PixelRect& area, std::mt19937& random) {
    std::uint8_t* data = frame.getData();
    for (int y = area.minY; y < area.maxY; ++y) {
        for (int x = area.minX; x < area.maxX; ++x) {
            std::uint8_t* pixel = data + y * frame.getPitch() + x * 4;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(random());
            }
            pixel[3] = 255;
        }
    }
}

RefPtr<Texture> randomFrame(std::mt19937& random) {
    RefPtr<Texture> frame = Texture::create(kFrameWidth, kFrameHeight);
    paint(*frame, {0, 0, kFrameWidth, kFrameHeight}, random);
    return frame;
}

// A rectangle of 1 to 12 pixels a side, cut at the frame's edge. It is never empty: x is at most
// 63, so a start of 60 with width 12 gives 60 to 64.
PixelRect randomRect(std::mt19937& random) {
    const int x = static_cast<int>(random() % kFrameWidth);
    const int y = static_cast<int>(random() % kFrameHeight);
    const int width = 1 + static_cast<int>(random() % 12);
    const int height = 1 + static_cast<int>(random() % 12);
    return {x, y, std::min(kFrameWidth, x + width), std::min(kFrameHeight, y + height)};
}

// With blueFirst the lowest byte of a window pixel holds blue and the third holds red; otherwise
// those two change places.
struct WindowCase {
    int width;
    int height;
    bool blueFirst;
};

// Taller, wider and the frame's own size; larger and smaller than the frame; either byte order.
const WindowCase kWindows[] = {{71, 126, true}, {150, 90, false},  {64, 112, false},
                               {45, 160, true}, {200, 331, false}, {33, 47, true}};

TEST(WindowCompositorTest, PartialFramesLeaveTheWindowAWholeComposeOfTheLastFrameWould) {
    for (const WindowCase& size : kWindows) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // A fixed seed, set anew for each window, makes a failure repeat exactly.
        std::mt19937 random(7);
        RefPtr<Texture> frame = randomFrame(random);
        WindowBuffer window(size.width, size.height, size.blueFirst);
        WindowCompositor compositor;
        // The partial composes build on what is already in the window, so a whole one has to come
        // first.
        compositor.composeAll(*frame, window.pixels);
        for (int step = 0; step < 30; ++step) {
            std::vector<PixelRect> changed;
            for (int i = 0; i < 3; ++i) {
                // The three rectangles may overlap; all are painted before the compose, which sees
                // only the final pixels.
                changed.push_back(randomRect(random));
                paint(*frame, changed.back(), random);
            }
            // A full copy, taken before the compose, against which untouched pixels are checked.
            const std::vector<std::uint8_t> before = window.bytes;
            const std::vector<PixelRect> composed =
                compositor.compose(*frame, changed, window.pixels);
            // Nothing outside what it says it composed was touched.
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    // The maximum edges are exclusive, so a rectangle from 19 to 29 holds pixel 28
                    // but not 29.
                    const bool inside =
                        std::any_of(composed.begin(), composed.end(), [&](const PixelRect& rect) {
                            return x >= rect.minX && x < rect.maxX && y >= rect.minY &&
                                   y < rect.maxY;
                        });
                    if (!inside) {
                        const std::size_t at =
                            static_cast<std::size_t>(y * window.pixels.pitch + x * 4);
                        ASSERT_EQ(std::memcmp(&before[at], &window.bytes[at], 4), 0)
                            << "pixel " << x << "," << y << " at step " << step;
                    }
                }
            }
        }
        // A new compositor and buffer draw the last frame with no history; a window pixel the
        // partial steps left stale differs from it.
        WindowBuffer whole(size.width, size.height, size.blueFirst);
        WindowCompositor fresh;
        fresh.composeAll(*frame, whole.pixels);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Only real pixels are compared, not the padding at the row ends.
                ASSERT_EQ(window.at(x, y), whole.at(x, y)) << "pixel " << x << "," << y;
            }
        }
    }
}

// Each window pixel is the frame sampled bilinearly at the pixel's centre (held to the frame's
// edge pixels), to within the rounding of 8-bit weights.
TEST(WindowCompositorTest, EachWindowPixelIsTheFrameSampledAtItsCentre) {
    for (const WindowCase& size : kWindows) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        std::mt19937 random(11);
        RefPtr<Texture> frame = randomFrame(random);
        WindowBuffer window(size.width, size.height, size.blueFirst);
        WindowCompositor().composeAll(*frame, window.pixels);
        // The smaller ratio makes the whole frame fit. For the 150 by 90 window it is 90 / 112,
        // about 0.80, which gives a picture 51 wide and 90 high.
        const float scale = std::min(static_cast<float>(size.width) / kFrameWidth,
                                     static_cast<float>(size.height) / kFrameHeight);
        const int pictureWidth = static_cast<int>(std::lround(kFrameWidth * scale));
        const int pictureHeight = static_cast<int>(std::lround(kFrameHeight * scale));
        // The bar is worked out from the unrounded picture width and then rounded: (150 - 51.43) /
        // 2 is 49.29, so the picture starts at column 49.
        const int left = static_cast<int>(std::lround((size.width - kFrameWidth * scale) / 2));
        const int top = static_cast<int>(std::lround((size.height - kFrameHeight * scale) / 2));
        const auto channel = [&](int x, int y, int which) {
            const Color4B pixel = frame->getPixel(x, y);
            const std::uint8_t values[] = {pixel.r, pixel.g, pixel.b};
            return static_cast<float>(values[which]);
        };
        for (int y = 0; y < pictureHeight; ++y) {
            // Maps the centre of the window pixel to frame rows and takes off half a pixel, since
            // frame values sit at pixel centres. In a picture 124 high, row 0 gives about -0.05,
            // which the clamp holds to 0.
            const float sy = std::clamp((y + 0.5f) * kFrameHeight / pictureHeight - 0.5f, 0.0f,
                                        static_cast<float>(kFrameHeight - 1));
            // Stops one short of the last row so that y0 + 1 exists. At sy = 111, y0 is 110 and
            // the weight down is 1, which takes the last row alone.
            const int y0 = std::min(static_cast<int>(sy), kFrameHeight - 2);
            for (int x = 0; x < pictureWidth; ++x) {
                const float sx = std::clamp((x + 0.5f) * kFrameWidth / pictureWidth - 0.5f, 0.0f,
                                            static_cast<float>(kFrameWidth - 1));
                const int x0 = std::min(static_cast<int>(sx), kFrameWidth - 2);
                const std::uint32_t shown = window.at(left + x, top + y);
                for (int which = 0; which < 3; ++which) {
                    const float across = sx - x0;
                    const float down = sy - y0;
                    // Blends the two neighbours in the upper row, then the two in the lower row,
                    // and then both results by the vertical weight.
                    const float wanted = (channel(x0, y0, which) * (1 - across) +
                                          channel(x0 + 1, y0, which) * across) *
                                             (1 - down) +
                                         (channel(x0, y0 + 1, which) * (1 - across) +
                                          channel(x0 + 1, y0 + 1, which) * across) *
                                             down;
                    // Finds the byte a channel was stored in: red, channel 0, is byte 2 when blue
                    // comes first and byte 0 otherwise.
                    const int byte = size.blueFirst ? 2 - which : which;
                    const auto got = static_cast<float>((shown >> (8 * byte)) & 0xFFu);
                    ASSERT_NEAR(got, wanted, 3.0f)
                        << "pixel " << x << "," << y << " channel " << which;
                }
            }
        }
    }
}

TEST(WindowCompositorTest, AChangeInOneRectangleComposesOnlyTheWindowPixelsNearIt) {
    std::mt19937 random(3);
    RefPtr<Texture> frame = randomFrame(random);
    // Twice the frame's size, no bars: frame pixel p covers window pixels 2p and 2p + 1.
    WindowBuffer window(2 * kFrameWidth, 2 * kFrameHeight, false);
    WindowCompositor compositor;
    compositor.composeAll(*frame, window.pixels);
    const PixelRect changed{10, 20, 14, 30};
    paint(*frame, changed, random);
    const std::vector<PixelRect> composed = compositor.compose(*frame, {changed}, window.pixels);
    ASSERT_EQ(composed.size(), 1u);
    // Its own pixels and the next one each way that blends with them, no more.
    EXPECT_EQ(composed[0], (PixelRect{19, 39, 29, 61}));
    EXPECT_TRUE(compositor.compose(*frame, {}, window.pixels).empty()) << "nothing changed";
}

TEST(WindowCompositorTest, TheFrameAtItsOwnSizeIsCopiedAsItIsAndTheBarsAreBlack) {
    std::mt19937 random(5);
    RefPtr<Texture> frame = randomFrame(random);
    // As wide again as the picture: bars of half its width each side.
    WindowBuffer window(2 * kFrameWidth, kFrameHeight, true);
    WindowCompositor compositor;
    // The reported rectangle is the whole window, bars included, and not just the picture.
    EXPECT_EQ(compositor.composeAll(*frame, window.pixels),
              std::vector<PixelRect>{(PixelRect{0, 0, 2 * kFrameWidth, kFrameHeight})});
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < 2 * kFrameWidth; ++x) {
            // The window is 128 wide and the picture 64, so the picture covers columns 32 to 95.
            const int inFrame = x - kFrameWidth / 2;
            if (inFrame < 0 || inFrame >= kFrameWidth) {
                // The mask drops the top byte, which carries no colour, so its value is left open.
                ASSERT_EQ(window.at(x, y) & 0x00FFFFFFu, 0u) << "bar pixel " << x << "," << y;
                continue;
            }
            const Color4B source = frame->getPixel(inFrame, y);
            // At scale 1 each sample falls exactly on a frame pixel, so equality is asked for
            // here, without the tolerance of the sampling test.
            const std::uint32_t blueFirst = (static_cast<std::uint32_t>(source.r) << 16) |
                                            (static_cast<std::uint32_t>(source.g) << 8) | source.b;
            ASSERT_EQ(window.at(x, y) & 0x00FFFFFFu, blueFirst) << "pixel " << x << "," << y;
        }
    }
}

// A player clicks on what they see: the window pixel that shows a frame pixel is taken for the
// design point of that pixel, at any window size.
TEST(WindowCompositorTest, AClickLandsOnTheFramePixelTheWindowShowsThere) {
    const Size design{static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight)};
    for (const WindowCase& size : kWindows) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        RefPtr<Texture> frame = Texture::create(kFrameWidth, kFrameHeight);
        frame->clear({0, 0, 0, 255});
        // A white block from design x 20..36, y 40..60 (frame rows from the top).
        const PixelRect block{20, kFrameHeight - 60, 36, kFrameHeight - 40};
        for (int y = block.minY; y < block.maxY; ++y) {
            for (int x = block.minX; x < block.maxX; ++x) {
                frame->setPixel(x, y, {255, 255, 255, 255});
            }
        }
        WindowBuffer window(size.width, size.height, size.blueFirst);
        WindowCompositor compositor;
        compositor.composeAll(*frame, window.pixels);
        const Size windowSize{static_cast<float>(size.width), static_cast<float>(size.height)};
        // A window pixel's width in design units: the picture's edge is rounded to whole pixels.
        const float slack =
            1.0f / std::min(windowSize.width / design.width, windowSize.height / design.height);
        int whitePixels = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Only pure white counts; pixels at the block's edge that blend with black are
                // passed over.
                if ((window.at(x, y) & 0x00FFFFFFu) != 0x00FFFFFFu) {
                    continue;
                }
                ++whitePixels;
                const std::optional<Vec2> at =
                    SdlWindow::windowToDesign({x + 0.5f, y + 0.5f}, windowSize, design);
                ASSERT_TRUE(at) << "pixel " << x << "," << y << " lies in a bar";
                EXPECT_GE(at->x, 20.0f - slack);
                EXPECT_LE(at->x, 36.0f + slack);
                EXPECT_GE(at->y, 40.0f - slack);
                EXPECT_LE(at->y, 60.0f + slack);
            }
        }
        // If no white pixel were found, the checks in the loop would never have run.
        EXPECT_GT(whitePixels, 0);
    }
}

}  // namespace
}  // namespace engine
