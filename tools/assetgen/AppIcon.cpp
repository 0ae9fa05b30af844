/*
 * Paints the icon as vector-like shapes on a square texture, back to front: tile, heart, then
 * pompoms. Every measure is a fraction of the side, so one routine serves all the sizes. Callers
 * take the sizes from the list and pair each painted texture with its asset name.
 */
#include "tools/assetgen/AppIcon.h"

#include <algorithm>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

namespace {

using engine::Color4B;

constexpr Color4B TILE_TOP{255, 170, 200, 255};
constexpr Color4B TILE_BOTTOM{236, 110, 150, 255};
constexpr Color4B HEART{255, 255, 255, 255};
constexpr Color4B OUTLINE{120, 50, 80, 255};
// The idols' colours, left to right.
constexpr Color4B IDOLS[] = {{255, 214, 90, 255}, {120, 200, 255, 255}, {190, 140, 255, 255}};

}  // namespace

std::vector<int> AppIcon::sizes() {
    return {16, 24, 32, 48, 64, 128, 256, 512};
}

std::string AppIcon::assetName(int size) {
    return "icons/pomerune-" + std::to_string(size) + ".png";
}

engine::RefPtr<engine::Texture> AppIcon::paint(int size) {
    engine::RefPtr<engine::Texture> texture = engine::Texture::create(size, size);
    Canvas canvas(texture);
    const float s = static_cast<float>(size);
    canvas.fillRoundedRectGradient(0.0f, 0.0f, s, s, s * 0.2f, TILE_TOP, TILE_BOTTOM);
    // A heart of two circles over a triangle.
    const float heartY = s * 0.34f;
    const float lobe = s * 0.12f;
    // At size 100 the lobes have radius 12 and centres at 39.2 and 60.8, so they overlap slightly;
    // the triangle below runs down to y = 61.6.
    canvas.fillEllipse(s * 0.5f - lobe * 0.9f, heartY, lobe, lobe, HEART);
    canvas.fillEllipse(s * 0.5f + lobe * 0.9f, heartY, lobe, lobe, HEART);
    canvas.fillTriangle(s * 0.5f - lobe * 1.95f, heartY + lobe * 0.3f, s * 0.5f + lobe * 1.95f,
                        heartY + lobe * 0.3f, s * 0.5f, heartY + lobe * 2.3f, HEART);
    // Three pompoms along the bottom, the middle one in front.
    const float radius = s * 0.15f;
    // Never thinner than one pixel: size 16 gets 1, size 512 about 10.7.
    const float outline = std::max(1.0f, s / 48.0f);
    const float xs[] = {s * 0.27f, s * 0.73f, s * 0.5f};
    const float ys[] = {s * 0.72f, s * 0.72f, s * 0.76f};
    // Positions are listed left, right, middle so that the middle one is painted last; this maps
    // each to its colour.
    const int order[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        const int idol = order[i];
        const float x = xs[i];
        const float y = ys[i];
        // The larger disc goes first and leaves a rim around the coloured one.
        canvas.fillEllipse(x, y, radius + outline, radius + outline, OUTLINE);
        canvas.fillEllipse(x, y, radius, radius, IDOLS[idol]);
    }
    return texture;
}

}  // namespace assetgen
