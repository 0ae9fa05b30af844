#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

// One sprite sheet: its property list, its atlas picture and the frames packed into it.
struct SpriteSheet {
    std::string plistName;
    std::string textureName;
    PictureList frames;
};

// Frame sizes the characters are drawn at; the goods and head overlays cover the fan exactly.
inline constexpr int FAN_FRAME_WIDTH = 100;
inline constexpr int FAN_FRAME_HEIGHT = 140;
// Idols stand with their feet low in the room and must keep their heads below its status header.
inline constexpr int IDOL_FRAME_WIDTH = 144;
inline constexpr int IDOL_FRAME_HEIGHT = 240;

// "fans.plist", "idols.plist", "digits.plist" and "lyrics.plist" with every frame the fan and
// idol characters, the love popup and the in-room live ask for.
std::vector<SpriteSheet> spriteSheets();

// The characters of the love popup by size class 1 to 6: digits, "dot" and "plus".
std::string digitFrameName(int sizeClass, const std::string& character);

}  // namespace assetgen
