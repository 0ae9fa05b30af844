/*
 * Builds figures out of simple canvas shapes: dancing idols, fans with the goods they carry, and
 * the characters of the story. Shapes are painted from back to front, so the order of the calls
 * decides what covers what. Fans and their hand-held goods read hand positions from the same pose
 * table, which keeps them aligned although they are drawn by separate calls. Story and stage
 * figures are first described as a PersonLook by lookOf, then painted by drawPerson, which leaves
 * the expression to drawFace.
 */
#include "tools/assetgen/FigurePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "tools/assetgen/TextPainter.h"

namespace assetgen {

namespace {

constexpr engine::Color4B kSkin = {255, 222, 196, 255};
constexpr engine::Color4B kInk = {40, 30, 40, 255};
constexpr engine::Color4B kGold = {236, 186, 30, 255};
constexpr engine::Color4B kWhite = {255, 255, 255, 255};

// The table below is indexed by idol number, and dressedOf also indexes it with the StoryCharacter
// value, so its order must match both.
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

// Ten kinds at steps of 36 degrees go once round the hue circle, so the kinds 0 to 9 differ in
// colour.
constexpr int kOrdinaryKinds = 10;
// A kind from here up is the rare form of the kind 20 below it.
constexpr int kRareOffset = 20;
// Lies above kRareOffset, so code that asks for rare kinds has to exclude it explicitly, as
// drawFan does.
constexpr int kAdKind = 99;

engine::Color4B fanColour(int kind) {
    // A rare fan keeps the colour of its ordinary form: kind 23 counts as 3 and gets hue 108.
    const int ordinary = kind >= kRareOffset ? kind - kRareOffset : kind;
    return colourFromHue(static_cast<float>(ordinary % kOrdinaryKinds) * 36.0f, 0.55f, 0.85f);
}

// Takes three fifths of each colour channel in whole numbers, so 255 becomes 153, and keeps the
// alpha. Used for shoes, hems and folds, so that they follow the main colour.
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
    // The doubled fmod brings negative hues into range as well: -30 becomes 330. Divided by 60,
    // the whole part picks one of the six sectors below.
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    // c is the spread between the strongest and the weakest channel, xComponent the middle one and
    // m the amount added to all three. Hue 36, saturation 0.55 and value 0.85 give c 0.4675,
    // xComponent 0.2805 and m 0.3825, which is the colour 217, 169, 98.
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
        // Saturation and value must lie within 0 to 1, otherwise the result does not fit a byte.
        return static_cast<std::uint8_t>(std::lround((v + m) * 255.0f));
    };
    return {channel(r), channel(g), channel(b), 255};
}

// Draws a numbered badge centred on the given point. The check for developer marks sits here, so
// callers may call it unconditionally.
void FigurePainter::drawPoseNumber(int pose, float frameX, float frameY, engine::Color4B colour) {
    if (!developerMarks_) {
        return;
    }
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

// Paints one dance pose. The head, dress and back hair stay put; the pose number moves only the
// legs, shoes and arms.
void FigurePainter::drawIdol(int idol, int pose) {
    // The modulo keeps the lookup inside the table.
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
    // The spread takes the values 0, 8, 16 and 24 and then repeats, so poses 0 and 4 stand alike
    // and differ by their arms. At pose 3 the feet are at 50 and 130.
    canvas_.fillCapsule(x(80), y(200), x(74 - spread), y(286), s(9), kSkin);
    canvas_.fillCapsule(x(100), y(200), x(106 + spread), y(286), s(9), kSkin);
    canvas_.fillRoundedRect(x(60 - spread), y(280), s(26), s(14), s(6), darker(colours.dress));
    canvas_.fillRoundedRect(x(94 + spread), y(280), s(26), s(14), s(6), darker(colours.dress));
    // Dress: a bodice and a flared skirt.
    canvas_.fillRoundedRect(x(66), y(104), s(48), s(70), s(14), colours.dress);
    // The skirt starts inside the bodice, in the same colour, so that no seam shows; it also hides
    // the tops of the legs.
    canvas_.fillTriangle(x(90), y(140), x(36), y(222), x(144), y(222), colours.dress);
    canvas_.fillRoundedRect(x(40), y(210), s(100), s(14), s(7), darker(colours.dress));
    // Arms: each pose number gives its own pair of angles (0° hangs down, 180° points up).
    const std::array<Point, 2> shoulders = {{{68, 116}, {112, 116}}};
    // The two factors make the arms move out of step with each other. Pose 1 gives 41 and 97
    // degrees; pose 5 wraps round to 25 and 5.
    const std::array<float, 2> angles = {static_cast<float>((pose * 41) % 180),
                                         static_cast<float>((pose * 67 + 30) % 180)};
    for (std::size_t side = 0; side < 2; ++side) {
        const float direction = side == 0 ? -1.0f : 1.0f;
        // The sine carries the hand outward and the cosine downward, since y grows towards the
        // feet. At 90 degrees the hands are level with the shoulders, at x 4 and 176; beyond that
        // they rise above them.
        const Point hand = {shoulders[side].x + direction * 64.0f * std::sin(radians(angles[side])),
                            shoulders[side].y + 64.0f * std::cos(radians(angles[side]))};
        canvas_.fillCapsule(x(shoulders[side].x), y(shoulders[side].y), x(hand.x), y(hand.y), s(8),
                            kSkin);
        canvas_.fillEllipse(x(hand.x), y(hand.y), s(9), s(9), kSkin);
    }
    // Head with a fringe and a face.
    canvas_.fillEllipse(x(90), y(66), s(36), s(38), kSkin);
    // The fringe goes on after the head so that it covers the forehead, and it ends above the
    // eyes.
    canvas_.fillEllipse(x(90), y(44), s(38), s(20), colours.hair);
    canvas_.fillEllipse(x(76), y(72), s(4), s(6), kInk);
    canvas_.fillEllipse(x(104), y(72), s(4), s(6), kInk);
    canvas_.fillEllipse(x(90), y(90), s(7), s(3), {220, 80, 100, 255});
    drawPoseNumber(pose, 18, 18, colours.dress);
}

// The one table of hand and foot positions for fans: the first two points are the hands, the last
// two the feet. drawFan, drawLight and drawUchiwa read it, so moving a hand here moves what it
// holds as well. A pose without an entry stands with its arms down.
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

// The head shared by drawFan and drawFanHead. Both paint it at the same coordinates, so the
// separate head with its headband lies exactly over the head of the whole figure.
void FigurePainter::drawFanHeadShape(int kind, bool headband) {
    const engine::Color4B colour = fanColour(kind);
    canvas_.fillEllipse(x(46), y(36), s(21), s(21), kSkin);
    canvas_.fillEllipse(x(48), y(22), s(22), s(10), darker(colour));
    // Glasses on the left side of the face: the fan faces left.
    canvas_.strokeEllipse(x(34), y(38), s(6), s(5), s(2), kInk);
    canvas_.strokeEllipse(x(50), y(38), s(6), s(5), s(2), kInk);
    canvas_.fillEllipse(x(38), y(50), s(5), s(2), {200, 90, 90, 255});
    if (headband) {
        // Painted last so that it lies over the hair. The small ellipse is the knot at the back of
        // the head, on the side away from the face.
        canvas_.fillRoundedRect(x(26), y(24), s(42), s(7), s(3), {230, 40, 50, 255});
        canvas_.fillEllipse(x(68), y(28), s(6), s(4), {230, 40, 50, 255});
    }
}

void FigurePainter::drawFan(int kind, int pose) {
    const FanLimbs limbs = fanLimbs(pose);
    const bool advertising = kind == kAdKind;
    // Without the second test the advertising kind, 99, would count as rare and get the gold rim
    // and the crown.
    const bool rare = kind >= kRareOffset && !advertising;
    const engine::Color4B body =
        advertising ? engine::Color4B{250, 250, 250, 255} : fanColour(kind);
    const engine::Color4B trousers = advertising ? engine::Color4B{220, 40, 40, 255} : darker(body);
    // The legs start inside the body ellipse, which is painted next and covers their upper ends.
    // They stop 4 short of the foot point, leaving room for the rounded end.
    canvas_.fillCapsule(x(44), y(104), x(limbs.leftFoot.x), y(limbs.leftFoot.y - 4), s(7),
                        trousers);
    canvas_.fillCapsule(x(56), y(104), x(limbs.rightFoot.x), y(limbs.rightFoot.y - 4), s(7),
                        trousers);
    canvas_.fillEllipse(x(50), y(82), s(27), s(30), body);
    if (rare) {
        // The gold rim is painted before the arms, so the arms cross over it.
        canvas_.strokeEllipse(x(50), y(82), s(27), s(30), s(4), kGold);
    }
    for (const Point hand : {limbs.leftHand, limbs.rightHand}) {
        // The shoulder follows from where the hand is, not from which hand it is: left of 50 the
        // arm starts at the left shoulder, otherwise at the right one. A new pose with both hands
        // on one side would start both arms at the same shoulder.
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
        TextPainter::drawCentred(canvas_, "広告", x(28), y(16), s(44), s(34), style);
    } else {
        // No headband here; drawFanHead is the one that adds it.
        drawFanHeadShape(kind, false);
        if (rare) {
            // The crown comes after the head, as its lower edge overlaps the hair. Its middle
            // point reaches y -2, slightly above the figure's zero line.
            canvas_.fillTriangle(x(30), y(14), x(36), y(0), x(44), y(12), kGold);
            canvas_.fillTriangle(x(40), y(12), x(48), y(-2), x(56), y(12), kGold);
            canvas_.fillTriangle(x(52), y(12), x(60), y(0), x(66), y(14), kGold);
        }
    }
    if (developerMarks_) {
        TextPainter::Style label;
        label.colour = kWhite;
        label.outline = 1;
        label.maxPixelSize = static_cast<int>(s(18));
        label.minPixelSize = 6;
        // Numbers are shown from 1: kind 0 reads 1, kind 23 reads R4 and the advertising kind
        // reads AD.
        const std::string number =
            advertising
                ? "AD"
                : (rare ? "R" : "") + std::to_string((rare ? kind - kRareOffset : kind) + 1);
        TextPainter::drawCentred(canvas_, number, x(30), y(70), s(40), s(26), label);
    }
    drawPoseNumber(pose, 88, 12, rare ? kGold : body);
}

// The pose is ignored because drawFan keeps the head in the same place in every pose.
void FigurePainter::drawFanHead(int kind, int) {
    drawFanHeadShape(kind, true);
}

// The coat covers x 22 to 78 and y 58 to 112, nearly the same area as the body ellipse in drawFan,
// which does not move with the pose; so the pose is ignored here. The hue steps by 45 degrees, so
// colours repeat after eight goods numbers.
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
    TextPainter::drawCentred(canvas_, "祭", x(24), y(78), s(52), s(22), style);
}

void FigurePainter::drawLight(int goodsNumber, int pose) {
    // Steps of 60 degrees give six colours before they repeat.
    const engine::Color4B glow = colourFromHue(static_cast<float>(goodsNumber) * 60.0f, 0.7f, 1.0f);
    const FanLimbs limbs = fanLimbs(pose);
    for (const Point hand : {limbs.leftHand, limbs.rightHand}) {
        // The translucent halo goes first and the solid stick over it. Both start from the hand
        // point and extend upward, so a light stays upright however the arm is held.
        canvas_.fillEllipse(x(hand.x), y(hand.y - 14), s(9), s(18), {glow.r, glow.g, glow.b, 90});
        canvas_.fillCapsule(x(hand.x), y(hand.y), x(hand.x), y(hand.y - 26), s(3.5f), glow);
    }
}

// Paints a fan held in the left hand only. The hue step of 110 degrees puts goods with
// neighbouring numbers far apart in colour: 0, 110, 220, 330, then 80.
void FigurePainter::drawUchiwa(int goodsNumber, int pose) {
    const engine::Color4B face =
        colourFromHue(static_cast<float>(goodsNumber) * 110.0f, 0.6f, 0.95f);
    const Point hand = fanLimbs(pose).leftHand;
    // The handle is painted first and runs up to 14 above the hand, while the face ends 12 above
    // it, so the face hides the joint.
    canvas_.fillCapsule(x(hand.x), y(hand.y), x(hand.x), y(hand.y - 14), s(2), kInk);
    canvas_.fillEllipse(x(hand.x), y(hand.y - 26), s(15), s(14), face);
    canvas_.strokeEllipse(x(hand.x), y(hand.y - 26), s(15), s(14), s(1.5f), kInk);
    TextPainter::Style style;
    style.colour = kInk;
    style.maxPixelSize = static_cast<int>(s(14));
    style.minPixelSize = 6;
    TextPainter::drawCentred(canvas_, "♥", x(hand.x - 12), y(hand.y - 38), s(24), s(24), style);
}

// Everything drawPerson needs to know about a figure apart from its expression. The defaults
// describe a plain figure with short hair, trousers and long sleeves; lookOf sets only what
// differs, so changing a default alters the characters that rely on it.
struct FigurePainter::PersonLook {
    enum class Hair { Short, Bob, Long, TwinTails, PonyTail, Balding, Slicked, Cap };
    enum class Neckwear { None, Ribbon, Tie, BowTie };
    enum class Lower { Skirt, Trousers, Robe };

    Hair hair = Hair::Short;
    // Also colours the beard, and for Hair::Cap it is the colour of the cap, not of the hair.
    engine::Color4B hairColour{60, 40, 30, 255};
    engine::Color4B top{200, 200, 200, 255};
    // The colour of the skirt or trousers; with a robe it is the sash.
    engine::Color4B bottom{90, 90, 110, 255};
    Lower lower = Lower::Trousers;
    // Read only when lower is Skirt. It is half the width at the hem, measured from the middle
    // line at x 90.
    float skirtHalfWidth = 40.0f;
    // Bares the forearms. It also leaves the pleats off a skirt.
    bool shortSleeves = false;
    bool collar = false;
    Neckwear neckwear = Neckwear::None;
    engine::Color4B neckwearColour{200, 40, 60, 255};
    engine::Color4B shoes{60, 45, 40, 255};
    // A round print on the chest in this colour when it is not transparent.
    engine::Color4B print{0, 0, 0, 0};
    // Adds the whole stage decoration: frills instead of pleats, gold bands, the white chest
    // triangle and the star in the hair.
    bool stageTrim = false;
    bool glasses = false;
    bool sunglasses = false;
    bool beard = false;
    // Brings more than the band: drawPerson also paints the open coat front for it.
    bool headband = false;
    // Takes over the arm on the right of the picture, whatever arms says.
    bool microphone = false;
    Arms arms = Arms::Down;
};

namespace {

// The characters who change clothes in the story: the idols and Ann.
struct Dressed {
    FigurePainter::PersonLook::Hair hair;
    engine::Color4B hairColour;
    // The character's own colour: the ribbon on the uniform, the whole dress on stage, the print
    // on casual clothes.
    engine::Color4B colour;
};

// Gives the fixed traits of the characters whose clothes depend on the outfit; an empty result
// tells lookOf that the character has one look only.
std::optional<Dressed> dressedOf(StoryCharacter character) {
    using Hair = FigurePainter::PersonLook::Hair;
    // In the same order as kIdolColours, and with the same hairstyles that drawIdol paints, so an
    // idol is recognised in both kinds of picture.
    constexpr Hair IDOL_HAIR[] = {Hair::TwinTails, Hair::Long, Hair::PonyTail};
    const auto index = static_cast<std::size_t>(character);
    // Relies on the idols being the first three values of StoryCharacter, in table order. A value
    // inserted before them would shift hair and colours to the wrong character.
    if (index < kIdolColours.size()) {
        return Dressed{IDOL_HAIR[index], kIdolColours[index].hair, kIdolColours[index].dress};
    }
    if (character == StoryCharacter::Ann) {
        return Dressed{Hair::Bob, {160, 80, 50, 255}, {100, 190, 120, 255}};
    }
    return std::nullopt;
}

}  // namespace

// Turns a character and outfit into a description for drawPerson. The outfit matters only to
// characters found by dressedOf, which return early; the rest get the one look set in the second
// switch, and arguments for outfit are ignored there.
FigurePainter::PersonLook FigurePainter::lookOf(StoryCharacter character, Outfit outfit) {
    using Hair = PersonLook::Hair;
    using Lower = PersonLook::Lower;
    using Neckwear = PersonLook::Neckwear;
    PersonLook look;
    if (const std::optional<Dressed> dressed = dressedOf(character)) {
        look.hair = dressed->hair;
        look.hairColour = dressed->hairColour;
        switch (outfit) {
            case Outfit::Uniform:
                look.top = {48, 56, 96, 255};
                look.bottom = {100, 104, 136, 255};
                look.lower = Lower::Skirt;
                look.skirtHalfWidth = 34.0f;
                look.collar = true;
                look.neckwear = Neckwear::Ribbon;
                look.neckwearColour = dressed->colour;
                break;
            case Outfit::Stage:
                // Top and skirt share one colour so that the two pieces read as a single dress.
                look.top = dressed->colour;
                look.bottom = dressed->colour;
                look.lower = Lower::Skirt;
                look.skirtHalfWidth = 58.0f;
                look.shortSleeves = true;
                look.stageTrim = true;
                look.shoes = darker(dressed->colour);
                break;
            case Outfit::Casual:
                // lower is not set, so casual clothes keep the default trousers.
                look.top = {250, 248, 236, 255};
                look.bottom = {70, 100, 160, 255};
                look.shortSleeves = true;
                look.print = dressed->colour;
                break;
        }
        return look;
    }
    switch (character) {
        case StoryCharacter::Grandfather:
            look.hair = Hair::Balding;
            look.hairColour = {205, 205, 210, 255};
            look.top = {130, 100, 70, 255};
            look.bottom = {96, 72, 50, 255};
            look.lower = Lower::Robe;
            look.glasses = true;
            look.beard = true;
            break;
        case StoryCharacter::Kurokawa:
            look.hair = Hair::Slicked;
            look.hairColour = {20, 20, 24, 255};
            look.top = {40, 40, 46, 255};
            look.bottom = {30, 30, 36, 255};
            look.collar = true;
            look.neckwear = Neckwear::Tie;
            look.neckwearColour = {180, 30, 40, 255};
            look.sunglasses = true;
            break;
        case StoryCharacter::Schoolgirl:
            look.hair = Hair::Bob;
            look.hairColour = {40, 30, 30, 255};
            // The same colours and skirt width as the uniform above. Change them together to keep
            // the school clothes alike; the ribbon here stays at its default colour.
            look.top = {48, 56, 96, 255};
            look.bottom = {100, 104, 136, 255};
            look.lower = Lower::Skirt;
            look.skirtHalfWidth = 34.0f;
            look.collar = true;
            look.neckwear = Neckwear::Ribbon;
            break;
        case StoryCharacter::Teacher:
            // The club's adviser: a woman who sang on stage herself before she taught.
            look.hair = Hair::PonyTail;
            look.hairColour = {90, 60, 40, 255};
            look.top = {150, 110, 70, 255};
            look.bottom = {90, 70, 50, 255};
            look.lower = Lower::Skirt;
            look.skirtHalfWidth = 40.0f;
            look.collar = true;
            look.glasses = true;
            break;
        case StoryCharacter::Presenter:
            look.hair = Hair::Slicked;
            look.hairColour = {70, 45, 30, 255};
            look.top = {210, 40, 50, 255};
            look.bottom = {30, 30, 36, 255};
            look.collar = true;
            look.neckwear = Neckwear::BowTie;
            look.neckwearColour = {20, 20, 20, 255};
            look.microphone = true;
            break;
        case StoryCharacter::Woman:
            look.hair = Hair::Long;
            look.hairColour = {110, 70, 40, 255};
            look.top = {230, 200, 160, 255};
            look.bottom = {190, 150, 110, 255};
            look.lower = Lower::Skirt;
            break;
        case StoryCharacter::Fan:
            // The hair stays at the default short cut. The headband below also turns the orange
            // top into an open coat.
            look.hairColour = {50, 40, 40, 255};
            look.top = {240, 120, 40, 255};
            look.bottom = {70, 100, 160, 255};
            look.collar = true;
            look.glasses = true;
            look.headband = true;
            break;
        case StoryCharacter::PasserbyA:
            look.hairColour = {30, 30, 30, 255};
            look.top = {90, 130, 200, 255};
            look.bottom = {110, 110, 120, 255};
            look.collar = true;
            break;
        case StoryCharacter::PasserbyB:
            look.hair = Hair::Cap;
            look.hairColour = {60, 150, 90, 255};
            look.top = {230, 190, 70, 255};
            look.bottom = {60, 60, 80, 255};
            look.shortSleeves = true;
            break;
        // Catches the characters without a case of their own and is the only look set here with
        // raised arms.
        default:
            look.hairColour = {120, 80, 50, 255};
            look.top = {150, 90, 200, 255};
            look.bottom = {70, 100, 160, 255};
            look.shortSleeves = true;
            look.arms = Arms::Raised;
            break;
    }
    return look;
}

// Returns the hand position for one arm, where side is -1 for the left of the picture and 1 for
// the right, mirrored about x 90. In a wave one hand goes up and the other rests on the hip:
// WaveLeft gives (26, 28) on the left and (136, 170) on the right. Arms hanging down, the last
// line, is also the result for a value not tested above.
FigurePainter::Point FigurePainter::handOf(Arms arms, float side) {
    const bool waving =
        (arms == Arms::WaveLeft && side < 0) || (arms == Arms::WaveRight && side > 0);
    const bool onHip =
        (arms == Arms::WaveLeft && side > 0) || (arms == Arms::WaveRight && side < 0);
    if (arms == Arms::Raised) {
        return {90 + side * 56, 40};
    }
    if (waving) {
        return {90 + side * 64, 28};
    }
    if (onHip) {
        return {90 + side * 46, 170};
    }
    if (arms == Arms::Wide) {
        return {90 + side * 84, 96};
    }
    if (arms == Arms::Clasped) {
        return {90 + side * 8, 184};
    }
    return {90 + side * 36, 190};
}

void FigurePainter::drawStageIdol(int idol, Arms arms, int expression) {
    // An idol number out of range is moved to the nearest valid one. The cast works because the
    // idols are the first values of StoryCharacter, the same order dressedOf relies on.
    PersonLook look = lookOf(static_cast<StoryCharacter>(std::clamp(idol, 0, 2)), Outfit::Stage);
    look.arms = arms;
    drawPerson(look, expression);
}

void FigurePainter::drawStoryCharacter(StoryCharacter character, Outfit outfit, int expression) {
    const PersonLook look = lookOf(character, outfit);
    drawPerson(look, expression);
    const int index = static_cast<int>(character);
    // Only the three idols get a badge, which counts expressions from 1; Ann has outfits too but
    // no entry in the colour table, so she gets none.
    if (index < static_cast<int>(kIdolColours.size())) {
        drawPoseNumber(expression + 1, 140, 16,
                       kIdolColours[static_cast<std::size_t>(index)].dress);
    }
}

// Paints a whole figure from its look, symmetrical about x 90: back hair, legs, clothes, arms,
// head, front hair, face and finally what is worn on the face and head. The order carries the
// depth, so a block moved up or down changes what hides what.
void FigurePainter::drawPerson(const PersonLook& look, int expression) {
    using Hair = PersonLook::Hair;
    using Lower = PersonLook::Lower;
    using Neckwear = PersonLook::Neckwear;
    // Hair that falls behind the body.
    switch (look.hair) {
        case Hair::Long:
            canvas_.fillRoundedRect(x(50), y(44), s(80), s(132), s(30), look.hairColour);
            break;
        case Hair::TwinTails:
            canvas_.fillEllipse(x(44), y(100), s(16), s(46), look.hairColour);
            canvas_.fillEllipse(x(136), y(100), s(16), s(46), look.hairColour);
            break;
        case Hair::PonyTail:
            canvas_.fillEllipse(x(132), y(56), s(16), s(30), look.hairColour);
            canvas_.fillEllipse(x(140), y(104), s(13), s(30), look.hairColour);
            break;
        case Hair::Bob:
            canvas_.fillRoundedRect(x(50), y(38), s(80), s(66), s(26), look.hairColour);
            break;
        // The remaining styles have nothing behind the body; they are painted wholly after the
        // head.
        default:
            break;
    }
    // Legs and shoes.
    const bool trousers = look.lower == Lower::Trousers;
    for (const float side : {-1.0f, 1.0f}) {
        // Trouser legs are thicker and in the clothing colour, bare legs thinner and in skin
        // colour. Under a robe, which reaches down to y 276, little more than the shoes shows.
        canvas_.fillCapsule(x(90 + side * 10), y(186), x(90 + side * 12), y(282),
                            s(trousers ? 11.0f : 8.5f), trousers ? look.bottom : kSkin);
        canvas_.fillRoundedRect(x(90 + side * 12 - 13), y(280), s(26), s(14), s(6), look.shoes);
    }
    // The neck runs from y 92 to 108. The top and the head, painted later, overlap its two ends,
    // so no gap appears.
    canvas_.fillRoundedRect(x(84), y(92), s(12), s(16), s(4), kSkin);
    // What is worn below the body: the skirt first, so that the body covers its waist. Its
    // sides overlap a middle panel, so no seam shows where the shapes meet.
    if (look.lower == Lower::Skirt) {
        const float half = look.skirtHalfWidth;
        canvas_.fillRoundedRect(x(66), y(168), s(48), s(58), s(4), look.bottom);
        canvas_.fillTriangle(x(74), y(168), x(74), y(226), x(90 - half), y(226), look.bottom);
        canvas_.fillTriangle(x(106), y(168), x(106), y(226), x(90 + half), y(226), look.bottom);
        // The hem strip is set in by 2 on each side: a half width of 34 gives a hem from 58 to 122
        // under a skirt that spans 56 to 124.
        canvas_.fillRoundedRect(x(90 - half + 2), y(216), s(2 * half - 4), s(12), s(6),
                                darker(look.bottom));
        if (look.stageTrim) {
            // Frills sit 16 apart and stay 10 inside the hem. The stage half width of 58 gives
            // seven, from -48 to 48.
            for (float frill = -half + 10; frill <= half - 10; frill += 16) {
                canvas_.fillEllipse(x(90 + frill), y(230), s(9), s(6), kWhite);
            }
        } else if (!look.shortSleeves) {
            for (const float pleat : {-0.5f, 0.0f, 0.5f}) {
                // Each pleat starts at half the distance from the middle that it ends at, so the
                // lines fan out with the skirt. With a half width of 34 the outer ones run from
                // 8.5 to 17.
                canvas_.fillCapsule(x(90 + pleat * half * 0.5f), y(188), x(90 + pleat * half),
                                    y(214), s(1.2f), darker(look.bottom));
            }
        }
    }
    if (look.lower == Lower::Robe) {
        // The robe stands in for both the top and what is worn below. The sash crosses it at y
        // 160, exactly where the darker neck opening comes to its point.
        canvas_.fillRoundedRect(x(58), y(104), s(64), s(172), s(16), look.top);
        canvas_.fillRoundedRect(x(58), y(160), s(64), s(12), s(4), look.bottom);
        canvas_.fillTriangle(x(78), y(104), x(102), y(104), x(90), y(160), darker(look.top));
    } else {
        canvas_.fillRoundedRect(x(64), y(104), s(52), s(80), s(14), look.top);
    }
    if (trousers) {
        // Covers the lower edge of the top, which ends at y 184, and joins the two trouser legs,
        // which start at y 186.
        canvas_.fillRoundedRect(x(66), y(172), s(48), s(28), s(10), look.bottom);
    }
    if (look.stageTrim) {
        canvas_.fillRoundedRect(x(64), y(104), s(52), s(7), s(3), kGold);
        canvas_.fillRoundedRect(x(64), y(166), s(52), s(7), s(3), kGold);
        canvas_.fillTriangle(x(90), y(120), x(80), y(150), x(100), y(150), kWhite);
    }
    // The default print has alpha 0, which stands for no print.
    if (look.print.a != 0) {
        canvas_.fillEllipse(x(90), y(140), s(13), s(13), look.print);
        canvas_.fillEllipse(x(90), y(140), s(6), s(6), kWhite);
    }
    if (look.headband) {
        // A festival coat open at the front over the shirt.
        canvas_.fillRoundedRect(x(84), y(104), s(12), s(80), s(3), kWhite);
        canvas_.fillRoundedRect(x(64), y(176), s(52), s(8), s(3), kWhite);
    }
    if (look.collar) {
        // The two halves meet at (90, 104). They come after the top and the coat front but before
        // the neckwear, which has to lie over them.
        canvas_.fillTriangle(x(76), y(104), x(90), y(104), x(84), y(122), kWhite);
        canvas_.fillTriangle(x(104), y(104), x(90), y(104), x(96), y(122), kWhite);
    }
    switch (look.neckwear) {
        case Neckwear::Ribbon:
        case Neckwear::BowTie: {
            // Ribbon and bow tie share one shape and differ only in size. Each wing starts at the
            // knot and widens outward; for the ribbon it ends 13 from the middle and is 15.6 high.
            const float size = look.neckwear == Neckwear::Ribbon ? 13.0f : 9.0f;
            canvas_.fillTriangle(x(90), y(112), x(90 - size), y(112 - size * 0.6f), x(90 - size),
                                 y(112 + size * 0.6f), look.neckwearColour);
            canvas_.fillTriangle(x(90), y(112), x(90 + size), y(112 - size * 0.6f), x(90 + size),
                                 y(112 + size * 0.6f), look.neckwearColour);
            canvas_.fillEllipse(x(90), y(112), s(3.5f), s(3.5f), darker(look.neckwearColour));
            break;
        }
        case Neckwear::Tie:
            canvas_.fillTriangle(x(85), y(112), x(95), y(112), x(90), y(160), look.neckwearColour);
            canvas_.fillEllipse(x(90), y(110), s(5), s(4), look.neckwearColour);
            break;
        case Neckwear::None:
            break;
    }
    // Arms: as the look holds them, or one holding a microphone.
    for (const float side : {-1.0f, 1.0f}) {
        const Point shoulder = {90 + side * 24, 114};
        Point hand = handOf(look.arms, side);
        const bool holdsMicrophone = look.microphone && side > 0;
        // The elbow is the midpoint of shoulder and hand, pushed 3 outward so that the arm looks
        // slightly bent. For a right arm hanging down, (114, 114) and (126, 190) give (123, 152).
        // The arm with the microphone needs a sharp bend, so its elbow is set by hand.
        const Point elbow = holdsMicrophone ? Point{134, 158}
                                            : Point{(shoulder.x + hand.x) / 2 + side * 3,
                                                    (shoulder.y + hand.y) / 2};
        if (holdsMicrophone) {
            hand = {114, 112};
        }
        // The upper arm keeps the colour of the top even with short sleeves, and so forms the
        // sleeve; only the forearm changes to skin.
        canvas_.fillCapsule(x(shoulder.x), y(shoulder.y), x(elbow.x), y(elbow.y), s(9), look.top);
        canvas_.fillCapsule(x(elbow.x), y(elbow.y), x(hand.x), y(hand.y), s(8),
                            look.shortSleeves ? kSkin : look.top);
        canvas_.fillEllipse(x(hand.x), y(hand.y), s(9), s(9), kSkin);
        if (holdsMicrophone) {
            canvas_.fillCapsule(x(hand.x), y(hand.y), x(108), y(94), s(3.5f), kInk);
            canvas_.fillEllipse(x(106), y(90), s(7), s(7), {150, 150, 160, 255});
        }
    }
    // Head, hair in front, face and what is worn on the head.
    canvas_.fillEllipse(x(90), y(66), s(36), s(38), kSkin);
    switch (look.hair) {
        // Hair at the sides only, leaving the crown bare.
        case Hair::Balding:
            canvas_.fillEllipse(x(56), y(68), s(9), s(15), look.hairColour);
            canvas_.fillEllipse(x(124), y(68), s(9), s(15), look.hairColour);
            break;
        case Hair::Slicked:
            canvas_.fillEllipse(x(90), y(40), s(38), s(17), look.hairColour);
            canvas_.fillEllipse(x(57), y(56), s(6), s(12), look.hairColour);
            canvas_.fillEllipse(x(123), y(56), s(6), s(12), look.hairColour);
            break;
        case Hair::Short:
            canvas_.fillEllipse(x(90), y(42), s(38), s(20), look.hairColour);
            canvas_.fillEllipse(x(57), y(58), s(8), s(16), look.hairColour);
            canvas_.fillEllipse(x(123), y(58), s(8), s(16), look.hairColour);
            break;
        case Hair::Bob:
            canvas_.fillEllipse(x(90), y(44), s(39), s(22), look.hairColour);
            canvas_.fillEllipse(x(56), y(74), s(10), s(28), look.hairColour);
            canvas_.fillEllipse(x(124), y(74), s(10), s(28), look.hairColour);
            break;
        case Hair::Cap:
            // The hair under the cap has a fixed brown, because hairColour is used for the cap
            // itself. The peak reaches x 148, so the cap points to the right.
            canvas_.fillEllipse(x(57), y(60), s(7), s(12), {90, 60, 40, 255});
            canvas_.fillEllipse(x(123), y(60), s(7), s(12), {90, 60, 40, 255});
            canvas_.fillEllipse(x(90), y(40), s(38), s(20), look.hairColour);
            canvas_.fillRoundedRect(x(52), y(42), s(96), s(9), s(4), darker(look.hairColour));
            break;
        // Long hair, twin tails and pony tail share this fringe; what tells them apart was painted
        // behind the body.
        default:
            canvas_.fillEllipse(x(90), y(44), s(38), s(20), look.hairColour);
            break;
    }
    // The face must follow the front hair and precede the beard and glasses, which partly cover
    // it.
    drawFace(expression);
    if (look.beard) {
        // Reaches from y 97 to 123, so the mouth of the neutral face, which ends at 93, stays
        // visible.
        canvas_.fillEllipse(x(90), y(110), s(22), s(13), look.hairColour);
    }
    if (look.glasses) {
        // The eye positions 76 and 104 are the ones drawFace uses; the two have to change
        // together. The rims are 10 wide on each side, so the bridge fills the space from 86 to
        // 94.
        for (const float eye : {76.0f, 104.0f}) {
            canvas_.strokeEllipse(x(eye), y(72), s(10), s(9), s(2), kInk);
        }
        canvas_.fillCapsule(x(86), y(72), x(94), y(72), s(1), kInk);
    }
    if (look.sunglasses) {
        for (const float eye : {76.0f, 104.0f}) {
            // Solid lenses from y 65 to 79 hide the neutral eyes completely, so the expression
            // then shows mainly in the mouth and in any brows.
            canvas_.fillRoundedRect(x(eye - 12), y(65), s(24), s(14), s(5), kInk);
        }
        canvas_.fillCapsule(x(86), y(70), x(94), y(70), s(1.5f), kInk);
    }
    if (look.headband) {
        canvas_.fillRoundedRect(x(54), y(42), s(72), s(9), s(4), {230, 40, 50, 255});
        canvas_.fillEllipse(x(128), y(46), s(7), s(5), {230, 40, 50, 255});
    }
    if (look.stageTrim) {
        // Two overlapping triangles, one pointing up and one down, form a star at the side of the
        // hair.
        canvas_.fillTriangle(x(112), y(26), x(104), y(44), x(122), y(40), kGold);
        canvas_.fillTriangle(x(112), y(48), x(104), y(30), x(122), y(34), kGold);
    }
}

// Paints eyes and mouth on a head that is already there. Curved lines are made by painting an
// ellipse and covering part of it with skin colour, so this works only over plain skin, and the
// covering shape must come second.
void FigurePainter::drawFace(int expression) {
    constexpr engine::Color4B lips = {220, 80, 100, 255};
    constexpr engine::Color4B mouth = {170, 50, 70, 255};
    switch (expression) {
        case 1:  // smiling: closed, curved eyes and an open smile
            for (const float eye : {76.0f, 104.0f}) {
                canvas_.fillEllipse(x(eye), y(74), s(6), s(5), kInk);
                // The eye spans y 69 to 79 and the skin covers it from 72 down, which leaves an
                // arch about 3 thick.
                canvas_.fillEllipse(x(eye), y(77), s(6), s(5), kSkin);
                canvas_.fillEllipse(x(eye - 8), y(84), s(6), s(3), {255, 150, 160, 160});
            }
            canvas_.fillEllipse(x(90), y(88), s(10), s(7), mouth);
            // Covers the upper part of the mouth down to y 89 and is wider than it, so the lower
            // part remains as a smile.
            canvas_.fillEllipse(x(90), y(84), s(12), s(5), kSkin);
            break;
        case 2:  // surprised: wide eyes, raised brows, a round mouth
            for (const float eye : {76.0f, 104.0f}) {
                canvas_.fillEllipse(x(eye), y(72), s(6), s(8), kWhite);
                canvas_.strokeEllipse(x(eye), y(72), s(6), s(8), s(1), kInk);
                canvas_.fillEllipse(x(eye), y(72), s(3.5f), s(5), kInk);
                canvas_.fillCapsule(x(eye - 6), y(56), x(eye + 6), y(55), s(1.5f), kInk);
            }
            canvas_.fillEllipse(x(90), y(92), s(5), s(6), mouth);
            break;
        case 3:  // sad: brows raised inside, a downturned mouth and a tear
            // The inner ends of the brows, at y 57, are higher than the outer ones at 62, as y
            // grows downward.
            canvas_.fillCapsule(x(68), y(62), x(82), y(57), s(1.5f), kInk);
            canvas_.fillCapsule(x(98), y(57), x(112), y(62), s(1.5f), kInk);
            for (const float eye : {76.0f, 104.0f}) {
                canvas_.fillEllipse(x(eye), y(74), s(3.5f), s(5), kInk);
            }
            canvas_.fillEllipse(x(90), y(94), s(8), s(5), lips);
            // The reverse of the smile: the skin covers the lower part from y 93, leaving an arch
            // whose ends point down.
            canvas_.fillEllipse(x(90), y(98), s(10), s(5), kSkin);
            canvas_.fillEllipse(x(72), y(86), s(2.5f), s(4), {120, 180, 255, 255});
            break;
        // The neutral face, also used for an expression number without a case of its own.
        default:
            for (const float eye : {76.0f, 104.0f}) {
                canvas_.fillEllipse(x(eye), y(72), s(4), s(6), kInk);
            }
            canvas_.fillEllipse(x(90), y(90), s(7), s(3), lips);
            break;
    }
}

}  // namespace assetgen
