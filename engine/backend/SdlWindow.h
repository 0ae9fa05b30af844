#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// What the window hands to the application loop. Finger locations are in design space
// (origin bottom left); the left mouse button is the finger. A finger still down when the window
// goes to the background is cancelled (FingerCancel, at its last location) before Background.
struct WindowEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        Background,
        Foreground,
        Quit
    };
    Type type = Type::Quit;
    Vec2 location;
};

// The desktop window: titled as the application asks, sized to fit the display at the design
// aspect, resizable, presenting each finished frame stretched to the whole window (exact fit).
class SdlWindow {
  public:
    struct OpenResult {
        std::unique_ptr<SdlWindow> window;
        // Why there is no window ("no display: ..."), for the caller to print; empty on success.
        std::string error;
    };

    // Opens the window; never crashes when there is no display, but says so in the result.
    // SDL's invisible drivers count as no display unless SDL_VIDEODRIVER names one.
    static OpenResult open(const std::string& title, Size designSize);

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Shows `frame` stretched to the window.
    void present(const Texture& frame);
    // Every event waiting since the last call, in order. Background and foreground are sent only
    // when the state really changes (minimising also loses the focus: one notification).
    std::vector<WindowEvent> pollEvents();

    // The window's size in pixels of its drawable area.
    Size getWindowSize() const;

    // Window pixel (origin top left) to design space, inverting the exact fit.
    static Vec2 windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize);
    // The window size that fits `usable` (the display's usable area) at the design aspect:
    // 90 % of the usable height, narrowed if the width does not fit.
    static Size fitWindowSize(Size usable, Size designSize);

  private:
    SdlWindow() = default;
    void updateBackground(std::vector<WindowEvent>& events);
    // Both closing the window and the system's quit end the game; it hears of it only once.
    void sendQuit(std::vector<WindowEvent>& events);
    Vec2 toDesign(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* streamingTexture_ = nullptr;
    int streamingWidth_ = 0;
    int streamingHeight_ = 0;
    Size designSize_;
    bool fingerDown_ = false;
    Vec2 lastFinger_;
    bool quitSent_ = false;
    bool minimized_ = false;
    bool focusLost_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
