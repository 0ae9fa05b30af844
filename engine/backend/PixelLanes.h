#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::lanes {

// Four premultiplied RGBA pixels in one 128-bit register (SSE2 on x86-64, NEON on ARM), one pixel
// per 32-bit lane with the bytes r, g, b, a from the lowest up. The arithmetic widens two
// channels of every pixel into 16-bit lanes (r with b, g with a) and rounds exactly as
// pixel::div255 does, so four pixels cost what one did and give the very same bytes.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));

inline constexpr int kWidth = 4;

inline Pixels load(const std::uint8_t* p) {
    Pixels v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(std::uint8_t* p, Pixels v) {
    std::memcpy(p, &v, sizeof v);
}

// The first `count` (0..4) pixels at p; the lanes after them are transparent. Each count is a
// read of a fixed size, so tails cost no call.
inline Pixels loadFirst(const std::uint8_t* p, int count) {
    Pixels v{};
    switch (count) {
        case 4:
            std::memcpy(&v, p, 16);
            break;
        case 3:
            std::memcpy(&v, p, 12);
            break;
        case 2:
            std::memcpy(&v, p, 8);
            break;
        case 1:
            std::memcpy(&v, p, 4);
            break;
        default:
            break;
    }
    return v;
}

inline void storeFirst(std::uint8_t* p, Pixels v, int count) {
    switch (count) {
        case 4:
            std::memcpy(p, &v, 16);
            break;
        case 3:
            std::memcpy(p, &v, 12);
            break;
        case 2:
            std::memcpy(p, &v, 8);
            break;
        case 1:
            std::memcpy(p, &v, 4);
            break;
        default:
            break;
    }
}

inline Pixels splat(std::uint32_t pixel) {
    return Pixels{} + pixel;
}

inline bool allOpaque(Pixels p) {
    const Pixels alpha = p >> 24;
    return (alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 255u;
}

// A value 0..256 per pixel, in both 16-bit halves of its lane.
inline Channels perPixel(Pixels values) {
    return reinterpret_cast<Channels>(values | (values << 16));
}

// x / 255 rounded, for x up to 255 * 255. ((x + 128) * 257) >> 16 is the same number in one
// multiply where the instruction set keeps the high half of a product.
inline Channels div255(Channels x) {
    x += 128;
#if defined(__SSE2__)
    return reinterpret_cast<Channels>(
        _mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(257)));
#else
    return (x + (x >> 8)) >> 8;
#endif
}

// Multipliers 0..255 per channel: `redBlue` for the r and b lanes, `greenAlpha` for g and a.
struct Factors {
    Channels redBlue;
    Channels greenAlpha;
};

inline Channels redBlueOf(Pixels p) {
    return reinterpret_cast<Channels>(p & 0x00FF00FFu);
}

inline Channels greenAlphaOf(Pixels p) {
    return reinterpret_cast<Channels>((p >> 8) & 0x00FF00FFu);
}

inline Pixels fromChannels(Channels redBlue, Channels greenAlpha) {
    return reinterpret_cast<Pixels>(redBlue) | (reinterpret_cast<Pixels>(greenAlpha) << 8);
}

// Every channel times its factor / 255.
inline Pixels scale(Pixels p, const Factors& f) {
    return fromChannels(div255(redBlueOf(p) * f.redBlue), div255(greenAlphaOf(p) * f.greenAlpha));
}

// Source-over of premultiplied pixels. A transparent source leaves the destination and an
// opaque one replaces it, with no branch for either.
inline Pixels over(Pixels source, Pixels destination) {
    const Channels keep = perPixel(255u - (source >> 24));
    return source + scale(destination, {keep, keep});
}

// `weight` (0..256, see perPixel) parts of `second` in 256, the rest of `first`.
inline Pixels mix(Pixels first, Pixels second, Channels weight) {
    const Channels keep = 256 - weight;
    const Channels redBlue = (redBlueOf(first) * keep + redBlueOf(second) * weight) >> 8;
    const Channels greenAlpha = (greenAlphaOf(first) * keep + greenAlphaOf(second) * weight) >> 8;
    return fromChannels(redBlue, greenAlpha);
}

}  // namespace engine::lanes
