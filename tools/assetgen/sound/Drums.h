#pragma once

#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Crash };

// Mixes one hit of the drum into the buffer at `start` seconds.
void renderDrum(PcmBuffer& out, Drum drum, double start, float gain);

}  // namespace assetgen
