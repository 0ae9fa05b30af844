/*
 * Stores an image as premultiplied RGBA bytes and converts at the edges: straight-alpha input is
 * premultiplied on its way in, and the straight getters divide alpha out again. Creation goes
 * through init, which allocates the buffer; a picture is then copied in row by row and
 * premultiplied in place. Whatever writes pixels here also calls renew, so that a holder of
 * derived pixels can compare generations and notice the change.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/assets/PixelMath.h"

namespace engine {

using pixel::premultiply;
using pixel::unpremultiply;

RefPtr<Texture> Texture::create(int width, int height) {
    return makeRef<Texture>(width, height);
}

RefPtr<Texture> Texture::createFromStraightRgba(int width, int height,
                                                const std::uint8_t* straightRgba) {
    return createFromStraightRgba(width, height, straightRgba, static_cast<std::size_t>(width) * 4);
}

// Rows are copied one by one because the source may pad them: with width 3 and pitch 16, 12 bytes
// are taken from offsets 0, 16, 32 and so on. The source must hold at least width * 4 readable
// bytes in each row.
RefPtr<Texture> Texture::createFromStraightRgba(int width, int height,
                                                const std::uint8_t* straightRgba,
                                                std::size_t pitch) {
    RefPtr<Texture> texture = create(width, height);
    if (!texture || straightRgba == nullptr) {
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(texture->getPitch());
    for (int y = 0; y < height; ++y) {
        std::memcpy(texture->pixels_.data() + static_cast<std::size_t>(y) * rowBytes,
                    straightRgba + static_cast<std::size_t>(y) * pitch, rowBytes);
    }
    // Runs once, after the last row is in; a second pass would multiply by alpha again and darken
    // translucent pixels.
    texture->premultiplyDecodedPixels();
    return texture;
}

void Texture::premultiplyDecodedPixels() {
    renew();
    std::uint8_t* const out = pixels_.data();
    const std::size_t count = pixels_.size();
    // One pixel below 255 is enough to lower this and make the texture count as not opaque.
    std::uint8_t lowestAlpha = 255;
    for (std::size_t i = 0; i < count; i += 4) {
        const std::uint8_t alpha = out[i + 3];
        lowestAlpha = std::min(lowestAlpha, alpha);
        out[i] = premultiply(out[i], alpha);
        out[i + 1] = premultiply(out[i + 1], alpha);
        out[i + 2] = premultiply(out[i + 2], alpha);
    }
    opaque_ = lowestAlpha == 255;
}

// One counter serves all textures, and the atomic add gives each caller its own number even across
// threads. Relaxed order is enough because only uniqueness matters. Numbers start at 1, so 0
// remains the mark of a texture never initialised.
void Texture::renew() {
    static std::atomic<std::uint64_t> lastGeneration{0};
    generation_ = lastGeneration.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool Texture::init(const InitKey&, int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    renew();
    // The sides are widened before multiplying, since a product such as 40000 * 40000 * 4 does not
    // fit an int. Zero bytes are transparent black, which is also valid premultiplied data.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return true;
}

Color4B Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    // Pixels lie row after row: in a texture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Premultiplied bytes have lost detail at low alpha, so the colour may differ slightly from the
// one that was set.
Color4B Texture::getStraightPixel(int x, int y) const {
    const Color4B p = getPixel(x, y);
    return {unpremultiply(p.r, p.a), unpremultiply(p.g, p.a), unpremultiply(p.b, p.a), p.a};
}

void Texture::setPixel(int x, int y, Color4B straight) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Dropped even for an opaque colour: false only means "not known to be opaque", and checking
    // the other pixels would cost a full scan.
    opaque_ = false;
    renew();
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = premultiply(straight.r, straight.a);
    p[1] = premultiply(straight.g, straight.a);
    p[2] = premultiply(straight.b, straight.a);
    p[3] = straight.a;
}

void Texture::clear(Color4B straight) {
    const std::uint8_t r = premultiply(straight.r, straight.a);
    const std::uint8_t g = premultiply(straight.g, straight.a);
    const std::uint8_t b = premultiply(straight.b, straight.a);
    opaque_ = straight.a == 255;
    renew();
    // A texture that was never initialised has no first pixel to write.
    if (pixels_.empty()) {
        return;
    }
    pixels_[0] = r;
    pixels_[1] = g;
    pixels_[2] = b;
    pixels_[3] = straight.a;
    // Doubling copies: a handful of large memcpy calls instead of a loop over every byte.
    std::size_t filled = 4;
    // For five pixels, filled goes 4, 8, 16, 20. A chunk is never longer than what is already
    // filled, so source and target do not overlap, as memcpy requires.
    while (filled < pixels_.size()) {
        const std::size_t chunk = std::min(filled, pixels_.size() - filled);
        std::memcpy(pixels_.data() + filled, pixels_.data(), chunk);
        filled += chunk;
    }
}

std::vector<std::uint8_t> Texture::toStraightRgba() const {
    std::vector<std::uint8_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const std::uint8_t alpha = pixels_[i + 3];
        out[i] = unpremultiply(pixels_[i], alpha);
        out[i + 1] = unpremultiply(pixels_[i + 1], alpha);
        out[i + 2] = unpremultiply(pixels_[i + 2], alpha);
        out[i + 3] = alpha;
    }
    return out;
}

}  // namespace engine
