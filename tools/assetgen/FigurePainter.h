#pragma once

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Who a story character picture shows: the three idols first, in their usual order.
enum class StoryCharacter {
    Kanako,
    Mana,
    Arisa,
    Ann,
    Grandfather,
    Kurokawa,
    Schoolgirl,
    Teacher,
    Presenter,
    Woman,
    Fan,
    PasserbyA,
    PasserbyB,
    Audience,
};

// The idols' clothes in the story: school uniform, stage costume, everyday clothes.
enum class Outfit { Uniform, Stage, Casual };

// Where a standing figure's arms are: hanging, both raised to cheer, one waving high (the
// figure's left or right as seen), spread wide, or the hands together in front.
enum class Arms { Down, Raised, WaveLeft, WaveRight, Wide, Clasped };

// Simple silhouettes of the characters: a body, a head and limbs whose angles depend on the
// pose, so that frames of an animation differ visibly. Each figure is drawn on its own grid
// (fan 100 × 140, idol and story character 180 × 300 pixels) placed at (left, top) and
// enlarged by `scale`.
class FigurePainter {
  public:
    static constexpr float IDOL_GRID_WIDTH = 180.0f;
    static constexpr float IDOL_GRID_HEIGHT = 300.0f;
    // Where the soles of a standing story character are on the grid.
    static constexpr float STORY_FEET_Y = 296.0f;
    // How a story character is dressed and made up; defined with the cast.
    struct PersonLook;

    FigurePainter(Canvas& canvas, float left, float top, float scale)
        : canvas_(canvas), left_(left), top_(top), scale_(scale) {}

    // The developers' aid: pose, expression and kind numbers marked on the figures.
    void showDeveloperMarks(bool shown) { developerMarks_ = shown; }

    // Idols 0 to 2 in three colours, poses 0 to 54.
    void drawIdol(int idol, int pose);
    // A story character standing with the arms down; the idols in `outfit`, everyone with
    // `expression` 0 (plain), 1 (smiling), 2 (surprised) or 3 (sad) on the face. An idol's
    // expression number (1 to 4) is also shown in a small mark beside the head with the
    // developers' marks.
    void drawStoryCharacter(StoryCharacter character, Outfit outfit, int expression);
    // An idol (0 to 2) in her stage costume with her arms as given and an expression as above.
    void drawStageIdol(int idol, Arms arms, int expression);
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
    static Point handOf(Arms arms, float side);

    float x(float frameX) const { return left_ + frameX * scale_; }
    float y(float frameY) const { return top_ + frameY * scale_; }
    float s(float length) const { return length * scale_; }
    void drawPoseNumber(int pose, float frameX, float frameY, engine::Color4B colour);
    void drawFanHeadShape(int kind, bool headband);
    static PersonLook lookOf(StoryCharacter character, Outfit outfit);
    void drawPerson(const PersonLook& look, int expression);
    void drawFace(int expression);

    Canvas& canvas_;
    bool developerMarks_ = false;
    float left_;
    float top_;
    float scale_;
};

// A colour from a hue in degrees at fixed saturation and value, for kinds and goods numbers.
engine::Color4B colourFromHue(float hueDegrees, float saturation = 0.65f, float value = 0.95f);

}  // namespace assetgen
