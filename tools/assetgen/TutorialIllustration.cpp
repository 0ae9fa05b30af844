/*
 * Describes each tutorial page's picture as data first and paints it afterwards. sceneOf picks a
 * Scene by tutorial type, with header, footer, corridor and clearPlate adding the parts that
 * several pages share. paintTutorialIllustration then paints that Scene into a texture of its own,
 * 472 by 220, and copies it scaled onto the caller's canvas. Positions in a Scene are in pixels of
 * that box, with the origin at its top left. Pictures are found by name in a table that
 * findPicture builds on its first call and that later calls share.
 */
#include "tools/assetgen/TutorialIllustration.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/assetgen/PictureCatalogue.h"
#include "tools/assetgen/PicturePainter.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/TextPainter.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace assetgen {

namespace {

// Scenes are laid out on a box of this size and drawn scaled to the page's box.
constexpr float kBoxWidth = 472.0f;
constexpr float kBoxHeight = 220.0f;
constexpr engine::Color4B kRing = {255, 90, 40, 255};
constexpr engine::Color4B kWhite = {255, 255, 255, 255};
constexpr engine::Color4B kPink = {238, 33, 138, 255};
constexpr engine::Color4B kOrange = {255, 127, 0, 255};
constexpr engine::Color4B kDark = {27, 27, 27, 255};

// One of the game's pictures, its top left at (x, y) of the box; `shown` is the part of its
// width drawn (a gauge partly full).
struct Layer {
    std::string picture;
    float x;
    float y;
    float scale;
    // A share from 0 to 1, counted from the left edge. Entries that give only four values keep 1
    // and are drawn whole, which also spares drawLayer the extra texture it needs for a partial
    // picture.
    float shown = 1.0f;
};

// Text centred in the rectangle (x, y, w, h). The height also limits the letter size:
// paintTutorialIllustration allows at most 80 % of it, so a taller rectangle can mean larger
// letters, not just more room.
struct Words {
    std::string text;
    float x;
    float y;
    float w;
    float h;
    engine::Color4B colour;
    int outline = 0;
};

struct Box {
    float x;
    float y;
    float w;
    float h;
};

// Layers are painted in the order they were added, later ones over earlier ones. Words come above
// every layer whenever they were added, then the ring, then the tap mark; an unset ring or tap is
// simply left out.
struct Scene {
    std::vector<Layer> layers;
    std::vector<Words> words;
    std::optional<Box> ring;
    std::optional<engine::Vec2> tap;
};

// Every picture and sprite frame the generator draws, by name.
const Picture* findPicture(const std::string& name) {
    // Filled once, by the lambda called on the spot, when the first picture is asked for. The map
    // is const and lives until the program ends, so the pointers handed out stay valid and callers
    // don't own them.
    static const std::unordered_map<std::string, Picture> pictures = [] {
        std::unordered_map<std::string, Picture> byName;
        for (Picture& picture : allPictures()) {
            // The key is copied from the name before the picture is moved, because a pair builds
            // its first member first. emplace keeps the entry already there, so if two pictures
            // share a name the earlier one stays.
            byName.emplace(picture.name, std::move(picture));
        }
        for (SpriteSheet& sheet : spriteSheets()) {
            for (Picture& frame : sheet.frames) {
                // Frames go in after the single pictures, so a frame with the same name as a
                // picture doesn't replace it.
                byName.emplace(frame.name, std::move(frame));
            }
        }
        return byName;
    }();
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

// Blends the left `shown` part of a premultiplied texture in at (x, y).
void drawPart(Canvas& canvas, const engine::Texture& texture, int x, int y, float shown) {
    // The fraction is dropped: a texture 101 wide with shown 0.5 gives 50 columns. A share above 1
    // would read past the right edge; drawLayer calls this only for shares below 1.
    const int columns = static_cast<int>(static_cast<float>(texture.getWidth()) * shown);
    for (int row = 0; row < texture.getHeight(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const engine::Color4B p = texture.getPixel(column, row);
            // Besides saving work, this keeps the division by alpha below from dividing by zero.
            if (p.a == 0) {
                continue;
            }
            // Undoes the premultiplication, since the colour and its alpha are passed on
            // separately. With alpha 128, a stored channel of 64 becomes 64 * 255 / 128 = 127. The
            // limit of 255 keeps a channel larger than its alpha from wrapping round in the 8-bit
            // result.
            const auto straight = [&p](std::uint8_t channel) {
                return static_cast<std::uint8_t>(std::min(255, channel * 255 / p.a));
            };
            canvas.blendPixel(x + column, y + row,
                              {straight(p.r), straight(p.g), straight(p.b), p.a}, 1.0f);
        }
    }
}

// A picture that is unknown or can't be painted is skipped without a message, so a mistyped name
// in a scene shows only as a gap while the other layers are still drawn.
void drawLayer(Canvas& canvas, const Layer& layer) {
    const Picture* const picture = findPicture(layer.picture);
    if (picture == nullptr) {
        return;
    }
    std::string error;
    // The picture is painted anew for every layer that uses it; only its description is kept
    // between calls. The texture is held until this function returns.
    const engine::RefPtr<engine::Texture> texture = PicturePainter::paint(*picture, error);
    if (!texture) {
        return;
    }
    const int x = static_cast<int>(layer.x);
    const int y = static_cast<int>(layer.y);
    if (layer.shown >= 1.0f) {
        canvas.drawTexture(*texture, x, y, layer.scale);
        return;
    }
    // A partial picture is scaled into a texture of its own first, so that the cut falls on a
    // column of the final size. The lower limit of 1 keeps a tiny picture from getting a side of
    // zero: 1 pixel at scale 0.74 would truncate to 0.
    const engine::RefPtr<engine::Texture> scaled = engine::Texture::create(
        std::max(1, static_cast<int>(static_cast<float>(texture->getWidth()) * layer.scale)),
        std::max(1, static_cast<int>(static_cast<float>(texture->getHeight()) * layer.scale)));
    Canvas small(scaled);
    small.drawTexture(*texture, 0, 0, layer.scale);
    drawPart(canvas, *scaled, x, y, layer.shown);
}

void drawTap(Canvas& canvas, engine::Vec2 at) {
    canvas.strokeEllipse(at.x, at.y, 22, 22, 3, {255, 255, 255, 230});
    canvas.strokeEllipse(at.x, at.y, 14, 14, 3, kRing);
    // A pointing hand: the finger on the spot, the fist below and to the right of it.
    constexpr engine::Color4B skin = {255, 222, 196, 255};
    constexpr engine::Color4B edge = {150, 100, 80, 255};
    // Both shapes are filled in the edge colour first, then again in the skin colour two units
    // smaller, which leaves a rim around the hand. Painting finger and fist in turn instead would
    // draw the rim across the place where they join.
    canvas.fillCapsule(at.x + 1, at.y + 1, at.x + 9, at.y + 26, 7, edge);
    canvas.fillEllipse(at.x + 18, at.y + 34, 16, 13, edge);
    canvas.fillCapsule(at.x + 1, at.y + 1, at.x + 9, at.y + 26, 5, skin);
    canvas.fillEllipse(at.x + 18, at.y + 34, 14, 11, skin);
}

// The room's status header across the top, with its values written in.
void header(Scene& scene, float gauge) {
    // Later layers lie on top, so the plate has to come first and the gauge after its frame. The
    // scenes that ring the gauge or the help button repeat these positions in their own numbers,
    // so moving a part here means moving those rings too.
    scene.layers.push_back({"status.png", 0, 0, 0.74f});
    scene.layers.push_back({"status_month.png", 7, 5, 0.74f});
    scene.layers.push_back({"status_exp_gauge_frame.png", 73, 81, 0.74f});
    // The fifth value is the shown share: a gauge of 0.6 draws the left 60 % of the bar.
    scene.layers.push_back({"status_exp_gauge.png", 75, 83, 0.74f, gauge});
    scene.layers.push_back({"status_help_button.png", 414, 23, 0.74f});
    scene.words.push_back({"4", 7, 10, 71, 60, kWhite, 2});
    scene.words.push_back({"土井中高校アイドル部", 150, 8, 160, 22, kWhite});
    scene.words.push_back({"200 ゼニー", 190, 30, 110, 22, kWhite});
    scene.words.push_back({"24 / 40", 190, 52, 110, 22, kWhite});
}

// The footer's four tabs under the banner strip.
void footer(Scene& scene, int tab) {
    scene.layers.push_back({"logo_banner.png", 6, 12, 0.72f});
    constexpr const char* kTabs[] = {"tab_room.png", "tab_live.png", "tab_powerup.png",
                                     "tab_collection.png"};
    // The tabs start at x = 6, 121, 236 and 351.
    for (int i = 0; i < 4; ++i) {
        scene.layers.push_back({kTabs[i], 6.0f + static_cast<float>(i) * 115.0f, 92, 0.9f});
    }
    // The ring and the tap mark follow the chosen tab, counted from 0 to 3 in the order of kTabs;
    // the number isn't checked. Tab 2 starts at 6 + 2 * 115 = 236, so its ring begins at 234 and
    // the tap lands at x = 306.
    const float x = 6.0f + static_cast<float>(tab) * 115.0f;
    scene.ring = Box{x - 2, 90, 119, 119};
    scene.tap = engine::Vec2{x + 70, 150};
}

// The corridor in front of the room's wall, with fans of the given kinds walking in it.
void corridor(Scene& scene, const std::vector<std::string>& fans) {
    // The top edge lies at 220 - 672 = -452, far above the box, so only a lower part of the
    // picture can show. Wall, door and fans follow in that order, each in front of the one before.
    scene.layers.push_back({"room_bg_1.png", 0, kBoxHeight - 672, 0.74f});
    scene.layers.push_back({"room_wall_1.png", 0, 72, 0.74f});
    scene.layers.push_back({"room_door_1.png", 0, 72, 0.74f});
    float x = 40;
    for (const std::string& fan : fans) {
        scene.layers.push_back({fan, x, 108, 0.74f});
        // More than three fans stand closer together. The jump to 300 keeps the middle free: two
        // fans stand at 40 and 170, three at 40, 170 and 300, and six at 40, 104, 168, then 300
        // (instead of 232), 364 and 428.
        x += fans.size() > 3 ? 64.0f : 130.0f;
        if (x > 190 && x < 290) {
            x = 300;
        }
    }
}

// The clear screen's plate with one of its icons and what it brought.
void clearPlate(Scene& scene, const std::string& icon, const std::string& amount) {
    scene.layers.push_back({"clear_plate.png", 40, 40, 0.7f});
    scene.layers.push_back({icon, 64, 76, 1.0f});
    scene.words.push_back({amount, 226, 70, 196, 60, kOrange});
    scene.ring = Box{36, 36, 400, 128};
}

// An unknown type reaches the default case and returns an empty Scene, which the painter takes as
// nothing to draw. A new page therefore needs a case here as well as its text in
// TutorialPages.cpp.
Scene sceneOf(int type) {
    Scene scene;
    switch (type) {
        case TUTORIAL_IDOL_BORN:
            scene.layers.push_back({"room_bg_1.png", 0, -230, 0.74f});
            scene.layers.push_back({"mana_0.png", 70, 24, 0.8f});
            scene.layers.push_back({"arisa_0.png", 286, 24, 0.8f});
            // Added last so that the middle figure stands in front of the two beside it where they
            // overlap.
            scene.layers.push_back({"kanako_0.png", 178, 30, 0.8f});
            break;
        case TUTORIAL_TOURNAMENT:
            scene.layers.push_back({"live_excellent_image_a.png", 90, 0, 0.61f});
            break;
        case TUTORIAL_TOURNAMENT_2:
            header(scene, 0.6f);
            scene.layers.push_back({"eyecatch_2.png", 150, 112, 0.26f});
            scene.words.push_back({"→", 100, 140, 50, 50, kOrange, 2});
            // Fits around the gauge frame that header places at (73, 81).
            scene.ring = Box{70, 78, 332, 30};
            break;
        case TUTORIAL_GATHER_FANS:
            corridor(scene, {"fan_1_6.png", "fan_1_5.png"});
            // Fits around the first fan only, which corridor puts at (40, 108).
            scene.ring = Box{36, 104, 82, 112};
            scene.tap = engine::Vec2{86, 156};
            break;
        case TUTORIAL_LOVE_INCREASED:
            header(scene, 0.8f);
            scene.layers.push_back({"fan_1_2.png", 120, 112, 0.74f});
            scene.words.push_back({"+1.0", 210, 130, 120, 60, kOrange, 3});
            scene.ring = Box{70, 78, 332, 30};
            break;
        case TUTORIAL_POWERUP:
            footer(scene, 2);
            break;
        case TUTORIAL_FAN:
            scene.layers.push_back({"powerup_fan_icon_2.png", 44, 4, 0.6f});
            // The name comes from the game's catalogue, so the page follows when it changes there.
            // The index is one less than the number in the icon's name here: 1 goes with
            // powerup_fan_icon_2.png.
            scene.words.push_back({getTextOtakuName(1), 80, 30, 312, 50, kDark});
            scene.layers.push_back({"fan_2_6.png", 150, 126, 0.66f});
            scene.layers.push_back({"fan_3_6.png", 250, 126, 0.66f});
            scene.ring = Box{40, 0, 392, 140};
            scene.tap = engine::Vec2{380, 70};
            break;
        case TUTORIAL_POWERUP_VARIETY:
            scene.layers.push_back({"powerup_goods_icon_1.png", 44, 4, 0.6f});
            scene.words.push_back({getTextGoodsName(0), 80, 30, 312, 50, kDark});
            scene.layers.push_back({"fan_1_6.png", 150, 126, 0.66f});
            // The goods are laid over the fan with the same position and scale; change one and the
            // other has to change with it. The same goes for the second pair below.
            scene.layers.push_back({"goods_happi_1_6.png", 150, 126, 0.66f});
            scene.layers.push_back({"fan_2_2.png", 250, 126, 0.66f});
            scene.layers.push_back({"goods_light_2_2.png", 250, 126, 0.66f});
            scene.ring = Box{40, 0, 392, 140};
            break;
        case TUTORIAL_MONEY:
            clearPlate(scene, "clear_money.png", "＋300 ゼニー");
            break;
        case TUTORIAL_MONTH_CLEAR:
            scene.layers.push_back({"clear_text.png", 68, 2, 0.6f});
            scene.layers.push_back({"clear_image_a.png", 130, 64, 0.38f});
            break;
        case TUTORIAL_GAME_FLOW:
            scene.layers.push_back({"fan_1_6.png", 4, 60, 0.7f});
            scene.layers.push_back({"tab_powerup.png", 112, 70, 0.7f});
            scene.layers.push_back({"tab_live.png", 232, 70, 0.7f});
            scene.layers.push_back({"eyecatch_2.png", 348, 80, 0.21f});
            // One arrow for each gap between the four pictures, which start at 4, 112, 232 and
            // 348.
            for (const float x : {76.0f, 196.0f, 316.0f}) {
                scene.words.push_back({"→", x, 90, 36, 40, kOrange, 2});
            }
            break;
        case TUTORIAL_MINI_LIVE:
            footer(scene, 1);
            break;
        case TUTORIAL_MINI_LIVE_COUNT:
            scene.words.push_back({"残りミニライブ回数  2/3", 36, 20, 400, 50, kPink});
            scene.layers.push_back({"live_ad_recover_button.png", 92, 110, 0.8f});
            scene.ring = Box{30, 14, 412, 62};
            break;
        case TUTORIAL_MINI_LIVE_RESULT:
            scene.layers.push_back({"live_success_text.png", 8, 14, 0.3f});
            scene.layers.push_back({"live_excellent_text.png", 164, 14, 0.3f});
            scene.layers.push_back({"live_failure_text.png", 320, 14, 0.3f});
            scene.layers.push_back({"live_success_image_a.png", 8, 60, 0.3f});
            scene.layers.push_back({"live_excellent_image_a.png", 164, 60, 0.3f});
            scene.layers.push_back({"live_failure_image.png", 320, 60, 0.3f});
            break;
        case TUTORIAL_HELP:
            header(scene, 0.5f);
            scene.ring = Box{408, 17, 64, 66};
            scene.tap = engine::Vec2{440, 56};
            break;
        case TUTORIAL_LIVE:
            scene.layers.push_back({"live_bg_1.png", 0, -180, 0.74f});
            scene.layers.push_back({"mana_12.png", 80, 0, 0.62f});
            scene.layers.push_back({"arisa_13.png", 300, 0, 0.62f});
            scene.layers.push_back({"kanako_11.png", 190, 6, 0.62f});
            for (int i = 0; i < 6; ++i) {
                const float x = 6.0f + static_cast<float>(i) * 78.0f;
                // The fan kinds repeat as 1, 2, 3, 1, 2, 3: for i = 4 the picture is fan_2_2.png
                // at x = 318. Each light is added right after its fan, so it covers that fan but
                // lies behind the next one.
                scene.layers.push_back(
                    {"fan_" + std::to_string(i % 3 + 1) + "_2.png", x, 124, 0.66f});
                scene.layers.push_back({"goods_light_1_2.png", x, 124, 0.66f});
            }
            break;
        case TUTORIAL_RESTART_YEAR:
        case TUTORIAL_RESTART_YEAR_AFTER_TRUE_END:
            scene.layers.push_back({"eyecatch_13.png", 96, 10, 0.5f});
            break;
        case TUTORIAL_ALBUM:
            footer(scene, 3);
            break;
        // In spite of its name this type has a picture here and a text in tutorialPageText.
        case TUTORIAL_UNUSED:
            scene.layers.push_back({"title.png", 175, 2, 0.19f});
            break;
        case TUTORIAL_PROFILE:
            header(scene, 0.5f);
            scene.layers.push_back({"status_profile_button.png", 402, 92, 0.74f});
            scene.layers.push_back({"portrait_jacket_1.png", 60, 96, 0.2f});
            scene.ring = Box{398, 88, 72, 70};
            scene.tap = engine::Vec2{430, 124};
            break;
        case TUTORIAL_NICKNAME:
            scene.layers.push_back({"profile_rank_base.png", 14, 20, 0.74f});
            scene.words.push_back({"8", 30, 34, 40, 50, kPink});
            scene.words.push_back({"総合人気 12,345", 120, 26, 240, 26, kDark});
            scene.words.push_back({"土井中村イチ推しアイドル", 80, 54, 330, 30, kDark});
            scene.layers.push_back({"nickname_plate.png", 29, 124, 0.74f});
            scene.words.push_back({"土井中村イチ推しアイドル", 60, 130, 300, 40, kDark});
            scene.ring = Box{10, 16, 452, 82};
            break;
        case TUTORIAL_TOTAL_LOVE:
            clearPlate(scene, "clear_fame.png", "＋100");
            break;
        case TUTORIAL_ALBUM_JACKET:
            scene.layers.push_back({"portrait_jacket_2.png", 121, 6, 0.36f});
            break;
        case TUTORIAL_FEVER:
            scene.layers.push_back({"aura1.png", 150, -40, 0.8f});
            corridor(scene, {"fan_1_5.png", "fan_2_5.png", "fan_3_5.png", "fan_4_5.png",
                             "fan_5_5.png", "fan_6_5.png"});
            break;
        case TUTORIAL_RARE_FAN:
            scene.layers.push_back({"room_bg_1.png", 0, kBoxHeight - 672, 0.74f});
            scene.layers.push_back({"rare_fan_1_6.png", 80, 30, 1.2f});
            scene.layers.push_back({"collection_rare_fan_icon_1.png", 290, 40, 0.9f});
            scene.tap = engine::Vec2{150, 110};
            break;
        default:
            break;
    }
    return scene;
}

}  // namespace

void paintTutorialIllustration(Canvas& canvas, int tutorialType, float x, float y, float w,
                               float h) {
    const Scene scene = sceneOf(tutorialType);
    // A type without a scene leaves the canvas untouched, frame included. A scene holding only a
    // ring or a tap mark would count as empty too.
    if (scene.layers.empty() && scene.words.empty()) {
        return;
    }
    const engine::RefPtr<engine::Texture> texture =
        engine::Texture::create(static_cast<int>(kBoxWidth), static_cast<int>(kBoxHeight));
    if (!texture) {
        return;
    }
    Canvas box(texture);
    // Fills the whole box before anything else, as the ground that shows wherever no picture
    // covers it.
    box.verticalGradient({250, 244, 236, 255}, {236, 226, 214, 255});
    for (const Layer& layer : scene.layers) {
        drawLayer(box, layer);
    }
    for (const Words& words : scene.words) {
        TextPainter::Style style;
        style.colour = words.colour;
        style.outline = words.outline;
        style.outlineColour = {60, 40, 40, 255};
        // 80 % of the height, fraction dropped: a height of 22 allows letters up to 17 pixels.
        // drawCentred goes smaller when the text is too wide. An underscore in the text would mark
        // a line break, as the style keeps that default.
        style.maxPixelSize = static_cast<int>(words.h * 0.8f);
        TextPainter::drawCentred(box, words.text, words.x, words.y, words.w, words.h, style);
    }
    if (scene.ring) {
        const Box& ring = *scene.ring;
        // The wider white stroke goes first and the narrower coloured one over it, leaving a white
        // edge that sets the ring off from any background.
        box.strokeRoundedRect(ring.x, ring.y, ring.w, ring.h, 12, 7, {255, 255, 255, 220});
        box.strokeRoundedRect(ring.x, ring.y, ring.w, ring.h, 12, 4, kRing);
    }
    if (scene.tap) {
        drawTap(box, *scene.tap);
    }
    // Comes after all the drawing, so that pictures, ring and hand are cut at the rounded corners
    // as well.
    box.clipToRoundedRect(0, 0, kBoxWidth, kBoxHeight, 18);
    // The scale comes from the width alone, while h shapes only the frame below. The caller has to
    // keep the 472 to 220 proportion for the two to match: a width of 236 gives scale 0.5 and
    // needs a height of 110.
    canvas.drawTexture(*texture, static_cast<int>(x), static_cast<int>(y), w / kBoxWidth);
    // The corner radius is scaled like the picture, so the frame follows the clipped corners: at a
    // width of 236 it is 9. The stroke stays 3 wide at any size.
    canvas.strokeRoundedRect(x, y, w, h, 18 * w / kBoxWidth, 3, {120, 100, 90, 200});
}

}  // namespace assetgen
