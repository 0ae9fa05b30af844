#pragma once

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Simple silhouettes of the characters: a body, a head and limbs whose angles depend on the
// pose, so that frames of an animation differ visibly. Each figure is drawn in its own frame
// (fan 100 × 140, idol 180 × 300 pixels) placed at (left, top) and enlarged by `scale`.
class FigurePainter {
  public:
    FigurePainter(Canvas& canvas, float left, float top, float scale)
        : canvas_(canvas), left_(left), top_(top), scale_(scale) {}

    // Idols 0 to 2 in three colours, poses 0 to 54.
    void drawIdol(int idol, int pose);
    // Fans of kinds 0-9 in a colour each, rare kinds 20-29 with gold trim, the ad character 99.
    void drawFan(int kind, int pose);
    // The head alone, with a headband, drawn over a happi coat.
    void drawFanHead(int kind, int pose);
    // Goods overlays that fit over a fan of the same pose.
    void drawHappi(int goodsNumber, int pose);
    void drawLight(int goodsNumber, int pose);
    void drawUchiwa(int goodsNumber, int pose);

  private:
    struct Point {
        float x;
        float y;
    };
    // Where a fan's hands and feet are in a pose, in frame pixels.
    struct FanLimbs {
        Point leftHand, rightHand, leftFoot, rightFoot;
    };
    static FanLimbs fanLimbs(int pose);

    float x(float frameX) const { return left_ + frameX * scale_; }
    float y(float frameY) const { return top_ + frameY * scale_; }
    float s(float length) const { return length * scale_; }
    void drawPoseNumber(int pose, float frameX, float frameY, engine::Color4B colour);
    void drawFanHeadShape(int kind, bool headband);

    Canvas& canvas_;
    float left_;
    float top_;
    float scale_;
};

// A colour from a hue in degrees at fixed saturation and value, for kinds and goods numbers.
engine::Color4B colourFromHue(float hueDegrees, float saturation = 0.65f, float value = 0.95f);

}  // namespace assetgen
