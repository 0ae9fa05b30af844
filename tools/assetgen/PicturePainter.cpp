/*
 * Turns one picture description into a texture. PicturePainter::paint creates the texture, wraps
 * it in a Canvas and hands it to a Painter, whose switch on the look picks the routine that draws
 * it; the file name goes on last, when asked for. The routines share one canvas and paint in
 * layers, so a later call covers an earlier one and the order of calls is part of the design.
 * Colours come from the family of the name and from a hash of it, so a picture looks the same on
 * each run. Figures, stages, jackets and illustrations are handed to painters of their own on the
 * same canvas.
 */
#include "tools/assetgen/PicturePainter.h"

#include <algorithm>
#include <cstdint>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ColourFamily.h"
#include "tools/assetgen/FigurePainter.h"
#include "tools/assetgen/JacketPainter.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/StagePainter.h"
#include "tools/assetgen/TextPainter.h"
#include "tools/assetgen/TutorialIllustration.h"

namespace assetgen {

namespace {

constexpr engine::Color4B kWhite = {255, 255, 255, 255};
constexpr engine::Color4B kShadow = {0, 0, 0, 80};

// Replaces the alpha instead of scaling it, so an alpha the colour already had is dropped.
engine::Color4B withAlpha(engine::Color4B colour, std::uint8_t alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

// Mixes each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b. The
// difference is taken as an int, so falling channels work too: 200 to 100 at 0.25 gives 175. Keep
// t within 0 to 1, since a result outside 0 to 255 does not fit the cast.
engine::Color4B blend(engine::Color4B a, engine::Color4B b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(from + (to - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// A stable number from the name, so that neighbouring pictures get different accents.
std::uint32_t nameHash(const std::string& name) {
    // The 32-bit FNV-1a hash: exclusive-or first, then multiply, with the unsigned product
    // wrapping. The cast to an unsigned byte gives Japanese or other non-ASCII names the same hash
    // whether char is signed or not. Changing this moves the accents and circles of existing
    // pictures.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

// Lives for a single picture. It keeps references to the description and the canvas, so both must
// outlast it.
class Painter {
  public:
    Painter(const Picture& picture, Canvas& canvas)
        : picture_(picture),
          canvas_(canvas),
          family_(colourFamilyOf(picture.name)),
          label_(picture.label),
          w_(static_cast<float>(picture.width)),
          h_(static_cast<float>(picture.height)) {}

    // There is no default case: a look added to the enum without a case here leaves the canvas as
    // it was, apart from the file name.
    void paint() {
        switch (picture_.look) {
            case Look::Background:
                backdrop();
                break;
            case Look::TutorialPage:
                tutorialPage();
                break;
            case Look::Title:
                title();
                break;
            case Look::Header:
                header();
                break;
            case Look::LabelHeader:
                labelHeader();
                break;
            case Look::Plate:
                plate();
                break;
            case Look::Card:
                card();
                break;
            case Look::Button:
                button(false);
                break;
            case Look::DisabledButton:
                button(true);
                break;
            case Look::Icon:
                icon();
                break;
            case Look::LockedIcon:
                lockedIcon();
                break;
            case Look::Badge:
                badge();
                break;
            case Look::Text:
                text();
                break;
            case Look::Overlay:
                overlay();
                break;
            case Look::Wall:
                wall();
                break;
            case Look::Door:
                door();
                break;
            case Look::Glow:
                glow();
                break;
            case Look::BalloonLeft:
                balloonEnd(true);
                break;
            case Look::BalloonCentre:
                balloonCentre();
                break;
            case Look::BalloonRight:
                balloonEnd(false);
                break;
            case Look::BalloonTail:
                balloonTail();
                break;
            case Look::Transparent:
                break;
            case Look::Black:
                canvas_.texture().clear({0, 0, 0, 255});
                break;
            case Look::IdolFigure:
                // Idols are drawn on a grid of their own, and this factor brings the grid's height
                // to that of the sheet's frame. The fan looks below use scale 1 instead.
                figureAt(0, 0, IDOL_FRAME_HEIGHT / FigurePainter::IDOL_GRID_HEIGHT)
                    .drawIdol(picture_.kind, picture_.variant);
                break;
            case Look::FanFigure:
                figure().drawFan(picture_.kind, picture_.variant);
                break;
            case Look::FanHead:
                figure().drawFanHead(picture_.kind, picture_.variant);
                break;
            case Look::HappiOverlay:
                figure().drawHappi(picture_.kind, picture_.variant);
                break;
            case Look::LightOverlay:
                figure().drawLight(picture_.kind, picture_.variant);
                break;
            case Look::UchiwaOverlay:
                figure().drawUchiwa(picture_.kind, picture_.variant);
                break;
            case Look::Digit:
                digit();
                break;
            case Look::Portrait:
                portrait();
                break;
            case Look::StoryFigure:
                storyFigure();
                break;
            case Look::Scenery:
                scenery();
                break;
            case Look::LiveOutcome:
                // The clamp comes before the cast so that a kind outside the enum's three values
                // still gives a valid outcome: 7 becomes 2.
                StagePainter(canvas_).liveOutcome(
                    static_cast<LiveOutcome>(std::clamp(picture_.kind, 0, 2)), picture_.variant);
                break;
            case Look::LiveVenue:
                StagePainter(canvas_).venue(picture_.kind, label_);
                break;
            case Look::ClosedStage:
                StagePainter(canvas_).closedStage();
                break;
            case Look::Monitor:
                StagePainter(canvas_).monitor(picture_.variant);
                break;
            case Look::PartyBalloons:
                StagePainter(canvas_).partyBalloons(picture_.variant);
                break;
            case Look::Jacket:
                paintJacket(canvas_, picture_.kind);
                break;
            case Look::JacketTitle:
                paintJacketTitle(canvas_, picture_.kind, label_);
                break;
            case Look::Ripple:
                ripple();
                break;
            case Look::IdolIcon:
                icon();
                idolFace();
                break;
        }
        // After the switch, so that the plate lies above the drawing; a transparent picture gets
        // it too.
        if (picture_.withFileName) {
            writeFileName();
        }
    }

  private:
    FigurePainter figure() { return figureAt(0, 0, 1); }

    // Ties the figure's developer marks to the file name, so one flag turns both on or off. Draw
    // figures through here rather than building a FigurePainter directly, unless the marks are
    // unwanted.
    FigurePainter figureAt(float left, float top, float scale) {
        FigurePainter painter(canvas_, left, top, scale);
        painter.showDeveloperMarks(picture_.withFileName);
        return painter;
    }

    // The remainder keeps the hue within 0 to 359. As it depends on the name alone, icon() and
    // idolFace() get the same accent for one picture.
    engine::Color4B accent() const {
        return colourFromHue(static_cast<float>(nameHash(picture_.name) % 360), 0.45f, 0.95f);
    }

    // The common starting point of the text styles; callers change their own copy. The 44 is an
    // upper limit, which the larger texts raise and the smaller ones lower.
    TextPainter::Style labelStyle(engine::Color4B colour, int outline = 0) const {
        TextPainter::Style style;
        style.colour = colour;
        style.outline = outline;
        style.outlineColour = family_.ink;
        style.maxPixelSize = 44;
        return style;
    }

    void writeLabel(float x, float y, float width, float height, engine::Color4B colour,
                    int outline = 0) {
        TextPainter::drawCentred(canvas_, label_, x, y, width, height, labelStyle(colour, outline));
    }

    // Shared by writeScreenTag() and writeFileName(), so that the plate moves down under the same
    // condition that allows the tag. It tests the flag and the size, not the look.
    bool hasScreenTag() const { return picture_.withFileName && w_ >= 160 && h_ >= 120; }

    // The screen's name in Japanese, small in the top left corner of larger pictures.
    void writeScreenTag() {
        if (!hasScreenTag()) {
            return;
        }
        canvas_.fillRoundedRect(10, 10, 150, 30, 12, withAlpha(family_.dark, 220));
        TextPainter::Style style = labelStyle(kWhite);
        style.maxPixelSize = 18;
        TextPainter::drawCentred(canvas_, family_.screen, 14, 10, 142, 30, style);
    }

    // The developers' aid: the file name on a small plate, under the screen's name on large
    // pictures and in the top left corner of small ones.
    void writeFileName() {
        const std::string name = shortNameOf(picture_.name);
        // A sixth of the height, held between 9 and 16, or 22 from a width of 400: a height of 72
        // gives 12, while a 640 by 960 picture would give 160 and is held at 22.
        const int size = std::clamp(static_cast<int>(h_ / 6), 9, w_ >= 400 ? 22 : 16);
        const float plateHeight = std::min(static_cast<float>(size) + 8, h_);
        const float plateWidth = std::min(
            w_,
            static_cast<float>(TextPainter::measure(name, size, TextPainter::Weight::Bold)) + 12);
        // A twentieth of the width up to 10 points, so small sprites do not lose their room to the
        // margin: width 100 gives 5, and from 200 on it stays 10.
        const float inset = std::min(10.0f, w_ * 0.05f);
        // The tag ends at row 40, so 48 leaves a gap of 8. Without a tag the plate is pushed up
        // when it would run over the bottom edge: a 100 by 20 picture has an inset of 5 and a
        // plate 17 high, which therefore starts at 3.
        const float plateY = hasScreenTag() ? 48.0f : std::min(inset, h_ - plateHeight);
        canvas_.fillRoundedRect(inset, plateY, std::min(plateWidth, w_ - inset), plateHeight, 6,
                                withAlpha(kWhite, 200));
        TextPainter::Style style = labelStyle(family_.ink);
        style.maxPixelSize = size;
        style.minPixelSize = std::min(9, size);
        style.underscoresBreak = false;
        TextPainter::drawCentred(canvas_, name, inset + 2, plateY,
                                 std::min(plateWidth, w_ - inset) - 4, plateHeight, style);
    }

    // The words are fixed here and label_ is not used. Heights follow the picture while the side
    // margins are constant, so the picture must be wider than 160 for the lower line to have any
    // room.
    void title() {
        backdrop();
        TextPainter::Style name = labelStyle(family_.dark, 4);
        name.maxPixelSize = 140;
        TextPainter::drawCentred(canvas_, "ぽめるね", 40, h_ * 0.25f, w_ - 80, h_ * 0.2f, name);
        TextPainter::Style call = labelStyle(family_.ink);
        call.maxPixelSize = 40;
        TextPainter::drawCentred(canvas_, "タップしてスタート", 80, h_ * 0.72f, w_ - 160, 60, call);
    }

    // A help page with rounded corners: a title band, the illustration of what the page is
    // about (`kind` is the tutorial type), then the explanation on a pale panel. The label holds
    // the title on its first line and the explanation after it.
    void tutorialPage() {
        constexpr float kCorner = 36;
        backdrop();
        // The cut works on what is already drawn, so it has to follow the backdrop to round its
        // corners. The stroke after it sits 4 points further in with a radius 4 smaller, which
        // keeps both curves parallel.
        canvas_.clipToRoundedRect(0, 0, w_, h_, kCorner);
        canvas_.strokeRoundedRect(4, 4, w_ - 8, h_ - 8, kCorner - 4, 6,
                                  withAlpha(family_.dark, 220));
        // Only the first line break divides the label: "A\nB\nC" gives the heading "A" and the
        // body "B\nC". Without a break, find returns npos, substr takes the whole label as the
        // heading and the body stays empty.
        const std::size_t cut = label_.find('\n');
        const std::string heading = label_.substr(0, cut);
        const std::string body = cut == std::string::npos ? "" : label_.substr(cut + 1);
        canvas_.fillRoundedRectGradient(24, 24, w_ - 48, 80, 22, family_.dark,
                                        blend(family_.dark, family_.ink, 0.45f));
        TextPainter::Style title = labelStyle(kWhite, 3);
        title.maxPixelSize = 44;
        TextPainter::drawCentred(canvas_, heading, 40, 28, w_ - 80, 72, title);
        const float top = 120;
        canvas_.fillRoundedRect(24, top, w_ - 48, h_ - top - 24, 24, withAlpha(kWhite, 235));
        canvas_.strokeRoundedRect(24, top, w_ - 48, h_ - top - 24, 24, 3,
                                  withAlpha(family_.dark, 200));
        // The illustration keeps a ratio of 472 to 220 whatever the page's width: a page 640 wide
        // gives 510 by about 238, with 65 free on either side.
        const float pictureWidth = w_ - 130;
        const float pictureHeight = pictureWidth * 220.0f / 472.0f;
        paintTutorialIllustration(canvas_, picture_.kind, (w_ - pictureWidth) * 0.5f, top + 14,
                                  pictureWidth, pictureHeight);
        TextPainter::Style text = labelStyle(family_.ink);
        text.maxPixelSize = 28;
        text.minPixelSize = 18;
        // The text starts below the illustration, so a wider page pushes it down: at width 640 it
        // begins near row 386. It ends 34 above the page's bottom, 10 inside the panel, so the
        // page must be tall enough to leave rows between the two.
        const float textTop = top + 14 + pictureHeight + 14;
        TextPainter::drawParagraph(canvas_, body, 46, textTop, w_ - 92, h_ - textTop - 34, text);
    }

    // Readable on light and dark screens alike: a white ring around a pink one.
    void ripple() {
        const float radius = std::min(w_, h_) * 0.5f - 5;
        canvas_.fillEllipse(w_ * 0.5f, h_ * 0.5f, radius, radius, withAlpha(kWhite, 50));
        canvas_.strokeEllipse(w_ * 0.5f, h_ * 0.5f, radius, radius, 7, withAlpha(kWhite, 235));
        canvas_.strokeEllipse(w_ * 0.5f, h_ * 0.5f, radius - 4, radius - 4, 3, {238, 33, 138, 200});
    }

    // A story background: the backdrop's ground without its frame.
    void scenery() {
        ground();
        writeScreenTag();
    }

    // A gradient with soft circles placed by the name.
    void ground() {
        canvas_.verticalGradient(family_.light, blend(family_.light, family_.dark, 0.55f));
        const std::uint32_t hash = nameHash(picture_.name);
        // Each circle reads other bits of the hash, and the remainder is a percentage of the width
        // or height: 25 on a width of 640 gives x 160. The shifts reach 15 and 24 here; they must
        // stay below 32, so at most five circles can be placed this way. Both radii use the width,
        // which keeps the circles round.
        for (int i = 0; i < 4; ++i) {
            const float cx = static_cast<float>((hash >> (i * 5)) % 100) / 100.0f * w_;
            const float cy = static_cast<float>((hash >> (i * 7 + 3)) % 100) / 100.0f * h_;
            canvas_.fillEllipse(cx, cy, w_ * 0.3f, w_ * 0.3f, withAlpha(kWhite, 50));
        }
    }

    // The ground of backgrounds and portraits: the ground, a frame and the tag.
    void backdrop() {
        ground();
        canvas_.strokeRoundedRect(8, 8, w_ - 16, h_ - 16, 24, 6, withAlpha(family_.dark, 200));
        writeScreenTag();
    }

    // The pale strip is a gloss laid on the bar before the caption, so that it does not veil the
    // letters. The side margins grow with the height: a bar 400 by 50 writes from 15 to 385. Bars
    // up to 40 high get no outline, which would clog small letters.
    void header() {
        canvas_.fillRoundedRectGradient(0, 0, w_, h_, std::min(h_ * 0.2f, 16.0f), family_.dark,
                                        blend(family_.dark, family_.ink, 0.5f));
        canvas_.fillRoundedRect(0, h_ * 0.1f, w_, h_ * 0.12f, 0, withAlpha(kWhite, 60));
        writeLabel(h_ * 0.3f, h_ * 0.15f, w_ - h_ * 0.6f, h_ * 0.7f, kWhite, h_ > 40 ? 2 : 0);
    }

    // The same bar as header() without the caption: a label in the description is not drawn.
    // Change both together to keep them alike.
    void labelHeader() {
        canvas_.fillRoundedRectGradient(0, 0, w_, h_, std::min(h_ * 0.2f, 16.0f), family_.dark,
                                        blend(family_.dark, family_.ink, 0.5f));
        canvas_.fillRoundedRect(0, h_ * 0.1f, w_, h_ * 0.12f, 0, withAlpha(kWhite, 60));
    }

    void plate() {
        // A quarter of the shorter side, so 200 by 80 gives 20; the limit of 36 takes over once
        // that side passes 144.
        const float radius = std::min(std::min(w_, h_) * 0.25f, 36.0f);
        canvas_.fillRoundedRectGradient(1, 1, w_ - 2, h_ - 2, radius, kWhite,
                                        blend(family_.light, family_.dark, 0.25f));
        // The border grows with the height, from 2 points up to height 80 to 6 points from height
        // 240; a height of 160 gives 4.
        canvas_.strokeRoundedRect(2, 2, w_ - 4, h_ - 4, radius, std::clamp(h_ / 40, 2.0f, 6.0f),
                                  family_.dark);
        // A plate that names the value the screen writes at its right names it on the left.
        if (!label_.empty()) {
            TextPainter::Style style = labelStyle(family_.ink);
            style.maxPixelSize = static_cast<int>(std::min(40.0f, h_ * 0.5f));
            TextPainter::drawCentred(canvas_, label_, w_ * 0.05f, 0, w_ * 0.45f, h_, style);
        }
        writeScreenTag();
    }

    // Has the face and border of plate(), but centres the label across the whole width, since no
    // value is written beside it.
    void card() {
        const float radius = std::min(std::min(w_, h_) * 0.25f, 36.0f);
        canvas_.fillRoundedRectGradient(1, 1, w_ - 2, h_ - 2, radius, kWhite,
                                        blend(family_.light, family_.dark, 0.25f));
        canvas_.strokeRoundedRect(2, 2, w_ - 4, h_ - 4, radius, std::clamp(h_ / 40, 2.0f, 6.0f),
                                  family_.dark);
        writeLabel(w_ * 0.08f, h_ * 0.2f, w_ * 0.84f, h_ * 0.6f, family_.ink);
        writeScreenTag();
    }

    // Layers from back to front: the dark base, the body, the gloss, the outline and the label.
    // Being disabled only turns the body grey; the base, outline and label keep their colours.
    void button(bool disabled) {
        const engine::Color4B body = disabled ? engine::Color4B{150, 150, 150, 255} : family_.dark;
        const float radius = std::min(w_, h_) * 0.3f;
        // How far the base shows below the body: 6 at height 100. The two have the same height, 91
        // there, but the base starts at row 7 and the body at row 1.
        const float depth = std::max(3.0f, h_ * 0.06f);
        canvas_.fillRoundedRect(2, depth + 1, w_ - 4, h_ - depth - 3, radius,
                                withAlpha(family_.ink, 200));
        canvas_.fillRoundedRectGradient(2, 1, w_ - 4, h_ - depth - 3, radius,
                                        blend(body, kWhite, 0.35f), body);
        canvas_.fillRoundedRect(w_ * 0.1f, 4, w_ * 0.8f, (h_ - depth) * 0.35f, radius * 0.8f,
                                withAlpha(kWhite, 70));
        canvas_.strokeRoundedRect(2, 1, w_ - 4, h_ - depth - 3, radius, 2,
                                  withAlpha(family_.ink, 220));
        // The box leaves out the depth, so the label is centred on the body and not on the whole
        // picture: at height 100 it spans rows 8 to 86, with its middle at 47 against the body's
        // 46.5.
        writeLabel(w_ * 0.08f, h_ * 0.08f, w_ * 0.84f, h_ - depth - h_ * 0.16f, kWhite, 2);
    }

    void icon() {
        const float radius = std::min(w_, h_) * 0.18f;
        canvas_.fillRoundedRectGradient(2, 2, w_ - 4, h_ - 4, radius, kWhite, family_.light);
        canvas_.strokeRoundedRect(3, 3, w_ - 6, h_ - 6, radius, 4, family_.dark);
        // In a square icon of 100 the emblem spans rows 10 to 66 and the name's box rows 62 to 96,
        // so the name is drawn after the emblem. idolFace() repeats the factor 0.28 and the centre
        // at 0.38 of the height; keep them equal, or the face no longer covers the emblem.
        const float emblem = std::min(w_, h_) * 0.28f;
        canvas_.fillEllipse(w_ * 0.5f, h_ * 0.38f, emblem, emblem, accent());
        canvas_.strokeEllipse(w_ * 0.5f, h_ * 0.38f, emblem, emblem, 3, family_.dark);
        // One size for the names of a row of icons: a short name is not drawn larger than its
        // neighbours' longer ones.
        TextPainter::Style style = labelStyle(family_.ink);
        style.maxPixelSize = static_cast<int>(h_ * 0.2f);
        TextPainter::drawCentred(canvas_, label_, 8, h_ * 0.62f, w_ - 16, h_ * 0.34f, style);
    }

    // The idol's head and shoulders in her stage costume, cut to the icon's round window.
    void idolFace() {
        const float radius = std::min(w_, h_) * 0.28f;
        const int size = static_cast<int>(2 * radius);
        // The face is drawn on a small texture of its own so that it can be cut round without
        // cutting the icon. For a tiny icon the size truncates to 0, no texture is made and the
        // plain emblem stays.
        const engine::RefPtr<engine::Texture> window = engine::Texture::create(size, size);
        if (!window) {
            return;
        }
        Canvas face(window);
        face.verticalGradient(blend(accent(), kWhite, 0.4f), accent());
        // The head (grid centre 90, 66, radius 38) fills the window's upper part.
        const float scale = radius * 0.6f / 38.0f;
        // The offsets move the head's grid centre to the middle of the window at 0.95 of its
        // radius. For an icon of 100 the radius is 28 and the scale about 0.44, which puts the
        // figure's origin near -12, -3 and the head on rows 10 to 43 of 56.
        FigurePainter(face, radius - 90 * scale, radius * 0.95f - 66 * scale, scale)
            .drawStageIdol(picture_.kind, Arms::Down, 1);
        // The cut must come after the figure and before the copy, or the square corners of the
        // window would be laid over the icon.
        face.clipToRoundedRect(0, 0, 2 * radius, 2 * radius, radius);
        const float left = w_ * 0.5f - radius;
        const float top = h_ * 0.38f - radius;
        // The copy needs whole pixels, so its place is truncated; the ring drawn after it at the
        // exact centre covers the rim.
        canvas_.drawTexture(*window, static_cast<int>(left), static_cast<int>(top));
        canvas_.strokeEllipse(w_ * 0.5f, h_ * 0.38f, radius, radius, 3, family_.dark);
    }

    // Uses fixed greys in place of the family's colours and the accent, so locked icons look alike
    // whatever their names are. The question mark takes the upper part and the label the lower.
    void lockedIcon() {
        const float radius = std::min(w_, h_) * 0.18f;
        canvas_.fillRoundedRect(2, 2, w_ - 4, h_ - 4, radius, {120, 120, 128, 255});
        canvas_.strokeRoundedRect(3, 3, w_ - 6, h_ - 6, radius, 3, {70, 70, 76, 255});
        TextPainter::Style mark = labelStyle({220, 220, 226, 255});
        mark.maxPixelSize = static_cast<int>(std::min(w_, h_) * 0.5f);
        TextPainter::drawCentred(canvas_, "?", 0, 0, w_, h_ * 0.62f, mark);
        writeLabel(8, h_ * 0.6f, w_ - 16, h_ * 0.36f, {235, 235, 240, 255});
    }

    void badge() {
        // The shadow is the disc itself moved down by 2, so it has to be drawn first. Its lowest
        // point is 0.96 of the height plus 2, which fits from a height of 50 on; in lower badges
        // the edge cuts it.
        canvas_.fillEllipse(w_ * 0.5f, h_ * 0.5f + 2, w_ * 0.48f, h_ * 0.46f, kShadow);
        canvas_.fillEllipse(w_ * 0.5f, h_ * 0.5f, w_ * 0.48f, h_ * 0.46f, family_.dark);
        canvas_.strokeEllipse(w_ * 0.5f, h_ * 0.5f, w_ * 0.42f, h_ * 0.4f, 2,
                              withAlpha(kWhite, 200));
        writeLabel(w_ * 0.15f, h_ * 0.2f, w_ * 0.7f, h_ * 0.6f, kWhite);
    }

    void text() {
        // The outline is a twenty-fourth of the height but at least 2: a lyric frame 80 high gets
        // 3. It is white instead of the ink colour labelStyle() sets, because the letters
        // themselves are dark.
        TextPainter::Style style = labelStyle(family_.dark, std::max(2, static_cast<int>(h_ / 24)));
        style.outlineColour = kWhite;
        style.maxPixelSize = static_cast<int>(h_ * 0.7f);
        TextPainter::drawCentred(canvas_, label_, 4, 4, w_ - 8, h_ - 8, style);
    }

    void overlay() {
        canvas_.strokeRoundedRect(4, 4, w_ - 8, h_ - 8, 16, 4, withAlpha(family_.dark, 160));
        const std::uint32_t hash = nameHash(picture_.name);
        // Five ovals stand at 10, 30, 50, 70 and 90 percent of the width. Steps of 70 spread their
        // hues, which can reach 639, so colourFromHue has to accept values above 360.
        for (int i = 0; i < 5; ++i) {
            const float cx = w_ * (0.1f + 0.2f * static_cast<float>(i));
            const float radius = std::min(w_, h_) * 0.05f;
            canvas_.fillEllipse(cx, h_ * 0.2f, radius, radius * 1.2f,
                                colourFromHue(static_cast<float>((hash >> i) % 360 + i * 70)));
        }
        // An overlay without words ends here with its frame and ovals, and gets no empty plate.
        if (label_.empty()) {
            return;
        }
        // At the top, clear of what the screens lay over the lower part.
        const float plateHeight = std::min(60.0f, h_ * 0.12f);
        canvas_.fillRoundedRect(w_ * 0.2f, h_ * 0.04f, w_ * 0.6f, plateHeight, 14,
                                withAlpha(kWhite, 200));
        writeLabel(w_ * 0.22f, h_ * 0.04f, w_ * 0.56f, plateHeight, family_.ink);
    }

    // The doorway lies around x 270 to 370, its sill at the door point 110 above the floor.
    void wall() {
        canvas_.fillRoundedRectGradient(0, 0, w_, h_, 0, family_.light,
                                        blend(family_.light, family_.dark, 0.4f));
        canvas_.fillRoundedRect(0, h_ - 14, w_, 14, 0, family_.dark);
        // The opening is 2 points larger than the leaf in door() at the left, right and top, which
        // leaves a dark gap around the closed door. These are fixed coordinates and do not follow
        // the picture's width, so change both methods together.
        canvas_.fillRoundedRect(268, 18, 104, h_ - 18, 6, {40, 30, 30, 255});
        writeLabel(20, 60, 230, 60, family_.ink);
    }

    // Drawn in the wall's coordinates, so the door fits the opening when both pictures are laid at
    // the same place. The picture has to be at least 370 wide to hold the leaf; the area around it
    // is left unpainted.
    void door() {
        canvas_.fillRoundedRectGradient(270, 20, 100, h_ - 20, 4, {176, 112, 64, 255},
                                        {120, 70, 36, 255});
        canvas_.strokeRoundedRect(270, 20, 100, h_ - 20, 4, 3, {70, 40, 20, 255});
        canvas_.fillEllipse(352, 110, 6, 6, {236, 196, 60, 255});
        writeLabel(274, 40, 92, 40, kWhite, 1);
    }

    void glow() {
        const engine::Color4B light = blend(accent(), kWhite, 0.5f);
        // From the largest ring inwards, so that each smaller one is laid over the others and the
        // light gathers in the middle. The alpha also rises, from 40 at the rim to about 90 at the
        // innermost ring.
        for (int ring = 6; ring >= 1; --ring) {
            const float t = static_cast<float>(ring) / 6.0f;
            canvas_.fillEllipse(w_ * 0.5f, h_ * 0.5f, w_ * 0.5f * t, h_ * 0.5f * t,
                                withAlpha(light, static_cast<std::uint8_t>(40 + (1 - t) * 60)));
        }
        TextPainter::Style style = labelStyle(family_.ink);
        style.maxPixelSize = 20;
        TextPainter::drawCentred(canvas_, label_, 4, h_ * 0.4f, w_ - 8, h_ * 0.2f, style);
    }

    // The balloon's body is three pictures side by side, the centre stretched along x: every
    // column of the centre is the same, and the ends continue it at their inner edge. The body
    // fills the rows from kBalloonTop to kBalloonBottom; the rows below stay clear for the tail.
    static constexpr float kBalloonTop = 6;
    static constexpr float kBalloonBottom = 54;
    static constexpr float kBalloonBorder = 3;
    // The balloon pictures are laid out for this height. The tail uses it to find the 10 rows
    // below the body, while the centre and the ends place their rows from the top.
    static constexpr float kBalloonFrameHeight = 64;

    // The white is inset at the top and bottom only, on rows 9 to 51. A border at the sides would
    // show as a line at each joint and widen when the picture is stretched.
    void balloonCentre() {
        canvas_.fillRoundedRect(0, kBalloonTop, w_, kBalloonBottom - kBalloonTop, 0, family_.dark);
        canvas_.fillRoundedRect(0, kBalloonTop + kBalloonBorder, w_,
                                kBalloonBottom - kBalloonTop - 2 * kBalloonBorder, 0, kWhite);
    }

    // A rounded end; the rest of its shape lies beyond the inner edge and is cut off by it. The
    // corners end short of that edge, so its last columns are straight like the centre's.
    void balloonEnd(bool left) {
        // With a width of 24 the radius is 20 and the full shape 48 wide: the left end shows its
        // columns 0 to 24, whose curve stops at 20 and leaves 4 straight ones. The right end
        // starts at -24 and shows the other half. The white shape is inset by 3 with a radius 3
        // smaller, so the border keeps its width around the curve. The picture must be wider than
        // 7 for that radius to stay positive.
        const float radius = w_ - 4;
        const float width = 2 * w_;
        const float x = left ? 0 : -w_;
        const float height = kBalloonBottom - kBalloonTop;
        canvas_.fillRoundedRect(x, kBalloonTop, width, height, radius, family_.dark);
        canvas_.fillRoundedRect(x + kBalloonBorder, kBalloonTop + kBalloonBorder,
                                width - 2 * kBalloonBorder, height - 2 * kBalloonBorder,
                                radius - kBalloonBorder, kWhite);
    }

    // The tail's foot reaches up into the body and covers its bottom edge in white, so that
    // body and tail read as one outline; it points down out of the body. Rows count from the
    // top of the picture, whose bottom stands one point above the body's.
    void balloonTail() {
        // In a picture 20 high the tail starts at row 6 and is white alone on rows 6 to 8, where
        // it opens the body's border; dark edges join from row 9. The span from top to bottom is
        // 14 for any height, so the division below is by a fixed amount, but the picture must be
        // at least 14 high for the first row to lie inside it.
        const float cx = w_ * 0.5f;
        const float top = h_ - (kBalloonFrameHeight - kBalloonBottom) - 4;
        const float outlineFrom = h_ - (kBalloonFrameHeight - kBalloonBottom) - 1;
        const float half = w_ * 0.36f;
        for (int row = static_cast<int>(top); row < static_cast<int>(h_); ++row) {
            const float y = static_cast<float>(row);
            const float t = (y - top) / (h_ - top);
            const float reach = half * (1 - t);
            if (y >= outlineFrom) {
                canvas_.fillRoundedRect(cx - reach - kBalloonBorder, y,
                                        2 * (reach + kBalloonBorder), 1, 0, family_.dark);
            }
            // Near the tip the white stops and the dark rows close the outline: at height 20 these
            // are rows 18 and 19.
            if (t < 0.85f) {
                canvas_.fillRoundedRect(cx - reach, y, 2 * reach, 1, 0, kWhite);
            }
        }
    }

    void digit() {
        // The classes match the six that digitSheet() lists. The hue drops by 12 with each, from
        // 28 down to -32, so colourFromHue has to accept values below 0 from class 4 on.
        const int sizeClass = std::clamp(picture_.kind, 1, 6);
        TextPainter::Style style;
        style.colour = colourFromHue(40.0f - static_cast<float>(sizeClass) * 12.0f, 0.85f, 1.0f);
        style.outline = 2;
        style.outlineColour = {90, 30, 20, 255};
        style.maxPixelSize = static_cast<int>(h_ * 0.95f);
        style.minPixelSize = 8;
        TextPainter::drawCentred(canvas_, label_, 0, 0, w_, h_, style);
    }

    void portrait() {
        backdrop();
        // One number carries two ranges: below 100 it is an idol, from 100 on a fan whose kind is
        // the rest, so 103 is fan 3.
        const bool idol = picture_.kind < 100;
        if (idol) {
            const float scale = 2.6f;
            // Half of the width left over goes to either side, which centres the grid. A name
            // containing "rare" selects another pose, 45 instead of 0.
            figureAt((w_ - FigurePainter::IDOL_GRID_WIDTH * scale) * 0.5f, h_ * 0.12f, scale)
                .drawIdol(picture_.kind, picture_.name.find("rare") != std::string::npos ? 45 : 0);
        } else {
            const float scale = 4.4f;
            figureAt((w_ - FAN_FRAME_WIDTH * scale) * 0.5f, h_ * 0.1f, scale)
                .drawFan(picture_.kind - 100, 6);
        }
        // Drawn last, so the caption's plate covers the figure's lower part; it ends 50 points
        // above the bottom edge.
        if (!label_.empty()) {
            canvas_.fillRoundedRect(40, h_ - 130, w_ - 80, 80, 24, withAlpha(kWhite, 220));
            writeLabel(60, h_ - 124, w_ - 120, 68, family_.ink);
        }
    }

    // The idols in their outfit with their face, or another of the cast, as tall as the
    // picture with the soles on its bottom edge and the figure centred across it.
    void storyFigure() {
        // Puts the grid's foot line on the last pixel row, h_ - 1. The height alone sets the
        // scale, so in a narrow picture the left offset turns negative and the sides of the grid
        // are cut off.
        const float scale = (h_ - 1) / FigurePainter::STORY_FEET_Y;
        const int kind = std::clamp(picture_.kind, 0, static_cast<int>(StoryCharacter::Audience));
        // The variant packs two values as outfit times 4 plus face: 6 is outfit 1 with face 2. The
        // outfit is clamped but the face is only the remainder, so the variant must not be
        // negative.
        const int outfit = std::clamp(picture_.variant / 4, 0, 2);
        figureAt((w_ - FigurePainter::IDOL_GRID_WIDTH * scale) * 0.5f, 0, scale)
            .drawStoryCharacter(static_cast<StoryCharacter>(kind), static_cast<Outfit>(outfit),
                                picture_.variant % 4);
    }

    const Picture& picture_;
    Canvas& canvas_;
    // A reference to what colourFamilyOf returns, so that function has to hand out an entry that
    // outlives the painter.
    const ColourFamily& family_;
    const std::string label_;
    // Kept as floats, so that the fractions and divisions of the layout are not truncated to whole
    // numbers.
    const float w_;
    const float h_;
};

}  // namespace

// On failure `error` names the picture and its size; on success it is left untouched. Callers must
// therefore test the returned texture and not the text. Each call works on its own texture and
// canvas and keeps nothing for the next.
engine::RefPtr<engine::Texture> PicturePainter::paint(const Picture& picture, std::string& error) {
    engine::RefPtr<engine::Texture> texture =
        engine::Texture::create(picture.width, picture.height);
    if (!texture) {
        error = picture.name + ": size " + std::to_string(picture.width) + " x " +
                std::to_string(picture.height) + " is empty";
        return {};
    }
    Canvas canvas(texture);
    Painter(picture, canvas).paint();
    return texture;
}

}  // namespace assetgen
