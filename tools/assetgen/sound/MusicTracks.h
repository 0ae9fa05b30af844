#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// The songs of the lives and the room music of every love level, as the game names them, each
// once: the lives' songs first, from the last live to the first, so that the longest come first.
std::vector<std::string> musicFileNames();

// The synthesized track of that file name, or none when the name is not one of the music files.
std::optional<PcmBuffer> synthesizeMusic(const std::string& fileName);

}  // namespace assetgen
