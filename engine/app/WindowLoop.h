#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/FrameTiming.h"

namespace engine {

class Application;

// Called before each frame with the dt that frame will be stepped by and the last frame drawn
// (blank before the first one; null when nothing is drawn). What it queues (touches) arrives in
// that frame; Director::end from it ends the run after that frame.
using FrameHook = std::function<void(float dt, const Texture* lastFrame)>;
// Called after each frame with what it cost.
using FrameEndHook = std::function<void(const FrameTiming& timing)>;

// What the program adds to a window run beyond the game itself.
struct WindowHooks {
    // Where the window opens (see SdlWindow::open); none for the fitted default.
    std::optional<WindowPlacement> placement;
    // Hears the window's place once, as the loop ends, to remember it for the next run.
    std::function<void(const WindowPlacement&)> placementAtEnd;
    // Hears the keys, before the coming frame; what it queues arrives in that frame. Mute it
    // hears after the sound was switched.
    std::function<void(WindowKey)> keyPressed;
    // Whether the sound starts muted (as M left it last time); the loop's switch is told of M.
    bool startMuted = false;
    std::function<void(bool muted)> muteSwitched;
    // The window's icon; none for the system's.
    RefPtr<Texture> icon;
    // Runs instead of the window when none can be opened, with the reason ("no display: ..."),
    // and gives the exit code; without it the reason and the headless form are printed and the
    // code is 1.
    std::function<int(const std::string& why)> withoutWindow;
};

// Runs an application in a desktop window: the left mouse button is the finger, frames are
// paced in real time at the director's animation interval (the loop sleeps between them, woken
// early by input), drawn by the software renderer into a design-size frame buffer and presented
// at the design aspect between bars (a click in the bars is no touch). Only what changed since
// the frame before is drawn, composed into the window's pixels and shown; a frame in which
// nothing changed draws and presents nothing. The window gives no vsync: the loop's own pacing
// is the frame rate. A frame's draw time counts its draws, not composing them into the window. M
// mutes and unmutes all sound; F11 and Alt+Enter toggle full screen; the other keys go to the
// hooks. Minimising or losing the focus sends the background notification, coming back the
// foreground one; closing the window (or Director::end) sends the background notification and ends
// the loop. With a fixed dt every frame is stepped by it, still paced in real time, so that a
// scripted run plays as it would headless.
class WindowLoop {
  public:
    // The process exit code: 0 after a normal close; 1 when launching fails, or when there is
    // no window to open and no hook for that.
    static int run(Application& application, const std::string& programName,
                   std::optional<float> fixedDt = std::nullopt, const FrameHook& beforeFrame = {},
                   const WindowHooks& hooks = {}, const FrameEndHook& frameEnded = {});
};

}  // namespace engine
