#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

// The effects the screens play (taps, buttons, results, the door, the cheer, the fever loop).
std::vector<std::string> screenEffectFileNames();

// The synthesized effect of that file name, or none when it is not one of the screens' effects.
std::optional<PcmBuffer> synthesizeScreenEffect(const std::string& fileName);

}  // namespace assetgen
