/*
 * Plain 8-bit colour values, with and without alpha; a default-constructed one is white, and
 * opaque where it has alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    // The engine's grey: what a disabled or locked control is tinted with.
    static constexpr Color3B gray() { return {166, 166, 166}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B green() { return {0, 255, 0}; }
    static constexpr Color3B blue() { return {0, 0, 255}; }
    static constexpr Color3B yellow() { return {255, 255, 0}; }
    static constexpr Color3B magenta() { return {255, 0, 255}; }
    static constexpr Color3B orange() { return {255, 127, 0}; }
};

// Straight (not premultiplied) RGBA.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // The channels are copied as they are, not scaled by alpha: red() with 128 gives {255, 0, 0,
    // 128}.
    constexpr Color4B(Color3B c, std::uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Compares r, g and b even when a is 0, so two fully transparent colours can still differ.
    constexpr bool operator==(const Color4B&) const = default;
};

}  // namespace engine
