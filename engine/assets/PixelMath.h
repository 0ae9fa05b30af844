/*
 * Converts 8-bit colour channels between straight and premultiplied alpha in integer arithmetic.
 */
#pragma once

#include <cstdint>

namespace engine::pixel {

// x / 255, rounded to nearest, for x in [0, 255 * 255].
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(div255(static_cast<std::uint32_t>(channel) * alpha));
}

inline std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    if (alpha == 0) {
        return 0;
    }
    // Half of alpha is added to round to nearest: channel 100 at alpha 128 gives 25564 / 128 =
    // 199.
    const unsigned straight = (channel * 255u + alpha / 2u) / alpha;
    return static_cast<std::uint8_t>(straight > 255u ? 255u : straight);
}

}  // namespace engine::pixel
