#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// The music and effects of the story scripts, as file names: every one the scripts name or the
// story vocabulary allows.
std::vector<std::string> storySoundFileNames();

// The synthesized sound of that file name, or none when it is not one of the story's sounds.
std::optional<PcmBuffer> synthesizeStorySound(const std::string& fileName);

}  // namespace assetgen
