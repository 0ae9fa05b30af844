#pragma once

// What the desktop's keys do in the game. Each is a tap a player could give by hand, delivered
// through the touch path like any other, so that a key never does what no touch could:
//   Advance (Space)   a tap on the story's text window while a story is on screen, else on the
//                     tutorial page's 次へ (or its 閉じる on the last page)
//   Confirm (Enter)   a tap on the default button of what is open: the host's alert ("はい" or
//                     "OK": its second button, or its only one), else reading the story on as
//                     Advance does, else the front-most はい, OK, 次へ or 決定 of a page, dialog or
//                     screen
//   Back (Escape)     a tap on the cancel button of what is open: the host's alert (its first
//                     button, "いいえ" and the like, or its only one), else the front-most close,
//                     "no" or back button of a dialog or tutorial page on screen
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
