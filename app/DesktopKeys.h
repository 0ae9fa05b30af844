#pragma once

// What the desktop's keys do in the game. Each is a tap a player could give by hand, delivered
// through the touch path like any other, so that a key never does what no touch could:
//   Advance (Space, Enter)  a tap on the story's text window, while a story is on screen
//   Back (Escape)           a tap on the cancel button of what is open: the host's alert (its
//                           first button, "いいえ" and the like, or its only one), else the
//                           front-most close, "no" or back button of a dialog on screen
// Anything else, and a key with nothing of its kind on screen, does nothing.

#include <optional>

#include "engine/backend/SdlWindow.h"
#include "engine/core/Geometry.h"

class DesktopKeys {
  public:
    // The key taps with this finger, apart from the mouse's.
    static constexpr int KEY_FINGER = 1;

    // Where the key taps on the screen as it is now (design space); none when it taps nothing.
    static std::optional<engine::Vec2> tapPointFor(engine::WindowKey key);
    // Queues that tap, down and up, for the coming frame; false when the key taps nothing.
    static bool press(engine::WindowKey key);
};
