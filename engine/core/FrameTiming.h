#pragma once

#include <cstdint>

namespace engine {

// What one frame cost: the update (scene change, touches, scheduled updates, actions) and the
// drawing (the scene's draws, and in a window the upload of what changed), in seconds of the
// steady clock. A window frame in which nothing changed draws nothing: `drawn` is false then.
struct FrameTiming {
    std::uint64_t frame = 0;
    double updateSeconds = 0.0;
    double drawSeconds = 0.0;
    bool drawn = false;
};

}  // namespace engine
