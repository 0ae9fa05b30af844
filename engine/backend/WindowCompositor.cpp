/*
 * Scales a frame bilinearly into a window's pixel buffer and paints the space around the picture
 * opaque black. compose() redraws just the picture pixels that the changed frame rectangles reach
 * while both sizes match those of the last place(). Otherwise composeAll() places the picture
 * again, rebuilds the sampling tables and redraws the whole window. Both paths end in
 * composePicture(), which relies on the picture rectangle, tables and scratch row that place() set
 * up. The rectangles handed back are in window pixels.
 */
#include "engine/backend/WindowCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/PixelLanes.h"
#include "engine/backend/SdlWindow.h"

namespace engine {

namespace {

// Colour bytes are zero and alpha is full, so the value is the same whether red or blue comes
// first, and the bars need no swap.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
// One more than the largest fraction (255), so the second tap can take the whole sample.
constexpr std::uint32_t kFullWeight = 256;

// The first and third bytes of every pixel exchanged, as a little-endian machine keeps them.
lanes::Pixels swapRedBlue(lanes::Pixels pixels) {
    // For example, 0xAABBCCDD becomes 0xAADDCCBB: the second and fourth bytes stay in place.
    return (pixels & 0xFF00FF00u) | ((pixels & 0xFFu) << 16) | ((pixels >> 16) & 0xFFu);
}

// Both factors are widened before multiplying, so the byte offset is not limited to the range of
// int.
std::uint8_t* pixelAt(const WindowPixels& window, int x, int y) {
    return window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch +
           static_cast<std::ptrdiff_t>(x) * 4;
}

// The area is not clipped here, so it must lie within the window; an empty one writes nothing.
void fill(const WindowPixels& window, const PixelRect& area) {
    for (int y = area.minY; y < area.maxY; ++y) {
        for (int x = area.minX; x < area.maxX; ++x) {
            std::memcpy(pixelAt(window, x, y), &kOpaqueBlack, sizeof kOpaqueBlack);
        }
    }
}

}  // namespace

// With 2 source and 4 destination pixels, the places are -64, 64, 192 and 320. They give first 0,
// 0, 0, 0 and weight 0, 64, 192, 256: the first is held at the edge and the last is rewritten as a
// full second tap.
void WindowCompositor::Taps::build(int sourceSize, int destinationSize) {
    first.assign(static_cast<std::size_t>(destinationSize), 0);
    weight.assign(static_cast<std::size_t>(destinationSize), 0);
    for (int i = 0; i < destinationSize; ++i) {
        // The pixel centre's place in the source, in 256ths, less half a source pixel: the
        // sample lies between two source centres.
        const long long at =
            (static_cast<long long>(2 * i + 1) * sourceSize * 256) / (2LL * destinationSize) - 128;
        int index = at < 0 ? 0 : static_cast<int>(at >> 8);
        std::uint32_t share = at < 0 ? 0 : static_cast<std::uint32_t>(at & 255);
        // The last source pixel is sampled as the second tap of the one before it.
        if (index >= sourceSize - 1) {
            // Keeps first + 1 inside the source. A source of one pixel has no second tap, so it
            // gets index 0 and no weight.
            index = std::max(0, sourceSize - 2);
            share = sourceSize > 1 ? kFullWeight : 0;
        }
        first[static_cast<std::size_t>(i)] = index;
        weight[static_cast<std::size_t>(i)] = share;
    }
}

bool WindowCompositor::fits(const Texture& frame, const WindowPixels& window) const {
    // Only sizes count, because the tables depend on nothing else; the pixel pointer, pitch and
    // byte order are read from the window on each call.
    return frame.getWidth() == frameWidth_ && frame.getHeight() == frameHeight_ &&
           window.width == windowWidth_ && window.height == windowHeight_;
}

void WindowCompositor::place(const Texture& frame, const WindowPixels& window) {
    frameWidth_ = frame.getWidth();
    frameHeight_ = frame.getHeight();
    windowWidth_ = window.width;
    windowHeight_ = window.height;
    const Rect picture = SdlWindow::pictureRect(
        {static_cast<float>(window.width), static_cast<float>(window.height)},
        {static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)});
    const int minX = static_cast<int>(std::lround(picture.getMinX()));
    const int minY = static_cast<int>(std::lround(picture.getMinY()));
    // Origin and size are rounded separately, so the far edges are cut at the window's in case the
    // two roundings add up past it.
    picture_ = PixelRect{
        minX, minY,
        std::min(window.width, minX + static_cast<int>(std::lround(picture.size.width))),
        std::min(window.height, minY + static_cast<int>(std::lround(picture.size.height)))};
    columns_.build(frameWidth_, std::max(0, picture_.width()));
    rows_.build(frameHeight_, std::max(0, picture_.height()));
    // One more than the frame's width: a frame one pixel wide samples its pixel and the one after
    // it with no weight.
    blendedRow_.assign(static_cast<std::size_t>(frameWidth_) + 1, 0);
}

// The top and bottom bars take the full width and the side bars only the picture's rows, so the
// corners are not painted twice.
void WindowCompositor::fillBars(const WindowPixels& window) const {
    fill(window, {0, 0, window.width, picture_.minY});
    fill(window, {0, picture_.maxY, window.width, window.height});
    fill(window, {0, picture_.minY, picture_.minX, picture_.maxY});
    fill(window, {picture_.maxX, picture_.minY, window.width, picture_.maxY});
}

// Takes frame pixels and returns pixels relative to the picture's corner. For 4 frame columns over
// 8 picture columns, first is 0, 0, 0, 1, 1, 2, 2, 2, so a change in column 2 reaches [3, 8). When
// shrinking, a changed pixel may be sampled by none, which gives an empty result.
PixelRect WindowCompositor::reach(const PixelRect& changed) const {
    // A picture pixel samples its first tap and the one after it; both run in order.
    const auto span = [](const Taps& taps, int lowest, int highest) {
        // The search starts from lowest - 1 because a pixel whose first tap is there reads lowest
        // as its second.
        const auto firstReaching =
            std::lower_bound(taps.first.begin(), taps.first.end(), lowest - 1);
        const auto pastReaching = std::upper_bound(taps.first.begin(), taps.first.end(), highest);
        return std::pair<int, int>{static_cast<int>(firstReaching - taps.first.begin()),
                                   static_cast<int>(pastReaching - taps.first.begin())};
    };
    const auto [minX, maxX] = span(columns_, changed.minX, changed.maxX - 1);
    const auto [minY, maxY] = span(rows_, changed.minY, changed.maxY - 1);
    const PixelRect reached{minX, minY, maxX, maxY};
    return reached.isEmpty() ? PixelRect{} : reached;
}

// The area is relative to the picture, must not be empty and must lie within the tables, since its
// first and last columns are looked up at once.
void WindowCompositor::composePicture(const Texture& frame, const PixelRect& area,
                                      const WindowPixels& window) {
    const std::uint8_t* const pixels = frame.getData();
    const int pitch = frame.getPitch();
    const std::vector<int>& first = columns_.first;
    const int firstColumn = first[static_cast<std::size_t>(area.minX)];
    // Only the frame columns this area samples are blended; the rest of the scratch row may hold
    // values from earlier rows.
    const int lastColumn =
        std::min(frameWidth_ - 1, first[static_cast<std::size_t>(area.maxX - 1)] + 1);
    auto* const blended = reinterpret_cast<std::uint8_t*>(blendedRow_.data());
    const std::uint32_t* const row = blendedRow_.data();
    const std::vector<std::uint32_t>& weight = columns_.weight;
    for (int y = area.minY; y < area.maxY; ++y) {
        // The frame's row at the pixel centre's height, blended from the two rows around it.
        const int top = rows_.first[static_cast<std::size_t>(y)];
        const int bottom = std::min(frameHeight_ - 1, top + 1);
        const lanes::Channels down =
            lanes::perPixel(lanes::splat(rows_.weight[static_cast<std::size_t>(y)]));
        const std::uint8_t* const upper = pixels + static_cast<std::ptrdiff_t>(top) * pitch;
        const std::uint8_t* const lower = pixels + static_cast<std::ptrdiff_t>(bottom) * pitch;
        for (int x = firstColumn; x <= lastColumn; x += lanes::kWidth) {
            const int count = std::min(lanes::kWidth, lastColumn + 1 - x);
            lanes::storeFirst(blended + x * 4,
                              lanes::mix(lanes::loadFirst(upper + x * 4, count),
                                         lanes::loadFirst(lower + x * 4, count), down),
                              count);
        }
        // Then each window pixel from the two blended pixels around its centre.
        std::uint8_t* out = pixelAt(window, picture_.minX + area.minX, picture_.minY + y);
        for (int x = area.minX; x < area.maxX; x += lanes::kWidth, out += 4 * lanes::kWidth) {
            const int count = std::min(lanes::kWidth, area.maxX - x);
            // Past the area's end the last column is sampled again and not stored. The lanes
            // are built from values, not written one by one, which would stall on reading them.
            const std::size_t c0 = static_cast<std::size_t>(x);
            const std::size_t c1 = static_cast<std::size_t>(x + std::min(1, count - 1));
            // With two pixels left, c1, c2 and c3 all name x + 1, which keeps the lookups inside
            // the area.
            const std::size_t c2 = static_cast<std::size_t>(x + std::min(2, count - 1));
            const std::size_t c3 = static_cast<std::size_t>(x + std::min(3, count - 1));
            const lanes::Pixels left{row[first[c0]], row[first[c1]], row[first[c2]],
                                     row[first[c3]]};
            const lanes::Pixels right{row[first[c0] + 1], row[first[c1] + 1], row[first[c2] + 1],
                                      row[first[c3] + 1]};
            const lanes::Pixels across{weight[c0], weight[c1], weight[c2], weight[c3]};
            const lanes::Pixels composed = lanes::mix(left, right, lanes::perPixel(across));
            lanes::storeFirst(out, window.blueFirst ? swapRedBlue(composed) : composed, count);
        }
    }
}

std::vector<PixelRect> WindowCompositor::composeAll(const Texture& frame,
                                                    const WindowPixels& window) {
    place(frame, window);
    fillBars(window);
    // The bars are painted even when there is no picture to sample, and the whole window is still
    // reported.
    if (!picture_.isEmpty() && frameWidth_ > 0 && frameHeight_ > 0) {
        composePicture(frame, {0, 0, picture_.width(), picture_.height()}, window);
    }
    return {PixelRect{0, 0, window.width, window.height}};
}

// Pixels outside the reached areas are left alone, so the buffer must still hold the previous
// result. When the sizes differ, the changed list is ignored.
std::vector<PixelRect> WindowCompositor::compose(const Texture& frame,
                                                 const std::vector<PixelRect>& changed,
                                                 const WindowPixels& window) {
    if (!fits(frame, window)) {
        return composeAll(frame, window);
    }
    std::vector<PixelRect> composed;
    for (const PixelRect& rect : changed) {
        // Clipping to the frame comes first, so reach() sees only a rectangle that is not empty.
        const PixelRect within = rect.intersected({0, 0, frameWidth_, frameHeight_});
        if (within.isEmpty() || picture_.isEmpty()) {
            continue;
        }
        const PixelRect area = reach(within);
        if (area.isEmpty()) {
            continue;
        }
        composePicture(frame, area, window);
        composed.push_back({picture_.minX + area.minX, picture_.minY + area.minY,
                            picture_.minX + area.maxX, picture_.minY + area.maxY});
    }
    return composed;
}

}  // namespace engine
