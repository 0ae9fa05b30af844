#pragma once

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace assetgen {

// A small raster over an engine texture: filled and outlined shapes with soft (anti-aliased)
// edges, blended "source over" into the premultiplied pixels. Coordinates are pixels with the
// origin at the top left, as in the picture file.
class Canvas {
  public:
    explicit Canvas(engine::RefPtr<engine::Texture> texture);

    int width() const { return texture_->getWidth(); }
    int height() const { return texture_->getHeight(); }
    engine::Texture& texture() { return *texture_; }

    void fillRoundedRect(float x, float y, float w, float h, float radius, engine::Color4B colour);
    // The same shape with its colour running from `top` to `bottom`.
    void fillRoundedRectGradient(float x, float y, float w, float h, float radius,
                                 engine::Color4B top, engine::Color4B bottom);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float lineWidth,
                           engine::Color4B colour);
    void fillEllipse(float cx, float cy, float rx, float ry, engine::Color4B colour);
    void strokeEllipse(float cx, float cy, float rx, float ry, float lineWidth,
                       engine::Color4B colour);
    // A thick line with round ends.
    void fillCapsule(float x0, float y0, float x1, float y1, float radius, engine::Color4B colour);
    void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2,
                      engine::Color4B colour);
    // Fills the whole picture with a top-to-bottom gradient.
    void verticalGradient(engine::Color4B top, engine::Color4B bottom);
    // Makes everything outside the rounded rectangle transparent, with a soft edge: the corners
    // of a picture painted edge to edge.
    void clipToRoundedRect(float x, float y, float w, float h, float radius);

    // Blends one straight-alpha colour, weighted by coverage in [0, 1], into pixel (x, y).
    void blendPixel(int x, int y, engine::Color4B colour, float coverage);
    // Blends a premultiplied texture in at (x, y), scaled by `scale` with box filtering.
    void drawTexture(const engine::Texture& source, int x, int y, float scale = 1.0f);

  private:
    // Runs `coverageAt` (signed distance in pixels, negative inside) over the bounding box and
    // blends `colourAt(y)` by the resulting coverage.
    template <typename Distance, typename ColourAtRow>
    void fillShape(float left, float top, float right, float bottom, Distance distanceAt,
                   ColourAtRow colourAt) {
        const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
        const int x1 = std::min(width(), static_cast<int>(std::ceil(right)) + 1);
        const int y1 = std::min(height(), static_cast<int>(std::ceil(bottom)) + 1);
        for (int y = y0; y < y1; ++y) {
            const engine::Color4B colour = colourAt(static_cast<float>(y) + 0.5f);
            for (int x = x0; x < x1; ++x) {
                const float distance =
                    distanceAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
                if (coverage > 0.0f) {
                    blendPixel(x, y, colour, coverage);
                }
            }
        }
    }

    engine::RefPtr<engine::Texture> texture_;
};

}  // namespace assetgen
