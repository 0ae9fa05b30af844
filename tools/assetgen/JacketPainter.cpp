#include "tools/assetgen/JacketPainter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/FigurePainter.h"
#include "tools/assetgen/StagePainter.h"
#include "tools/assetgen/TextPainter.h"

namespace assetgen {

namespace {

constexpr engine::Color4B kWhite = {255, 255, 255, 255};

// Where the screens write on a sleeve (picture rows from the top): the nickname's line ends at
// row 54 and the unit name's at row 94 on most sleeves; sleeves 2 and 3 carry both on a tilted
// dark band in the lower right, sleeve 6 on a yellow band along the bottom right.
constexpr float kNicknameRowsEnd = 54.0f;
constexpr float kLabelRowsEnd = 104.0f;

bool labelsOnOwnBand(int jacket) {
    return jacket == 2 || jacket == 3 || jacket == 6;
}

// The ground under the nickname line and under the unit-name line, each dark under light
// letters and light under dark ones.
engine::Color4B nicknameGround(int jacket) {
    return jacket == 4 || jacket == 5 || jacket == 7 ? engine::Color4B{252, 248, 232, 255}
                                                     : engine::Color4B{28, 30, 72, 255};
}

engine::Color4B unitNameGround(int jacket) {
    return jacket == 4 || jacket == 5 || jacket == 7 || jacket == 8
               ? engine::Color4B{252, 248, 232, 255}
               : engine::Color4B{28, 30, 72, 255};
}

void rays(Canvas& canvas, float cx, float cy, engine::Color4B colour) {
    constexpr int kRays = 16;
    const float reach = static_cast<float>(canvas.width() + canvas.height());
    for (int ray = 0; ray < kRays; ray += 2) {
        const float a0 = static_cast<float>(ray) * 6.2831853f / kRays;
        const float a1 = static_cast<float>(ray + 1) * 6.2831853f / kRays;
        canvas.fillTriangle(cx, cy, cx + std::cos(a0) * reach, cy + std::sin(a0) * reach,
                            cx + std::cos(a1) * reach, cy + std::sin(a1) * reach, colour);
    }
}

void sparkle(Canvas& canvas, float cx, float cy, float size) {
    canvas.fillTriangle(cx - size, cy, cx + size, cy, cx, cy - size * 3, kWhite);
    canvas.fillTriangle(cx - size, cy, cx + size, cy, cx, cy + size * 3, kWhite);
    canvas.fillTriangle(cx, cy - size, cx, cy + size, cx - size * 3, cy, kWhite);
    canvas.fillTriangle(cx, cy - size, cx, cy + size, cx + size * 3, cy, kWhite);
}

}  // namespace

void paintJacket(Canvas& canvas, int jacket) {
    const float w = static_cast<float>(canvas.width());
    const float h = static_cast<float>(canvas.height());
    const float hue = static_cast<float>((jacket * 67 + 320) % 360);
    canvas.verticalGradient(colourFromHue(hue, 0.35f, 1.0f), colourFromHue(hue + 40, 0.7f, 0.75f));
    rays(canvas, w * 0.5f, h * 0.55f, {255, 255, 255, 46});
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>((jacket * 3 + i * 7) % 10) / 10.0f;
        sparkle(canvas, w * (0.08f + 0.84f * static_cast<float>(i) / 4.0f), h * (0.25f + 0.3f * t),
                4 + 2 * t);
    }
    // The stage edge the idols stand on.
    canvas.fillRoundedRectGradient(0, h * 0.9f, w, h * 0.1f, 0, colourFromHue(hue + 40, 0.6f, 0.5f),
                                   colourFromHue(hue + 40, 0.6f, 0.3f));
    if (!labelsOnOwnBand(jacket)) {
        canvas.fillRoundedRect(0, 0, w, kNicknameRowsEnd + 2, 0, nicknameGround(jacket));
        canvas.fillRoundedRect(0, kNicknameRowsEnd + 2, w, kLabelRowsEnd - kNicknameRowsEnd - 2, 0,
                               unitNameGround(jacket));
        canvas.fillRoundedRect(0, kLabelRowsEnd, w, 4, 0, colourFromHue(hue, 0.8f, 0.9f));
    }
    constexpr std::array<std::array<Arms, 3>, 4> kPoses = {{
        {Arms::Raised, Arms::WaveLeft, Arms::WaveRight},
        {Arms::Wide, Arms::Raised, Arms::Raised},
        {Arms::WaveRight, Arms::Down, Arms::Down},
        {Arms::Clasped, Arms::WaveRight, Arms::WaveLeft},
    }};
    const std::array<Arms, 3>& arms = kPoses[static_cast<std::size_t>(jacket) % kPoses.size()];
    StagePainter stage(canvas);
    if (jacket == 2 || jacket == 3) {
        // The tilted band crosses the lower right: the group stands to the left of it.
        stage.idolTrio(w * 0.4f, h * 0.92f, h * 0.7f, arms, 1, 0);
    } else if (jacket == 6) {
        stage.idolTrio(w * 0.5f, h * 0.88f, h * 0.72f, arms, 1, 0);
    } else {
        stage.idolTrio(w * 0.5f, h * 0.97f, h - kLabelRowsEnd - 24, arms, 1, 0);
    }
    // A sleeve's sheen and edge.
    canvas.fillTriangle(0, h, w * 0.25f, h, 0, h * 0.7f, {255, 255, 255, 36});
    canvas.strokeRoundedRect(3, 3, w - 6, h - 6, 4, 4, {255, 255, 255, 150});
}

void paintJacketTitle(Canvas& canvas, int jacket, const std::string& words) {
    const float h = static_cast<float>(canvas.height());
    TextPainter::Style style;
    style.colour = kWhite;
    style.outline = 3;
    style.outlineColour = {40, 30, 60, 255};
    style.maxPixelSize = 26;
    // Sleeve 6's band and the other sleeves' stage edge leave the lower left corner free.
    const float top = jacket == 6 ? h - 50 : h - 46;
    TextPainter::drawCentred(canvas, words, 14, top, 240, 40, style);
}

}  // namespace assetgen
