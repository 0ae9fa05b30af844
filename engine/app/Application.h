#pragma once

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

    // Builds the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
