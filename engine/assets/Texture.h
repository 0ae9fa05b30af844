#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// A CPU image of RGBA8 pixels with premultiplied alpha, four bytes per pixel in the order
// r, g, b, a. Row 0 is the top row, as in image files. Frame buffers, render textures, pictures
// and rendered text are all textures.
class Texture : public Ref {
  public:
    // A width × height texture, fully transparent; none when a side is not positive.
    static RefPtr<Texture> create(int width, int height);
    // Takes straight-alpha RGBA rows (top row first, width * 4 bytes each) and premultiplies them.
    static RefPtr<Texture> createFromStraightRgba(int width, int height,
                                                  const std::uint8_t* straightRgba);
    // The same from rows `pitch` bytes apart (a decoder's surface).
    static RefPtr<Texture> createFromStraightRgba(int width, int height,
                                                  const std::uint8_t* straightRgba,
                                                  std::size_t pitch);

    Texture() = default;
    bool init(const InitKey& key, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The size in pixels, as a size of the design space for a texture drawn unscaled.
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }

    // Premultiplied pixels, row after row from the top. Writing access forgets isOpaque and
    // gives the texture a new generation; a writer keeps the pointer no longer than its write.
    std::uint8_t* getData() {
        opaque_ = false;
        renew();
        return pixels_.data();
    }
    const std::uint8_t* getData() const { return pixels_.data(); }
    std::size_t getByteCount() const { return pixels_.size(); }
    int getPitch() const { return width_ * 4; }

    // The stored (premultiplied) pixel; (0, 0) is the top-left one. Outside the texture:
    // transparent black.
    Color4B getPixel(int x, int y) const;
    // The pixel with its alpha divided out again, as an image file would store it.
    Color4B getStraightPixel(int x, int y) const;
    // Stores a straight-alpha colour at (x, y), premultiplying it; outside the texture: ignored.
    void setPixel(int x, int y, Color4B straight);

    // Known to hold no pixel with alpha below 255: pictures decoded so. False once the pixels may
    // have been written.
    bool isOpaque() const { return opaque_; }
    // Unique among all textures and changed by every write: pixels derived from a texture stay
    // valid while its generation does.
    std::uint64_t getGeneration() const { return generation_; }

    // Premultiplies pixels that a decoder has just written in straight alpha through getData(),
    // and records whether every one is opaque.
    void premultiplyDecodedPixels();

    // Fills every pixel with a straight-alpha colour.
    void clear(Color4B straight);
    // Straight-alpha RGBA rows of the whole image, as written to a PNG.
    std::vector<std::uint8_t> toStraightRgba() const;

    // The picture file this texture was loaded as, by the name asked of the texture cache; empty
    // for a texture made in memory (frame buffers, render textures, rendered text).
    const std::string& getSourceName() const { return sourceName_; }
    void setSourceName(std::string name) { sourceName_ = std::move(name); }

  private:
    void renew();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    bool opaque_ = false;
    std::uint64_t generation_ = 0;
    std::string sourceName_;
};

}  // namespace engine
