#pragma once

// Love, fame, money and the counters are 32-bit and may grow without bound over many years of
// play. They stop at the limits of int instead of overflowing, which would be undefined behaviour
// and would corrupt the save.

#include <algorithm>
#include <climits>
#include <cstdint>

constexpr int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int saturatingAdd(int a, int b) {
    return clampToInt(static_cast<std::int64_t>(a) + b);
}

constexpr int saturatingSub(int a, int b) {
    return clampToInt(static_cast<std::int64_t>(a) - b);
}

// A floating-point value truncated toward zero, held within the range of int.
constexpr int truncateToInt(double value) {
    return static_cast<int>(
        std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
