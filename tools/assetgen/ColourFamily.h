#pragma once

#include <string>

#include "engine/core/Color.h"

namespace assetgen {

// The colours of one screen, so that a picture tells at a glance where it belongs.
struct ColourFamily {
    const char* screen;  // the screen's name in Japanese, written small on larger pictures
    engine::Color4B light;
    engine::Color4B dark;
    engine::Color4B ink;  // text and rims
};

// The family of a picture, chosen by its file name's prefix.
const ColourFamily& colourFamilyOf(const std::string& fileName);

}  // namespace assetgen
