#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// The room music of every love level and the songs of the lives, as the game names them, each
// once, in the order of the game's music table.
std::vector<std::string> musicFileNames();

// The synthesized track of that file name, or none when the name is not one of the music files.
std::optional<PcmBuffer> synthesizeMusic(const std::string& fileName);

}  // namespace assetgen
