#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// A font the game opens by asset name, and the installed M+ font that stands in for it.
struct FontFile {
    std::string assetName;  // relative to the asset folder, e.g. "fonts/JKG-M_3.ttf"
    std::filesystem::path source;
};

// The four TrueType fonts of the labels and the system font of `createLabel`, each a copy of the
// M+ regular or bold face (FreeType reads the OpenType outlines whatever the file is called).
std::vector<FontFile> fontFiles();

}  // namespace assetgen
