#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Application;
class Texture;

// Called before each frame with the dt that frame will be stepped by and the last frame drawn
// (blank before the first one; null when nothing is drawn). What it queues (touches) arrives in
// that frame; Director::end from it ends the run after that frame.
using FrameHook = std::function<void(float dt, const Texture* lastFrame)>;

// Runs an application in a desktop window: the left mouse button is the finger, frames are
// paced in real time at the director's animation interval, drawn by the software renderer into
// a design-size frame buffer and presented stretched to the window. Minimising or losing the
// focus sends the background notification, coming back the foreground one; closing the window
// (or Director::end) sends the background notification and ends the loop. With a fixed dt every
// frame is stepped by it, still paced in real time, so that a scripted run plays as it would
// headless.
class WindowLoop {
  public:
    // The process exit code: 0 after a normal close; 1 when there is no window to open (the
    // reason and the headless form are printed) or launching fails.
    static int run(Application& application, const std::string& programName,
                   std::optional<float> fixedDt = std::nullopt, const FrameHook& beforeFrame = {});
};

}  // namespace engine
