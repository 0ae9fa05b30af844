#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/NullRenderer.h"
#include "engine/core/Geometry.h"

namespace engine {

class Application;
class SoftwareRenderer;
class Texture;

// Runs an application without a window: frames are stepped on request with any dt (as fast as
// the machine goes), drawn offscreen into a design-size frame buffer, or not drawn at all.
// Touches are injected in design space and arrive at the start of the next frame, as from a
// window. The --headless runner drives it; tests drive it directly.
class HeadlessLoop {
  public:
    enum class Drawing { Software, None };

    explicit HeadlessLoop(Application& application, Drawing drawing = Drawing::Software);
    ~HeadlessLoop();
    HeadlessLoop(const HeadlessLoop&) = delete;
    HeadlessLoop& operator=(const HeadlessLoop&) = delete;

    // applicationDidFinishLaunching; its answer.
    bool launch();

    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void touchCancelled(Vec2 location, int id = 0);
    // Finger down, one frame, finger up, one frame.
    void tap(Vec2 location);

    // `count` frames of `dt` seconds each; without dt, of the director's animation interval.
    void stepFrames(long count, float dt);
    void stepFrames(long count);
    std::uint64_t getFrameCount() const;

    // The notifications a window would send. Touches in progress are cancelled on the way out.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    // Ends the run as closing the window does: the background notification unless already there.
    void quit();

    // The last frame drawn; null when drawing nothing.
    const Texture* getFramebuffer() const;
    // Writes the last frame as a PNG; false when drawing nothing or the file cannot be written.
    bool saveScreenshot(const std::string& path) const;

  private:
    Application& application_;
    std::unique_ptr<SoftwareRenderer> software_;
    NullRenderer null_;
    bool inBackground_ = false;
};

}  // namespace engine
