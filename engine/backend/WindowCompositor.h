#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/PixelRect.h"

namespace engine {

// The pixels of a window: 32 bits each, in the frame's byte order (red, green, blue, alpha) or,
// on a little-endian machine, with blue first (blue, green, red, unused).
struct WindowPixels {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    bool blueFirst = false;
};

// Composes a frame into a window's own pixels: scaled bilinearly to the largest rectangle of the
// frame's aspect, centred between black bars. After the first frame at a size, only the window
// pixels that a frame's changed rectangles reach are composed again, so that a frame that moved
// a few sprites costs a few sprites' pixels, not the whole window; the bars are drawn once a size.
class WindowCompositor {
  public:
    // Composes the whole window (bars and picture); returns the window's rectangle.
    std::vector<PixelRect> composeAll(const Texture& frame, const WindowPixels& window);
    // Composes only the window pixels that sample the frame's `changed` pixels, and returns them
    // (rows from the top). A window or frame of another size than the last is composed whole.
    std::vector<PixelRect> compose(const Texture& frame, const std::vector<PixelRect>& changed,
                                   const WindowPixels& window);

  private:
    // Which two source pixels a window pixel along one axis samples, and the second's weight out
    // of 256.
    struct Taps {
        std::vector<int> first;
        std::vector<std::uint32_t> weight;
        void build(int sourceSize, int destinationSize);
    };
    bool fits(const Texture& frame, const WindowPixels& window) const;
    void place(const Texture& frame, const WindowPixels& window);
    void fillBars(const WindowPixels& window) const;
    // The picture's pixels (picture coordinates) whose samples touch `changed` (frame pixels).
    PixelRect reach(const PixelRect& changed) const;
    void composePicture(const Texture& frame, const PixelRect& area, const WindowPixels& window);

    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    // The picture's place in the window.
    PixelRect picture_;
    Taps columns_;
    Taps rows_;
    // One row of the frame blended between its two source rows.
    std::vector<std::uint32_t> blendedRow_;
};

}  // namespace engine
