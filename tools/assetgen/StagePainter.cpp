/*
 * Paints stage scenes on a Canvas in back-to-front layers: later calls cover earlier ones, so the
 * order of calls inside a method is part of the picture. The public scenes share private helpers
 * for curtains, beams and scattered pieces, and idolTrio hands the figures to FigurePainter. Large
 * shapes are placed by fractions of the canvas size, while small details such as bulbs and strokes
 * use fixed pixels. The frame number changes poses, colours and offsets; nothing is remembered
 * between calls, so the same arguments repeat the same drawing.
 */
#include "tools/assetgen/StagePainter.h"

#include <cmath>
#include <cstdint>

#include "tools/assetgen/TextPainter.h"

namespace assetgen {

namespace {

constexpr engine::Color4B kWhite = {255, 255, 255, 255};
constexpr engine::Color4B kInk = {40, 30, 40, 255};
constexpr engine::Color4B kGold = {250, 210, 70, 255};
constexpr float kCornerRadius = 28.0f;

// Replaces the alpha rather than scaling it, so whatever alpha the colour came with is lost.
engine::Color4B withAlpha(engine::Color4B colour, std::uint8_t alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

// A small repeatable sequence of numbers, so that frames scatter things the same way each run.
class Scatter {
  public:
    // Unsigned arithmetic wraps by definition, so a negative seed works too. The multiplier sends
    // neighbouring seeds, such as 11 and 12, to distant starting states.
    explicit Scatter(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 1u) {}
    // Steps the state and returns its upper 24 bits as a fraction from 0 up to, but not including,
    // 1. A float holds 24-bit integers exactly, so the result cannot round up to 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

}  // namespace

// Only a reference is kept, so the canvas must outlive the painter.
StagePainter::StagePainter(Canvas& canvas)
    : canvas_(canvas),
      w_(static_cast<float>(canvas.width())),
      h_(static_cast<float>(canvas.height())) {}

// Scales the figure grid so that the distance from its top to the soles equals `height`, then
// works back from the feet to the top edge FigurePainter needs. Neighbours stand 0.78 of a grid
// width apart, so their grids overlap.
void StagePainter::idolTrio(float centreX, float feetY, float height,
                            const std::array<Arms, 3>& arms, int expression, float hop) {
    const float scale = height / FigurePainter::STORY_FEET_Y;
    const float spacing = FigurePainter::IDOL_GRID_WIDTH * scale * 0.78f;
    const float top = feetY - hop - FigurePainter::STORY_FEET_Y * scale;
    // Drawn back to front: the two at the sides first.
    constexpr int kOrder[3] = {1, 2, 0};
    // Both tables go by idol number: idol 0 takes the centre, 1 the left and 2 the right. `arms`
    // uses the same numbering, not left-to-right order.
    constexpr float kSlot[3] = {0.0f, -1.0f, 1.0f};
    for (const int idol : kOrder) {
        const float cx = centreX + kSlot[idol] * spacing;
        // The side idols are set 3% of the height lower, so their soles end below feetY too: 6
        // pixels at a height of 200.
        const float slotTop = idol == 0 ? top : top + height * 0.03f;
        FigurePainter(canvas_, cx - FigurePainter::IDOL_GRID_WIDTH * 0.5f * scale, slotTop, scale)
            .drawStageIdol(idol, arms[static_cast<std::size_t>(idol)], expression);
    }
}

void StagePainter::curtains(engine::Color4B colour) {
    // The products are computed as int, so they cannot overflow a byte before the division: 190
    // becomes 570 and then 142.
    const engine::Color4B fold = {static_cast<std::uint8_t>(colour.r * 3 / 4),
                                  static_cast<std::uint8_t>(colour.g * 3 / 4),
                                  static_cast<std::uint8_t>(colour.b * 3 / 4), 255};
    const float side = w_ * 0.11f;
    for (const float left : {0.0f, w_ - side}) {
        canvas_.fillRoundedRect(left, 0, side, h_, 0, colour);
        // Gives three folds per side, at 25%, 58% and 91% of its width; the next step, 124%, is
        // past the edge.
        for (float x = left + side * 0.25f; x < left + side; x += side * 0.33f) {
            canvas_.fillCapsule(x, 0, x, h_, side * 0.05f, fold);
        }
    }
    // The valance along the top, scalloped.
    canvas_.fillRoundedRect(0, 0, w_, h_ * 0.07f, 0, colour);
    // Scallops are w_/12 apart and as wide, so they just touch. The 20 extra pixels make sure the
    // one centred on the right edge is drawn even if the float sum drifts.
    for (float x = 0; x < w_ + 20; x += w_ / 12) {
        canvas_.fillEllipse(x, h_ * 0.07f, w_ / 24, h_ * 0.035f, colour);
    }
    canvas_.fillRoundedRect(0, h_ * 0.02f, w_, h_ * 0.012f, 0, withAlpha(kGold, 200));
}

// Two triangles sharing a diagonal form the beam, 12 pixels wide at the top and twice `reach` wide
// at the floor. A flat ellipse adds the brighter pool of light.
void StagePainter::spotlight(float fromX, float toX, float floorY, float reach,
                             engine::Color4B colour) {
    canvas_.fillTriangle(fromX - 6, 0, fromX + 6, 0, toX - reach, floorY, withAlpha(colour, 40));
    canvas_.fillTriangle(fromX + 6, 0, toX + reach, floorY, toX - reach, floorY,
                         withAlpha(colour, 40));
    canvas_.fillEllipse(toX, floorY, reach, reach * 0.22f, withAlpha(colour, 90));
}

// Each piece takes four numbers in a fixed order: x, y, turn, hue. Adding, removing or reordering
// a draw changes every later piece for the same seed.
void StagePainter::confetti(int seed, int count, float bottom) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const float x = scatter.next() * w_;
        const float y = scatter.next() * bottom;
        const float turn = scatter.next();
        const engine::Color4B colour = colourFromHue(scatter.next() * 360.0f, 0.7f, 1.0f);
        // `turn` sets the slant: near 0 the piece is upright, near 1 it leans 5 pixels to either
        // side of its middle.
        canvas_.fillCapsule(x - 5 * turn, y - 3, x + 5 * turn, y + 3, 2.5f, colour);
    }
}

// Twelve rays, 30 degrees apart, start at 35% of the radius to leave the centre open. The white
// sparks sit at 110%, so the burst reaches a little beyond `radius`.
void StagePainter::burst(float cx, float cy, float radius, engine::Color4B colour) {
    constexpr int kRays = 12;
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = static_cast<float>(ray) * 6.2831853f / kRays;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        canvas_.fillCapsule(cx + dx * radius * 0.35f, cy + dy * radius * 0.35f, cx + dx * radius,
                            cy + dy * radius, 2.5f, colour);
        canvas_.fillEllipse(cx + dx * radius * 1.1f, cy + dy * radius * 1.1f, 3, 3, kWhite);
    }
}

// Heads and light sticks of the front rows, seen from behind, sticks swaying by frame.
void StagePainter::audience(int frame) {
    const float rowTop = h_ * 0.86f;
    canvas_.fillRoundedRect(0, rowTop + 18, w_, h_ - rowTop, 0, {30, 20, 40, 255});
    int index = 0;
    for (float x = 18; x < w_; x += 38, ++index) {
        // Neighbouring sticks lean opposite ways, and a step of one frame flips each of them.
        const float sway = ((index + frame) % 2 == 0 ? 1.0f : -1.0f) * 12.0f;
        // Steps of 47 degrees keep neighbours different in colour: head 7 has hue 329 and head 8
        // wraps from 376 to 16.
        const engine::Color4B light =
            colourFromHue(static_cast<float>(index * 47 % 360), 0.6f, 1.0f);
        canvas_.fillCapsule(x + 10, rowTop + 10, x + 10 + sway, rowTop - 30, 3.5f, light);
        canvas_.fillEllipse(x + 10 + sway, rowTop - 30, 9, 9, withAlpha(light, 110));
        // The head is drawn after its stick and hides the lower end.
        canvas_.fillEllipse(x, rowTop + 22, 17, 19, {45, 30, 50, 255});
    }
}

void StagePainter::notes(int frame, engine::Color4B colour) {
    TextPainter::Style style;
    style.colour = colour;
    style.outline = 2;
    style.outlineColour = {90, 30, 90, 255};
    style.maxPixelSize = static_cast<int>(h_ * 0.11f);
    // In frame 1 the first note rises and the second sinks by the same 5% of the height.
    const float lift = frame == 0 ? 0.0f : h_ * 0.05f;
    TextPainter::drawCentred(canvas_, "♪", w_ * 0.14f, h_ * 0.16f - lift, w_ * 0.1f, h_ * 0.14f,
                             style);
    TextPainter::drawCentred(canvas_, "♫", w_ * 0.78f, h_ * 0.12f + lift, w_ * 0.1f, h_ * 0.14f,
                             style);
}

// Layers run from back wall and floor through beams and curtains to the idols, with confetti and
// audience in front of them. Frame 0 is the base pose; the sweep and the hop apply to frame 1
// only.
void StagePainter::liveOutcome(LiveOutcome outcome, int frame) {
    const bool failed = outcome == LiveOutcome::Failure;
    const bool great = outcome == LiveOutcome::GreatSuccess;
    const float floorTop = h_ * 0.74f;
    if (failed) {
        canvas_.verticalGradient({34, 34, 52, 255}, {58, 58, 76, 255});
    } else if (great) {
        canvas_.verticalGradient({40, 18, 90, 255}, {220, 70, 150, 255});
    } else {
        canvas_.verticalGradient({70, 30, 110, 255}, {170, 60, 140, 255});
    }
    // A row of bulbs along the back wall, every other one lit by frame.
    for (int bulb = 0; bulb < 14; ++bulb) {
        // Dividing by 13 puts the 14 bulbs evenly from 12% to 88% of the width, both ends
        // included.
        const float x = w_ * (0.12f + 0.76f * static_cast<float>(bulb) / 13.0f);
        const bool lit = !failed && (bulb + frame) % 2 == 0;
        canvas_.fillEllipse(x, h_ * 0.15f, 5, 5, lit ? kGold : engine::Color4B{90, 80, 90, 255});
    }
    canvas_.fillRoundedRectGradient(
        0, floorTop, w_, h_ - floorTop, 0,
        failed ? engine::Color4B{90, 70, 60, 255} : engine::Color4B{170, 110, 60, 255},
        failed ? engine::Color4B{60, 45, 40, 255} : engine::Color4B{110, 66, 36, 255});
    canvas_.fillRoundedRect(0, floorTop, w_, 4, 0, withAlpha(kWhite, failed ? 60 : 140));
    const float feetY = h_ * 0.93f;
    if (failed) {
        spotlight(w_ * 0.5f, w_ * 0.5f, feetY, w_ * 0.2f, {170, 180, 220, 255});
    } else {
        // For a great success the outer beams change hue with the frame while the middle one stays
        // white; for a plain success the three are white.
        const engine::Color4B colours[3] = {
            great ? colourFromHue(frame == 0 ? 190.0f : 300.0f, 0.5f, 1.0f) : kWhite, kWhite,
            great ? colourFromHue(frame == 0 ? 50.0f : 140.0f, 0.5f, 1.0f) : kWhite};
        // The outer beams swing inwards in frame 1: the left pool moves from 26% to 34% of the
        // width, the right one from 74% to 66%.
        const float sweep = great && frame == 1 ? w_ * 0.08f : 0.0f;
        spotlight(w_ * 0.2f, w_ * 0.26f + sweep, feetY, w_ * 0.12f, colours[0]);
        spotlight(w_ * 0.5f, w_ * 0.5f, feetY, w_ * 0.13f, colours[1]);
        spotlight(w_ * 0.8f, w_ * 0.74f - sweep, feetY, w_ * 0.12f, colours[2]);
    }
    curtains(failed ? engine::Color4B{110, 40, 50, 255} : engine::Color4B{190, 30, 60, 255});
    if (great) {
        burst(w_ * (frame == 0 ? 0.24f : 0.3f), h_ * 0.22f, h_ * (frame == 0 ? 0.08f : 0.12f),
              kGold);
        burst(w_ * (frame == 0 ? 0.76f : 0.7f), h_ * 0.26f, h_ * (frame == 0 ? 0.12f : 0.08f),
              {140, 230, 255, 255});
    }
    // The great-success trio is smaller because it is also raised by 6% and hops by 4%: in frame 1
    // its top is at 0.93 - 0.06 - 0.04 - 0.66 = 0.17 of the picture height.
    const float height = h_ * (great ? 0.66f : 0.7f);
    if (failed) {
        idolTrio(w_ * 0.5f, feetY, height, {Arms::Clasped, Arms::Clasped, Arms::Clasped}, 3, 0);
        // Gloom over their heads.
        for (const float x : {0.3f, 0.5f, 0.7f}) {
            for (int line = 0; line < 3; ++line) {
                const float lx = w_ * x + static_cast<float>(line - 1) * 12.0f;
                canvas_.fillCapsule(lx, h_ * 0.1f, lx, h_ * 0.18f, 1.8f, {140, 150, 210, 200});
            }
        }
    } else if (great) {
        const std::array<Arms, 3> arms =
            frame == 0 ? std::array<Arms, 3>{Arms::Raised, Arms::WaveRight, Arms::WaveLeft}
                       : std::array<Arms, 3>{Arms::Wide, Arms::Raised, Arms::Raised};
        // Raising the feet to 87% of the height puts them near the audience's row, which starts at
        // 86% and is painted over the idols.
        idolTrio(w_ * 0.5f, feetY - h_ * 0.06f, height, arms, 1, frame == 1 ? h_ * 0.04f : 0);
        // The seed differs by frame, so the pieces jump between frames but fall the same way in
        // each run.
        confetti(11 + frame, 46, h_ * 0.85f);
        audience(frame);
    } else {
        const std::array<Arms, 3> arms =
            frame == 0 ? std::array<Arms, 3>{Arms::Raised, Arms::WaveLeft, Arms::WaveRight}
                       : std::array<Arms, 3>{Arms::WaveRight, Arms::Wide, Arms::Wide};
        idolTrio(w_ * 0.5f, feetY, height, arms, 1, frame == 1 ? h_ * 0.025f : 0);
        notes(frame, kGold);
    }
    // Corners are cut after the scene is painted, so every layer loses them; the border follows so
    // that it lies on top.
    canvas_.clipToRoundedRect(0, 0, w_, h_, kCornerRadius);
    canvas_.strokeRoundedRect(
        2, 2, w_ - 4, h_ - 4, kCornerRadius, 4,
        failed ? engine::Color4B{110, 110, 140, 255} : engine::Color4B{238, 33, 138, 255});
}

namespace {

// The shadow is the same box 3 pixels lower, painted first. The words get 10 pixels of margin at
// each side and at most 62% of the sign's height, and shrink further if they are long.
void sign(Canvas& canvas, const std::string& words, float x, float y, float w, float h) {
    canvas.fillRoundedRect(x, y + 3, w, h, 12, {0, 0, 0, 70});
    canvas.fillRoundedRect(x, y, w, h, 12, {255, 248, 230, 255});
    canvas.strokeRoundedRect(x, y, w, h, 12, 3, {238, 33, 138, 255});
    TextPainter::Style style;
    style.colour = {238, 33, 138, 255};
    style.maxPixelSize = static_cast<int>(h * 0.62f);
    TextPainter::drawCentred(canvas, words, x + 10, y, w - 20, h, style);
}

}  // namespace

void StagePainter::venue(int live, const std::string& name) {
    // Each live turns the hue by 37 degrees: live 0 gives 250 and live 3 wraps to 1. The offsets
    // added below can exceed 360, so colourFromHue has to accept such hues.
    const float hue = static_cast<float>((live * 37 + 250) % 360);
    canvas_.verticalGradient(colourFromHue(hue, 0.6f, 0.45f), colourFromHue(hue + 30, 0.5f, 0.8f));
    // Bigger venues hang more lights.
    const int lights = 4 + live;
    for (int light = 0; light < lights; ++light) {
        // Spreads the lights from 14% to 86% of the width. The divisor needs at least two lights;
        // live 0 has four.
        const float x = w_ * (0.14f + 0.72f * static_cast<float>(light) / (lights - 1));
        canvas_.fillEllipse(x, h_ * 0.3f, 4, 4, kGold);
    }
    const float floorTop = h_ * 0.68f;
    canvas_.fillRoundedRectGradient(0, floorTop, w_, h_ * 0.16f, 0, {170, 110, 60, 255},
                                    {120, 72, 40, 255});
    spotlight(w_ * 0.5f, w_ * 0.5f, h_ * 0.8f, w_ * 0.26f, kWhite);
    curtains(colourFromHue(hue + 180, 0.7f, 0.7f));
    // The trio spans 30% to 80% of the height, below the sign, which ends at 23%. The side idols'
    // soles reach 81.5%, still above the pale band at 84%.
    idolTrio(w_ * 0.5f, h_ * 0.8f, h_ * 0.5f, {Arms::WaveLeft, Arms::Down, Arms::Down}, 1, 0);
    sign(canvas_, name, w_ * 0.2f, h_ * 0.1f, w_ * 0.6f, h_ * 0.13f);
    // Painted after the curtains, which run the full height, to cover their lower ends.
    canvas_.fillRoundedRect(0, h_ * 0.84f, w_, h_ * 0.16f, 0, {255, 252, 246, 255});
    canvas_.clipToRoundedRect(0, 0, w_, h_, kCornerRadius);
    canvas_.strokeRoundedRect(2, 2, w_ - 4, h_ - 4, kCornerRadius, 4, {238, 33, 138, 255});
}

void StagePainter::closedStage() {
    canvas_.verticalGradient({60, 40, 70, 255}, {90, 60, 90, 255});
    const engine::Color4B curtain = {170, 30, 60, 255};
    const engine::Color4B fold = {130, 20, 45, 255};
    canvas_.fillRoundedRect(0, 0, w_, h_ * 0.86f, 0, curtain);
    // The folds start at 8% of the height, just under the valance's straight part, which ends at
    // 7%.
    for (float x = w_ * 0.04f; x < w_; x += w_ * 0.07f) {
        canvas_.fillCapsule(x, h_ * 0.08f, x, h_ * 0.86f, w_ * 0.012f, fold);
    }
    curtains(curtain);
    // The floor comes after curtains(), whose side pieces would otherwise hang down over it.
    canvas_.fillRoundedRectGradient(0, h_ * 0.86f, w_, h_ * 0.14f, 0, {150, 100, 56, 255},
                                    {110, 66, 36, 255});
    sign(canvas_, "ただいま準備中", w_ * 0.22f, h_ * 0.4f, w_ * 0.56f, h_ * 0.16f);
    canvas_.clipToRoundedRect(0, 0, w_, h_, kCornerRadius);
    canvas_.strokeRoundedRect(2, 2, w_ - 4, h_ - 4, kCornerRadius, 4, {238, 33, 138, 255});
}

void StagePainter::monitor(int frame) {
    canvas_.fillRoundedRect(0, 0, w_, h_, 14, {40, 40, 48, 255});
    const float inset = 10;
    const float tickerTop = h_ * 0.7f;
    canvas_.fillRoundedRectGradient(inset, inset, w_ - 2 * inset, tickerTop - inset, 6,
                                    {40, 60, 140, 255}, {150, 60, 160, 255});
    const std::array<Arms, 3> arms =
        frame == 0 ? std::array<Arms, 3>{Arms::Raised, Arms::WaveLeft, Arms::WaveRight}
                   : std::array<Arms, 3>{Arms::Wide, Arms::WaveRight, Arms::WaveLeft};
    // Feet at tickerTop - 2 and this height put the trio's top 6 pixels below the bezel.
    idolTrio(w_ * 0.5f, tickerTop - 2, tickerTop - inset - 8, arms, 1, 0);
    // Painted after the idols because the side ones stand lower: on a monitor 300 high their soles
    // reach about 213, past the ticker's top at 210.
    canvas_.fillRoundedRect(inset, tickerTop, w_ - 2 * inset, h_ - tickerTop - inset, 4,
                            {20, 16, 30, 255});
    TextPainter::Style style;
    style.colour = frame == 0 ? kGold : engine::Color4B{255, 120, 190, 255};
    style.maxPixelSize = static_cast<int>((h_ - tickerTop - inset) * 0.75f);
    // Moves the left edge of the text box and keeps the right one, so the centred words shift by
    // half of this, 3% of the width.
    const float shift = frame == 0 ? 0.0f : w_ * 0.06f;
    TextPainter::drawCentred(canvas_, "♪ LIVE ON AIR ♪ ぽめるね ♪", inset + shift, tickerTop,
                             w_ - 2 * inset - shift, h_ - tickerTop - inset, style);
}

void StagePainter::partyBalloons(int look) {
    // The room's top 110 rows lie under the header: the bunches hang below them.
    const float top = 130;
    // One sequence serves both sides, so the right bunch continues where the left stopped and is
    // not its mirror image.
    Scatter scatter(look + 3);
    for (const float side : {0.0f, 1.0f}) {
        const float baseX = side == 0.0f ? 70.0f : w_ - 70.0f;
        for (int balloon = 0; balloon < 6; ++balloon) {
            const float bx = baseX + (scatter.next() - 0.5f) * 90.0f;
            const float by = top + 40 + scatter.next() * 150.0f;
            const engine::Color4B colour = colourFromHue(scatter.next() * 360.0f, 0.6f, 1.0f);
            // The six strings of a bunch meet at one point, 300 below `top`. Each is drawn before
            // its balloon, which then covers the upper end.
            canvas_.fillCapsule(bx, by + 34, baseX, top + 300, 1.2f, {250, 250, 250, 200});
            canvas_.fillEllipse(bx, by, 28, 34, colour);
            canvas_.fillTriangle(bx - 5, by + 38, bx + 5, by + 38, bx, by + 31, colour);
            canvas_.fillEllipse(bx - 9, by - 12, 7, 10, withAlpha(kWhite, 140));
        }
    }
    if (look == 0) {
        return;
    }
    // A garland of little flags across the top, sagging in the middle.
    canvas_.fillCapsule(w_ * 0.04f, top + 10, w_ * 0.5f, top + 50, 1.5f, kInk);
    canvas_.fillCapsule(w_ * 0.5f, top + 50, w_ * 0.96f, top + 10, 1.5f, kInk);
    for (int flag = 0; flag < 16; ++flag) {
        const float t = static_cast<float>(flag) / 15.0f;
        const float x = w_ * (0.04f + 0.92f * t);
        // A parabola that is 0 at both ends and 1 in the middle: flags 0 and 15 hang at top + 10,
        // flags 7 and 8 almost at top + 50.
        const float y = top + 10 + 40 * (1 - (2 * t - 1) * (2 * t - 1));
        canvas_.fillTriangle(x - 16, y, x + 16, y, x, y + 34,
                             colourFromHue(static_cast<float>(flag * 70 % 360), 0.6f, 1.0f));
    }
}

}  // namespace assetgen
