#pragma once

#include <cstdint>
#include <cstring>

#include "engine/assets/PixelMath.h"
#include "engine/backend/PixelLanes.h"
#include "engine/core/Color.h"

namespace engine::spans {

// Laying runs of premultiplied pixels over a row of the target, four at a time. Every loop takes
// source(i, n), the n (1..4) pixels i … i + n - 1 of the run, which the tint multiplies before
// they are laid; all of them give the bytes that source-over gives. The tint and the source come
// by value: copies the loop's stores cannot alias stay in registers.

using lanes::Pixels;

inline std::uint32_t loadTexel(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Pixels i … i + n - 1 of the run at p.
inline Pixels loadRun(const std::uint8_t* p, int i, int n) {
    return n == lanes::kWidth ? lanes::load(p + i * 4) : lanes::loadFirst(p + i * 4, n);
}

// A tint as premultiplied multipliers: a texel (r, g, b, a) becomes (r*fr, g*fg, b*fb, a*fa)/255.
struct Tint {
    lanes::Factors factors{};
    bool identity = true;
    // Opaque texels stay opaque.
    bool opaque = true;

    Pixels apply(Pixels texels) const { return identity ? texels : lanes::scale(texels, factors); }
};

inline Tint tintOf(Color4B tint) {
    const std::uint16_t r = pixel::premultiply(tint.r, tint.a);
    const std::uint16_t g = pixel::premultiply(tint.g, tint.a);
    const std::uint16_t b = pixel::premultiply(tint.b, tint.a);
    const std::uint16_t a = tint.a;
    Tint t;
    t.factors = {lanes::Channels{r, b, r, b, r, b, r, b}, lanes::Channels{g, a, g, a, g, a, g, a}};
    t.identity = r == 255 && g == 255 && b == 255 && a == 255;
    t.opaque = a == 255;
    return t;
}

// Source-over of pixels of any kind: four opaque ones replace what is there without reading it.
template <typename Source>
inline void layOver(std::uint8_t* d, int count, const Tint tint, Source source) {
    int i = 0;
    for (; i + lanes::kWidth <= count; i += lanes::kWidth, d += 4 * lanes::kWidth) {
        const Pixels texels = tint.apply(source(i, lanes::kWidth));
        if (lanes::allOpaque(texels)) {
            lanes::store(d, texels);
            continue;
        }
        lanes::store(d, lanes::over(texels, lanes::load(d)));
    }
    if (i < count) {
        const int rest = count - i;
        lanes::storeFirst(d, lanes::over(tint.apply(source(i, rest)), lanes::loadFirst(d, rest)),
                          rest);
    }
}

// Source-over of a run known to hold translucent pixels: blended without testing them. The last
// lane may run on up to `room` pixels, onto pixels that blending leaves as they are or that are
// written afterwards.
template <typename Source>
inline void blendOver(std::uint8_t* d, int count, int room, const Tint tint, Source source) {
    int i = 0;
    const int lanesEnd = room >= count + lanes::kWidth - 1 ? count : count - lanes::kWidth + 1;
    for (; i < lanesEnd; i += lanes::kWidth, d += 4 * lanes::kWidth) {
        lanes::store(d, lanes::over(tint.apply(source(i, lanes::kWidth)), lanes::load(d)));
    }
    if (i < count) {
        const int rest = count - i;
        lanes::storeFirst(d, lanes::over(tint.apply(source(i, rest)), lanes::loadFirst(d, rest)),
                          rest);
    }
}

// A run known to be opaque once tinted: it replaces what is there, which source-over of an
// opaque pixel gives. A run of a lane or more ends on a lane laid again over its last pixels.
template <typename Source>
inline void replace(std::uint8_t* d, int count, const Tint tint, Source source) {
    int i = 0;
    for (; i + lanes::kWidth <= count; i += lanes::kWidth) {
        lanes::store(d + i * 4, tint.apply(source(i, lanes::kWidth)));
    }
    if (i == count) {
        return;
    }
    if (count >= lanes::kWidth) {
        const int lastLane = count - lanes::kWidth;
        lanes::store(d + lastLane * 4, tint.apply(source(lastLane, lanes::kWidth)));
        return;
    }
    lanes::storeFirst(d + i * 4, tint.apply(source(i, count - i)), count - i);
}

// Stores `count` samples, untinted and unblended.
template <typename Source>
inline void copyOut(std::uint8_t* d, int count, Source&& source) {
    replace(d, count, Tint{}, source);
}

// n texels at the byte offsets offsetOf(0 … n-1) of `row`; lanes past n are transparent.
template <typename Offset>
inline Pixels gather(const std::uint8_t* row, int n, Offset&& offsetOf) {
    if (n == lanes::kWidth) {
        return Pixels{loadTexel(row + offsetOf(0)), loadTexel(row + offsetOf(1)),
                      loadTexel(row + offsetOf(2)), loadTexel(row + offsetOf(3))};
    }
    Pixels v{};
    for (int k = 0; k < n; ++k) {
        v[k] = loadTexel(row + offsetOf(k));
    }
    return v;
}

}  // namespace engine::spans
