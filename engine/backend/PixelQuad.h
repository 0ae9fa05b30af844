#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Geometry.h"

namespace engine {

// A rectangle taken to pixel space (origin top left, y down) by an affine transform, and the
// pixels it covers. Pixel (x, y) is covered when its centre (x + 0.5, y + 0.5) lies inside. A
// centre exactly on an edge belongs to the shape on the edge's right or below it: top and left
// edges are in, bottom and right edges out. Shapes sharing an edge therefore neither overlap nor
// leave a gap there, and a strip one pixel high covers one row wherever it stands.
class PixelQuad {
  public:
    // Pixel indices [begin, end).
    struct Span {
        int begin = 0;
        int end = 0;
    };

    PixelQuad(const Rect& rect, const AffineTransform& toPixels);

    // The first pixel index whose centre lies at or after `edge`, clamped to [lowest, highest].
    // Inline: it runs twice for every row of every quad.
    static int firstCentreAtOrAfter(float edge, int lowest, int highest) {
        const float index = std::ceil(edge - 0.5f);
        if (!(index > static_cast<float>(lowest))) {
            return lowest;
        }
        if (index >= static_cast<float>(highest)) {
            return highest;
        }
        return static_cast<int>(index);
    }

    // The columns and rows of the bounding box, clamped to [lowest, highest].
    Span columnsWithin(int lowest, int highest) const {
        return {firstCentreAtOrAfter(minX_, lowest, highest),
                firstCentreAtOrAfter(maxX_, lowest, highest)};
    }
    Span rowsWithin(int lowest, int highest) const {
        return {firstCentreAtOrAfter(minY_, lowest, highest),
                firstCentreAtOrAfter(maxY_, lowest, highest)};
    }

    // Whether the quad is a box with sides along the pixel axes, so every row it crosses covers
    // the same columns.
    bool isAxisAlignedBox() const { return axisAligned_; }

    // Calls f(row, begin, end) for every row of the box [minX, maxX) × [minY, maxY) holding
    // covered pixels, which are columns [begin, end) of that row.
    template <typename F>
    void forEachRowSpan(int minX, int minY, int maxX, int maxY, F&& f) const {
        const Span rows = rowsWithin(minY, maxY);
        for (int row = rows.begin; row < rows.end; ++row) {
            const float centre = static_cast<float>(row) + 0.5f;
            // The quad is convex, so the edges crossing the row bound its span.
            float left = std::numeric_limits<float>::infinity();
            float right = -left;
            for (int i = 0; i < edgeCount_; ++i) {
                const Edge& edge = edges_[static_cast<std::size_t>(i)];
                if (centre >= edge.top && centre < edge.bottom) {
                    const float x = edge.topX + (centre - edge.top) * edge.slope;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            const int begin = firstCentreAtOrAfter(left, minX, maxX);
            const int end = firstCentreAtOrAfter(right, minX, maxX);
            if (begin < end) {
                f(row, begin, end);
            }
        }
    }

  private:
    // A side that is not horizontal, described from its upper end: it crosses the rows whose
    // centres lie in [top, bottom). Horizontal sides cross no row; the rows the other sides
    // cross already put a centre on them in the quad below and out of the quad above.
    struct Edge {
        float top = 0.0f;
        float bottom = 0.0f;
        float topX = 0.0f;
        float slope = 0.0f;
    };

    float minX_ = 0.0f, minY_ = 0.0f, maxX_ = 0.0f, maxY_ = 0.0f;
    std::array<Edge, 4> edges_{};
    int edgeCount_ = 0;
    bool axisAligned_ = false;
};

}  // namespace engine
