/*
 * Lists what goes into the four sprite sheets of fans, idols, digits and lyrics, without painting
 * anything. Each entry gives a frame's name, size, look, kind, variant and words, and the look
 * decides how the other values are read. Frame names come from the game's resource-name functions
 * or from digitFrameName, so a sheet and the code that looks a frame up must build them the same
 * way.
 */
#include "tools/assetgen/SpriteSheets.h"

#include "game/GameEnums.h"
#include "tools/assetgen/SongWords.h"
#include "ui/catalogue/ResourceNames.h"

namespace assetgen {

namespace {

// The kinds are not one unbroken range: the ordinary fans run from 0 up to their count, the rare
// ones lie between two limits that both belong to them, and the advertising fan is added by
// itself.
std::vector<int> everyFanKind() {
    std::vector<int> kinds;
    for (int kind = 0; kind < RESOURCE_FAN_COUNT; ++kind) {
        kinds.push_back(kind);
    }
    for (int kind = RESOURCE_RARE_FAN_FIRST; kind <= RESOURCE_RARE_FAN_LAST; ++kind) {
        kinds.push_back(kind);
    }
    kinds.push_back(RESOURCE_AD_FAN);
    return kinds;
}

SpriteSheet fanSheet() {
    SpriteSheet sheet{getResourceFanPlistName(), "fans.png", {}};
    // Figures and overlays get the same frame size, so an overlay laid at the fan's place lines up
    // with it. For an overlay, `kind` carries the goods number.
    const auto add = [&sheet](const std::string& name, Look look, int kind, int pose) {
        sheet.frames.push_back({name, FAN_FRAME_WIDTH, FAN_FRAME_HEIGHT, look, kind, pose, {}});
    };
    for (const int kind : everyFanKind()) {
        for (int pose = 0; pose < RESOURCE_FAN_POSE_COUNT; ++pose) {
            add(getResourceFanPoseName(kind, pose), Look::FanFigure, kind, pose);
            add(getResourceFanHeadPoseName(kind, pose), Look::FanHead, kind, pose);
        }
    }
    for (int goods = RESOURCE_GOODS_NUMBER_FIRST; goods <= RESOURCE_GOODS_NUMBER_LAST; ++goods) {
        for (int pose = 0; pose < RESOURCE_FAN_POSE_COUNT; ++pose) {
            add(getResourceFanHappiName(goods, pose), Look::HappiOverlay, goods, pose);
            add(getResourceFanLightName(goods, pose), Look::LightOverlay, goods, pose);
            add(getResourceFanUchiwaName(goods, pose), Look::UchiwaOverlay, goods, pose);
        }
    }
    return sheet;
}

SpriteSheet idolSheet() {
    SpriteSheet sheet{"idols.plist", "idols.png", {}};
    for (int idol = 0; idol < RESOURCE_IDOL_COUNT; ++idol) {
        for (int pose = 0; pose < RESOURCE_IDOL_POSE_COUNT; ++pose) {
            sheet.frames.push_back({getResourceIdolPoseName(idol, pose),
                                    IDOL_FRAME_WIDTH,
                                    IDOL_FRAME_HEIGHT,
                                    Look::IdolFigure,
                                    idol,
                                    pose,
                                    {}});
        }
    }
    return sheet;
}

// Integer digits stand 32 points apart and the tenths digit 23 from the point, so the glyphs
// are narrow; larger gains get taller, brighter digits. The point's picture is as wide as a
// digit's: its right edge stands at the tenths digit's place, so its centre falls halfway
// between the glyphs on either side instead of next to the tenths digit.
SpriteSheet digitSheet() {
    SpriteSheet sheet{"digits.plist", "digits.png", {}};
    for (int sizeClass = 1; sizeClass <= 6; ++sizeClass) {
        // From 42 points in class 1 to 72 in class 6.
        const int height = 36 + 6 * sizeClass;
        for (int digit = 0; digit <= 9; ++digit) {
            const std::string character = std::to_string(digit);
            sheet.frames.push_back({digitFrameName(sizeClass, character), 34, height, Look::Digit,
                                    sizeClass, 0, character});
        }
        // The frame name spells the sign out as a word, while the label holds the character that
        // is drawn.
        sheet.frames.push_back(
            {digitFrameName(sizeClass, "dot"), 34, height, Look::Digit, sizeClass, 0, "."});
        sheet.frames.push_back(
            {digitFrameName(sizeClass, "plus"), 34, height, Look::Digit, sizeClass, 0, "+"});
    }
    return sheet;
}

SpriteSheet lyricSheet() {
    SpriteSheet sheet{"lyrics.plist", "lyrics.png", {}};
    for (int song = 0; song < RESOURCE_LYRIC_COUNT; ++song) {
        sheet.frames.push_back(
            {getResourceLyricName(song), 600, 80, Look::Text, 0, 0, lyricLine(song)});
    }
    return sheet;
}

}  // namespace

// Class 3 with "dot" gives number_3_dot.png.
std::string digitFrameName(int sizeClass, const std::string& character) {
    return "number_" + std::to_string(sizeClass) + "_" + character + ".png";
}

// Builds the lists anew on each call, so callers may change their copy.
std::vector<SpriteSheet> spriteSheets() {
    return {fanSheet(), idolSheet(), digitSheet(), lyricSheet()};
}

}  // namespace assetgen
