#pragma once

#include "engine/core/Director.h"

// Frames of a sixtieth of a second, as the game runs.
inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// Runs the director in frames of a sixtieth from `elapsed` seconds until `seconds`, the last
// frame shorter, so that a test samples the screen at the instant it names; `elapsed` follows.
inline void runFramesTo(float& elapsed, float seconds) {
    while (elapsed + FRAME_SECONDS < seconds) {
        engine::Director::getInstance().mainLoop(FRAME_SECONDS);
        elapsed += FRAME_SECONDS;
    }
    engine::Director::getInstance().mainLoop(seconds - elapsed);
    elapsed = seconds;
}
