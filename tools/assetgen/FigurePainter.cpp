#include "tools/assetgen/FigurePainter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assetgen/TextPainter.h"

namespace assetgen {

namespace {

constexpr engine::Color4B kSkin = {255, 222, 196, 255};
constexpr engine::Color4B kInk = {40, 30, 40, 255};
constexpr engine::Color4B kGold = {236, 186, 30, 255};
constexpr engine::Color4B kWhite = {255, 255, 255, 255};

struct IdolColours {
    engine::Color4B dress;
    engine::Color4B hair;
};

// kanako pink, mana blue, arisa orange.
constexpr std::array<IdolColours, 3> kIdolColours = {{
    {{255, 120, 170, 255}, {120, 60, 40, 255}},
    {{90, 150, 255, 255}, {30, 30, 60, 255}},
    {{255, 170, 50, 255}, {240, 210, 110, 255}},
}};

constexpr int kOrdinaryKinds = 10;
constexpr int kRareOffset = 20;
constexpr int kAdKind = 99;

engine::Color4B fanColour(int kind) {
    const int ordinary = kind >= kRareOffset ? kind - kRareOffset : kind;
    return colourFromHue(static_cast<float>(ordinary % kOrdinaryKinds) * 36.0f, 0.55f, 0.85f);
}

engine::Color4B darker(engine::Color4B colour) {
    return {static_cast<std::uint8_t>(colour.r * 3 / 5),
            static_cast<std::uint8_t>(colour.g * 3 / 5),
            static_cast<std::uint8_t>(colour.b * 3 / 5), colour.a};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

engine::Color4B colourFromHue(float hueDegrees, float saturation, float value) {
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float xComponent = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0;
    float g = 0;
    float b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c;
            g = xComponent;
            break;
        case 1:
            r = xComponent;
            g = c;
            break;
        case 2:
            g = c;
            b = xComponent;
            break;
        case 3:
            g = xComponent;
            b = c;
            break;
        case 4:
            r = xComponent;
            b = c;
            break;
        default:
            r = c;
            b = xComponent;
            break;
    }
    const auto channel = [m](float v) {
        return static_cast<std::uint8_t>(std::lround((v + m) * 255.0f));
    };
    return {channel(r), channel(g), channel(b), 255};
}

void FigurePainter::drawPoseNumber(int pose, float frameX, float frameY, engine::Color4B colour) {
    const float radius = 11.0f;
    canvas_.fillEllipse(x(frameX), y(frameY), s(radius), s(radius), kWhite);
    canvas_.strokeEllipse(x(frameX), y(frameY), s(radius), s(radius), s(1.5f), colour);
    TextPainter::Style style;
    style.colour = kInk;
    style.maxPixelSize = static_cast<int>(s(16.0f));
    style.minPixelSize = 6;
    TextPainter::drawCentred(canvas_, std::to_string(pose), x(frameX - radius), y(frameY - radius),
                             s(2 * radius), s(2 * radius), style);
}

void FigurePainter::drawIdol(int idol, int pose) {
    const IdolColours& colours = kIdolColours[static_cast<std::size_t>(idol) % kIdolColours.size()];
    // Hair behind the head: twin tails, long hair or a pony tail tell the three apart.
    if (idol == 0) {
        canvas_.fillEllipse(x(46), y(90), s(16), s(40), colours.hair);
        canvas_.fillEllipse(x(134), y(90), s(16), s(40), colours.hair);
    } else if (idol == 1) {
        canvas_.fillRoundedRect(x(52), y(50), s(76), s(110), s(30), colours.hair);
    } else {
        canvas_.fillEllipse(x(128), y(40), s(18), s(34), colours.hair);
    }
    // Legs, spread by pose.
    const float spread = static_cast<float>(pose % 4) * 8.0f;
    canvas_.fillCapsule(x(80), y(200), x(74 - spread), y(286), s(9), kSkin);
    canvas_.fillCapsule(x(100), y(200), x(106 + spread), y(286), s(9), kSkin);
    canvas_.fillRoundedRect(x(60 - spread), y(280), s(26), s(14), s(6), darker(colours.dress));
    canvas_.fillRoundedRect(x(94 + spread), y(280), s(26), s(14), s(6), darker(colours.dress));
    // Dress: a bodice and a flared skirt.
    canvas_.fillRoundedRect(x(66), y(104), s(48), s(70), s(14), colours.dress);
    canvas_.fillTriangle(x(90), y(140), x(36), y(222), x(144), y(222), colours.dress);
    canvas_.fillRoundedRect(x(40), y(210), s(100), s(14), s(7), darker(colours.dress));
    // Arms: each pose number gives its own pair of angles (0° hangs down, 180° points up).
    const std::array<Point, 2> shoulders = {{{68, 116}, {112, 116}}};
    const std::array<float, 2> angles = {static_cast<float>((pose * 41) % 180),
                                         static_cast<float>((pose * 67 + 30) % 180)};
    for (std::size_t side = 0; side < 2; ++side) {
        const float direction = side == 0 ? -1.0f : 1.0f;
        const Point hand = {shoulders[side].x + direction * 64.0f * std::sin(radians(angles[side])),
                            shoulders[side].y + 64.0f * std::cos(radians(angles[side]))};
        canvas_.fillCapsule(x(shoulders[side].x), y(shoulders[side].y), x(hand.x), y(hand.y), s(8),
                            kSkin);
        canvas_.fillEllipse(x(hand.x), y(hand.y), s(9), s(9), kSkin);
    }
    // Head with a fringe and a face.
    canvas_.fillEllipse(x(90), y(66), s(36), s(38), kSkin);
    canvas_.fillEllipse(x(90), y(44), s(38), s(20), colours.hair);
    canvas_.fillEllipse(x(76), y(72), s(4), s(6), kInk);
    canvas_.fillEllipse(x(104), y(72), s(4), s(6), kInk);
    canvas_.fillEllipse(x(90), y(90), s(7), s(3), {220, 80, 100, 255});
    drawPoseNumber(pose, 18, 18, colours.dress);
}

FigurePainter::FanLimbs FigurePainter::fanLimbs(int pose) {
    switch (pose) {
        case 0:
            return {{12, 62}, {88, 62}, {40, 136}, {60, 136}};  // arms out
        case 1:
            return {{14, 18}, {90, 76}, {36, 136}, {64, 136}};  // dance: one arm up
        case 2:
            return {{24, 10}, {76, 10}, {40, 136}, {60, 136}};  // cheer: both arms high
        case 3:
            return {{30, 92}, {70, 92}, {40, 136}, {60, 136}};  // hands on hips
        case 4:
            return {{12, 28}, {58, 20}, {38, 136}, {62, 136}};  // cheer: arms forward
        case 5:
            return {{20, 98}, {82, 90}, {28, 136}, {70, 132}};  // step
        default:
            return {{24, 104}, {76, 104}, {40, 136}, {60, 136}};  // standing
    }
}

void FigurePainter::drawFanHeadShape(int kind, bool headband) {
    const engine::Color4B colour = fanColour(kind);
    canvas_.fillEllipse(x(46), y(36), s(21), s(21), kSkin);
    canvas_.fillEllipse(x(48), y(22), s(22), s(10), darker(colour));
    // Glasses on the left side of the face: the fan faces left.
    canvas_.strokeEllipse(x(34), y(38), s(6), s(5), s(2), kInk);
    canvas_.strokeEllipse(x(50), y(38), s(6), s(5), s(2), kInk);
    canvas_.fillEllipse(x(38), y(50), s(5), s(2), {200, 90, 90, 255});
    if (headband) {
        canvas_.fillRoundedRect(x(26), y(24), s(42), s(7), s(3), {230, 40, 50, 255});
        canvas_.fillEllipse(x(68), y(28), s(6), s(4), {230, 40, 50, 255});
    }
}

void FigurePainter::drawFan(int kind, int pose) {
    const FanLimbs limbs = fanLimbs(pose);
    const bool advertising = kind == kAdKind;
    const bool rare = kind >= kRareOffset && !advertising;
    const engine::Color4B body =
        advertising ? engine::Color4B{250, 250, 250, 255} : fanColour(kind);
    const engine::Color4B trousers = advertising ? engine::Color4B{220, 40, 40, 255} : darker(body);
    canvas_.fillCapsule(x(44), y(104), x(limbs.leftFoot.x), y(limbs.leftFoot.y - 4), s(7),
                        trousers);
    canvas_.fillCapsule(x(56), y(104), x(limbs.rightFoot.x), y(limbs.rightFoot.y - 4), s(7),
                        trousers);
    canvas_.fillEllipse(x(50), y(82), s(27), s(30), body);
    if (rare) {
        canvas_.strokeEllipse(x(50), y(82), s(27), s(30), s(4), kGold);
    }
    for (const Point hand : {limbs.leftHand, limbs.rightHand}) {
        const Point shoulder = hand.x < 50 ? Point{32, 66} : Point{68, 66};
        canvas_.fillCapsule(x(shoulder.x), y(shoulder.y), x(hand.x), y(hand.y), s(6), body);
        canvas_.fillEllipse(x(hand.x), y(hand.y), s(6), s(6), kSkin);
    }
    if (advertising) {
        // A television for a head, so the advertising character is never taken for a fan.
        canvas_.fillRoundedRect(x(22), y(10), s(56), s(46), s(8), {220, 40, 40, 255});
        canvas_.fillRoundedRect(x(28), y(16), s(44), s(34), s(5), kWhite);
        TextPainter::Style style;
        style.colour = {220, 40, 40, 255};
        style.maxPixelSize = static_cast<int>(s(24));
        TextPainter::drawCentred(canvas_, "AD", x(28), y(16), s(44), s(34), style);
    } else {
        drawFanHeadShape(kind, false);
        if (rare) {
            canvas_.fillTriangle(x(30), y(14), x(36), y(0), x(44), y(12), kGold);
            canvas_.fillTriangle(x(40), y(12), x(48), y(-2), x(56), y(12), kGold);
            canvas_.fillTriangle(x(52), y(12), x(60), y(0), x(66), y(14), kGold);
        }
    }
    TextPainter::Style label;
    label.colour = kWhite;
    label.outline = 1;
    label.maxPixelSize = static_cast<int>(s(18));
    label.minPixelSize = 6;
    const std::string number =
        advertising ? "AD"
                    : (rare ? "R" : "") + std::to_string((rare ? kind - kRareOffset : kind) + 1);
    TextPainter::drawCentred(canvas_, number, x(30), y(70), s(40), s(26), label);
    drawPoseNumber(pose, 88, 12, rare ? kGold : body);
}

void FigurePainter::drawFanHead(int kind, int) {
    drawFanHeadShape(kind, true);
}

void FigurePainter::drawHappi(int goodsNumber, int) {
    const engine::Color4B coat = colourFromHue(static_cast<float>(goodsNumber) * 45.0f, 0.8f, 0.9f);
    canvas_.fillRoundedRect(x(22), y(58), s(56), s(54), s(10), coat);
    canvas_.fillTriangle(x(40), y(58), x(60), y(58), x(50), y(80), kWhite);
    canvas_.fillRoundedRect(x(22), y(100), s(56), s(8), s(3), kWhite);
    TextPainter::Style style;
    style.colour = kWhite;
    style.outline = 1;
    style.maxPixelSize = static_cast<int>(s(16));
    style.minPixelSize = 6;
    TextPainter::drawCentred(canvas_, "祭" + std::to_string(goodsNumber), x(24), y(78), s(52),
                             s(22), style);
}

void FigurePainter::drawLight(int goodsNumber, int pose) {
    const engine::Color4B glow = colourFromHue(static_cast<float>(goodsNumber) * 60.0f, 0.7f, 1.0f);
    const FanLimbs limbs = fanLimbs(pose);
    for (const Point hand : {limbs.leftHand, limbs.rightHand}) {
        canvas_.fillEllipse(x(hand.x), y(hand.y - 14), s(9), s(18), {glow.r, glow.g, glow.b, 90});
        canvas_.fillCapsule(x(hand.x), y(hand.y), x(hand.x), y(hand.y - 26), s(3.5f), glow);
    }
}

void FigurePainter::drawUchiwa(int goodsNumber, int pose) {
    const engine::Color4B face =
        colourFromHue(static_cast<float>(goodsNumber) * 110.0f, 0.6f, 0.95f);
    const Point hand = fanLimbs(pose).leftHand;
    canvas_.fillCapsule(x(hand.x), y(hand.y), x(hand.x), y(hand.y - 14), s(2), kInk);
    canvas_.fillEllipse(x(hand.x), y(hand.y - 26), s(15), s(14), face);
    canvas_.strokeEllipse(x(hand.x), y(hand.y - 26), s(15), s(14), s(1.5f), kInk);
    TextPainter::Style style;
    style.colour = kInk;
    style.maxPixelSize = static_cast<int>(s(14));
    style.minPixelSize = 6;
    TextPainter::drawCentred(canvas_, std::to_string(goodsNumber), x(hand.x - 12), y(hand.y - 38),
                             s(24), s(24), style);
}

}  // namespace assetgen
