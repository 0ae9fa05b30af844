#pragma once

namespace engine {

// What the game asks of the drawing surface. The request is advisory: the software renderer
// always draws 8-bit RGBA with no depth or stencil buffer, and the attributes are only kept (for
// getGLContextAttrs and for backends that would honour them).
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The game's side of the process: the runner calls these notifications, in this order:
// initGLContextAttrs, applicationDidFinishLaunching, then any number of background/foreground
// pairs. Closing the program sends applicationDidEnterBackground before it exits (unless the
// application is in the background already), so that a game saving there loses nothing.
//
// The runner opens the window (or the offscreen surface) and sets the director's renderer before
// the first notification, so the drawing surface always exists by the time the game launches:
// there is no view for the game to create, and attributes set in initGLContextAttrs change
// nothing on screen.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being run, or null.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Builds the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
};

}  // namespace engine
