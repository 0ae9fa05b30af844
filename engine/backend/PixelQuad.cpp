#include "engine/backend/PixelQuad.h"

#include <cmath>

namespace engine {

PixelQuad::PixelQuad(const Rect& rect, const AffineTransform& toPixels) {
    // In order around the rectangle, so neighbours share a side.
    const std::array<Vec2, 4> corners = {toPixels.apply({rect.getMinX(), rect.getMinY()}),
                                         toPixels.apply({rect.getMaxX(), rect.getMinY()}),
                                         toPixels.apply({rect.getMaxX(), rect.getMaxY()}),
                                         toPixels.apply({rect.getMinX(), rect.getMaxY()})};
    axisAligned_ = (corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                    corners[0].y == corners[1].y && corners[2].y == corners[3].y) ||
                   (corners[0].y == corners[3].y && corners[1].y == corners[2].y &&
                    corners[0].x == corners[1].x && corners[2].x == corners[3].x);
    minX_ = maxX_ = corners[0].x;
    minY_ = maxY_ = corners[0].y;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        minX_ = std::min(minX_, from.x);
        maxX_ = std::max(maxX_, from.x);
        minY_ = std::min(minY_, from.y);
        maxY_ = std::max(maxY_, from.y);
        if (from.y == to.y) {
            continue;
        }
        // Taken from the upper end whichever way round the side runs, so the two quads sharing
        // it compute the very same crossings.
        const Vec2& upper = from.y < to.y ? from : to;
        const Vec2& lower = from.y < to.y ? to : from;
        edges_[static_cast<std::size_t>(edgeCount_++)] = {
            upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
    }
}

}  // namespace engine
