#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Interpolation for actions: at t >= 1 the end value comes back exactly, not a rounded sum.
inline float lerp(float from, float to, float t) {
    return t >= 1.0f ? to : from + (to - from) * t;
}

inline Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

inline std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    const float value = lerp(static_cast<float>(from), static_cast<float>(to), t);
    return static_cast<std::uint8_t>(value + 0.5f);
}

}  // namespace engine
