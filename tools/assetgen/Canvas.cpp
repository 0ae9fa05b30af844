/*
 * Draws soft-edged shapes into a texture by signed distance. Each shape method hands fillShape a
 * bounding box, a distance function and a colour per row; fillShape turns the distance at a
 * pixel's centre into coverage and passes the pixel to blendPixel. Colours come in with straight
 * alpha while the stored pixels are premultiplied, and blendPixel converts between the two.
 * verticalGradient and clipToRoundedRect bypass that path and change the stored pixels directly,
 * so where they stand among the other calls decides what they affect.
 */
#include "tools/assetgen/Canvas.h"

#include <utility>

#include "engine/assets/PixelMath.h"

namespace assetgen {

namespace {

// Folds the point into one quadrant round the centre and measures from an inner box that is
// smaller by the corner radius. For a 20 x 10 rectangle at the origin with radius 3, the point
// (22, 5) gives qx 5 and qy -2, hence 5 - 3 = 2 pixels outside; the centre gives -2 - 3 = -5.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    // A radius larger than half the shorter side is cut to it, which gives a pill shape instead of
    // a broken one.
    const float r = std::min(radius, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f;
    const float cy = y + h * 0.5f;
    const float qx = std::fabs(px - cx) - (w * 0.5f - r);
    const float qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance to an ellipse, good near its edge, which is all the coverage needs.
float ellipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
    // Scales the ellipse to a unit circle, where length 1 is the edge. Both radii must be above
    // zero, as they are divisors here.
    const float nx = (px - cx) / rx;
    const float ny = (py - cy) / ry;
    const float length = std::hypot(nx, ny);
    // At the centre the gradient is zero as well, so the depth to the nearest edge is returned
    // directly.
    if (length == 0.0f) {
        return -std::min(rx, ry);
    }
    const float gradient = std::hypot(nx / rx, ny / ry);
    // Dividing by the gradient turns the scaled distance back into pixels. With radii 10 and 5 and
    // a point 12 to the right of the centre, length is 1.2 and gradient 0.12, so 0.2 * 1.2 / 0.12
    // = 2.
    return (length - 1.0f) * length / std::max(gradient, 1e-6f);
}

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    // t is the nearest point along the segment, held between its ends; a segment of no length
    // counts as a point, so a capsule becomes a disc. From (0, 0) to (10, 0), the point (13, 4)
    // gives t 1.3, held at 1, and a distance of 5.
    const float t = lengthSquared == 0.0f
                        ? 0.0f
                        : std::clamp(((px - x0) * dx + (py - y0) * dy) / lengthSquared, 0.0f, 1.0f);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

engine::Color4B mix(engine::Color4B a, engine::Color4B b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        // The clamp matters because fillShape also visits rows just above and below the shape,
        // where t leaves 0 to 1; those rows take the end colours.
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.f, 1.f)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

// The canvas paints straight into the given texture. It must not be null: width() and height()
// read through it unchecked.
Canvas::Canvas(engine::RefPtr<engine::Texture> texture) : texture_(std::move(texture)) {}

void Canvas::blendPixel(int x, int y, engine::Color4B colour, float coverage) {
    // Pixels outside are dropped, so drawTexture may place a picture partly off the canvas.
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    // Coverage must stay within 0 to 1: an alpha above 255 would wrap the unsigned keep below.
    const auto alpha = static_cast<std::uint32_t>(std::lround(colour.a * coverage));
    if (alpha == 0) {
        return;
    }
    std::uint8_t* pixel = texture_->getData() + (static_cast<std::size_t>(y) * width() + x) * 4;
    const std::uint32_t keep = 255 - alpha;
    // The new colour is multiplied by its alpha here, while the stored one already is and only
    // shrinks by keep. Opaque red at coverage 0.5 over opaque white has alpha 128 and keep 127,
    // which leaves 255, 127, 127 with alpha 255.
    pixel[0] = static_cast<std::uint8_t>(engine::pixel::div255(colour.r * alpha) +
                                         engine::pixel::div255(pixel[0] * keep));
    pixel[1] = static_cast<std::uint8_t>(engine::pixel::div255(colour.g * alpha) +
                                         engine::pixel::div255(pixel[1] * keep));
    pixel[2] = static_cast<std::uint8_t>(engine::pixel::div255(colour.b * alpha) +
                                         engine::pixel::div255(pixel[2] * keep));
    pixel[3] = static_cast<std::uint8_t>(alpha + engine::pixel::div255(pixel[3] * keep));
}

void Canvas::fillRoundedRect(float x, float y, float w, float h, float radius,
                             engine::Color4B colour) {
    fillRoundedRectGradient(x, y, w, h, radius, colour, colour);
}

void Canvas::fillRoundedRectGradient(float x, float y, float w, float h, float radius,
                                     engine::Color4B top, engine::Color4B bottom) {
    // The gradient is measured from the shape's own top over its height, not over the canvas; the
    // height is taken as at least 1 to avoid dividing by zero.
    fillShape(
        x, y, x + w, y + h,
        [=](float px, float py) { return roundedRectDistance(px, py, x, y, w, h, radius); },
        [=](float py) { return mix(top, bottom, (py - y) / std::max(h, 1.0f)); });
}

void Canvas::strokeRoundedRect(float x, float y, float w, float h, float radius, float lineWidth,
                               engine::Color4B colour) {
    // The line is centred on the outline: a width of 4 covers distances from -2 to 2, so the box
    // grows by half the width on each side.
    const float half = lineWidth * 0.5f;
    fillShape(
        x - half, y - half, x + w + half, y + h + half,
        [=](float px, float py) {
            return std::fabs(roundedRectDistance(px, py, x, y, w, h, radius)) - half;
        },
        [=](float) { return colour; });
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, engine::Color4B colour) {
    fillShape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float px, float py) { return ellipseDistance(px, py, cx, cy, rx, ry); },
        [=](float) { return colour; });
}

// Uses the same band as the rounded outline, but the ellipse distance is only close near the edge,
// so a thick line round a flat ellipse can vary in width.
void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float lineWidth,
                           engine::Color4B colour) {
    const float half = lineWidth * 0.5f;
    fillShape(
        cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half,
        [=](float px, float py) {
            return std::fabs(ellipseDistance(px, py, cx, cy, rx, ry)) - half;
        },
        [=](float) { return colour; });
}

void Canvas::fillCapsule(float x0, float y0, float x1, float y1, float radius,
                         engine::Color4B colour) {
    fillShape(
        std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
        std::max(y0, y1) + radius,
        [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - radius; },
        [=](float) { return colour; });
}

void Canvas::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2,
                          engine::Color4B colour) {
    // Signed distance to each edge; the largest one decides (exact enough inside and on edges).
    const float area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    // The sign makes both corner orders work, so callers need not care about winding. For (0, 0),
    // (10, 0), (0, 10) and the point (2, 3), the edges give -3, about -3.5 and -2; the largest,
    // -2, is the distance to the nearest edge.
    const float sign = area < 0.0f ? -1.0f : 1.0f;
    const auto edge = [sign](float px, float py, float ax, float ay, float bx, float by) {
        const float ex = bx - ax;
        const float ey = by - ay;
        // The lower limit keeps two equal corners from causing a division by zero.
        const float length = std::max(std::hypot(ex, ey), 1e-6f);
        return sign * ((px - ax) * ey - (py - ay) * ex) / length;
    };
    fillShape(
        std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}),
        std::max({y0, y1, y2}),
        [=](float px, float py) {
            return std::max({edge(px, py, x0, y0, x1, y1), edge(px, py, x1, y1, x2, y2),
                             edge(px, py, x2, y2, x0, y0)});
        },
        [=](float) { return colour; });
}

// Replaces the pixels, alpha included, instead of blending, so it wipes what was painted before.
// The last row gets exactly the bottom colour: three rows use 0, 0.5 and 1. A single row takes the
// top colour.
void Canvas::verticalGradient(engine::Color4B top, engine::Color4B bottom) {
    for (int y = 0; y < height(); ++y) {
        const engine::Color4B colour =
            mix(top, bottom, static_cast<float>(y) / std::max(1, height() - 1));
        std::uint8_t* row = texture_->getData() + static_cast<std::size_t>(y) * width() * 4;
        const std::uint8_t a = colour.a;
        const std::uint8_t r = engine::pixel::premultiply(colour.r, a);
        const std::uint8_t g = engine::pixel::premultiply(colour.g, a);
        const std::uint8_t b = engine::pixel::premultiply(colour.b, a);
        for (int x = 0; x < width(); ++x) {
            row[x * 4] = r;
            row[x * 4 + 1] = g;
            row[x * 4 + 2] = b;
            row[x * 4 + 3] = a;
        }
    }
}

// Scales down what is already there, so it belongs after the painting it should cut; a second run
// would thin the soft edge again.
void Canvas::clipToRoundedRect(float x, float y, float w, float h, float radius) {
    for (int py = 0; py < height(); ++py) {
        std::uint8_t* row = texture_->getData() + static_cast<std::size_t>(py) * width() * 4;
        for (int px = 0; px < width(); ++px) {
            const float distance = roundedRectDistance(
                static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, x, y, w, h, radius);
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (coverage < 1.0f) {
                // Premultiplied: every channel scales with the coverage.
                for (int channel = 0; channel < 4; ++channel) {
                    row[px * 4 + channel] = static_cast<std::uint8_t>(
                        std::lround(static_cast<float>(row[px * 4 + channel]) * coverage));
                }
            }
        }
    }
}

void Canvas::drawTexture(const engine::Texture& source, int x, int y, float scale) {
    // At least one pixel remains, however small the scale.
    const int targetWidth = std::max(1, static_cast<int>(std::lround(source.getWidth() * scale)));
    const int targetHeight = std::max(1, static_cast<int>(std::lround(source.getHeight() * scale)));
    for (int ty = 0; ty < targetHeight; ++ty) {
        const int sy0 = ty * source.getHeight() / targetHeight;
        // The source range of a target row ends where the next begins: 10 rows scaled to 4 are
        // read as 0-2, 2-5, 5-7 and 7-10, end excluded. When enlarging, the range could be empty,
        // so at least one row is read and texels simply repeat.
        const int sy1 = std::max(sy0 + 1, (ty + 1) * source.getHeight() / targetHeight);
        for (int tx = 0; tx < targetWidth; ++tx) {
            const int sx0 = tx * source.getWidth() / targetWidth;
            const int sx1 = std::max(sx0 + 1, (tx + 1) * source.getWidth() / targetWidth);
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const engine::Color4B p = source.getPixel(sx, sy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            }
            const auto count = static_cast<std::uint32_t>((sy1 - sy0) * (sx1 - sx0));
            const std::uint32_t alpha = sum[3] / count;
            // Skips clear boxes and also guards the division by alpha below.
            if (alpha == 0) {
                continue;
            }
            // The source is premultiplied: divide the alpha out for blendPixel.
            const auto straight = [alpha, count](std::uint32_t channel) {
                // An average channel of 64 under alpha 128 becomes 127; blendPixel multiplies the
                // alpha in again and returns to about 64.
                return static_cast<std::uint8_t>(std::min(255u, channel / count * 255 / alpha));
            };
            blendPixel(x + tx, y + ty,
                       {straight(sum[0]), straight(sum[1]), straight(sum[2]),
                        static_cast<std::uint8_t>(alpha)},
                       1.0f);
        }
    }
}

}  // namespace assetgen
