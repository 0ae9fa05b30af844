#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// The game's side of the process: the runner calls these notifications, in this order:
// applicationDidFinishLaunching, then any number of background/foreground pairs. Closing the
// program sends applicationDidEnterBackground before it exits (unless the application is in the
// background already), so that a game saving there loses nothing.
//
// The runner opens the window (or the offscreen surface) and sets the director's renderer before
// the first notification, so the drawing surface (always 8-bit RGBA, drawn in software) exists by
// the time the game launches: there is no view for the game to create.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being run, or null.
    static Application* getInstance();

    // The window's title, and the design size the screens are laid out in (stretched to the
    // window or the frame buffer exactly). The runner reads both before the first notification.
    virtual std::string getWindowTitle() const = 0;
    virtual Size getDesignSize() const = 0;

    // Builds the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
