#pragma once

#include <string>

namespace engine {

class Application;

// Runs an application in a desktop window: the left mouse button is the finger, frames are
// paced in real time at the director's animation interval, drawn by the software renderer into
// a design-size frame buffer and presented stretched to the window. Minimising or losing the
// focus sends the background notification, coming back the foreground one; closing the window
// (or Director::end) sends the background notification and ends the loop.
class WindowLoop {
  public:
    // The process exit code: 0 after a normal close; 1 when there is no window to open (the
    // reason and the headless form are printed) or launching fails.
    static int run(Application& application, const std::string& programName);
};

}  // namespace engine
