#pragma once

// A small ring that spreads and fades where a finger touches the screen, so that every touch
// gets a visible answer, also one that nothing takes (a busy room, a screen waiting on an
// animation or a scene change). It watches the touches as they begin, before every listener,
// and never claims or swallows one: what a touch does is left exactly as it was.

#include "engine/core/Geometry.h"

// Drawn above everything, the tutorial pages and the fade included.
inline constexpr float TOUCH_RIPPLE_GLOBAL_Z = 100000.0f;
inline constexpr char TOUCH_RIPPLE_PICTURE[] = "touch_ripple.png";

// From now on every touch that begins spreads a ring in the running scene.
void installTouchRipple();
// No more rings.
void uninstallTouchRipple();

// Spreads one ring at the point (design coordinates) in the running scene, if there is one.
void showTouchRipple(const engine::Vec2& point);
