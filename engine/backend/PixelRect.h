#pragma once

#include <algorithm>

namespace engine {

// A rectangle of a frame buffer's pixels: x in [minX, maxX), y in [minY, maxY), rows from the
// top. Empty when either side is not positive.
struct PixelRect {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    bool isEmpty() const { return minX >= maxX || minY >= maxY; }
    int width() const { return maxX - minX; }
    int height() const { return maxY - minY; }
    long long area() const { return isEmpty() ? 0 : static_cast<long long>(width()) * height(); }
    bool intersects(const PixelRect& other) const {
        return !isEmpty() && !other.isEmpty() && minX < other.maxX && other.minX < maxX &&
               minY < other.maxY && other.minY < maxY;
    }
    PixelRect united(const PixelRect& other) const {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        return {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
                std::max(maxY, other.maxY)};
    }
    PixelRect intersected(const PixelRect& other) const {
        const PixelRect shared{std::max(minX, other.minX), std::max(minY, other.minY),
                               std::min(maxX, other.maxX), std::min(maxY, other.maxY)};
        return shared.isEmpty() ? PixelRect{} : shared;
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
