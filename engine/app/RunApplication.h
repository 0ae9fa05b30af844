#pragma once

#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/WindowLoop.h"

namespace engine {

class Application;

// Runs the application as the options say: in a window, or headless (frames, dt, screenshots).
// A headless run ends after --frames frames, or when the game calls Director::end, and then
// sends the background notification as closing a window would. Returns the process exit code:
// 0 on success, 1 when launching fails, a screenshot cannot be written or there is no window.
// --dt sets the frame clock in the window too. `beforeFrame`, when set, runs before every frame
// in either mode, and `frameEnded` after every frame; `window` serves the window only.
int runApplication(Application& application, const AppOptions& options,
                   const std::string& programName, const FrameHook& beforeFrame = {},
                   const WindowHooks& window = {}, const FrameEndHook& frameEnded = {});

}  // namespace engine
