#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/PixelRect.h"
#include "engine/backend/WindowCompositor.h"
#include "engine/core/Geometry.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_KeyboardEvent;
struct SDL_Rect;

namespace engine {

// The keys a desktop player has beside the mouse, for the loop above to act on. Full screen
// (F11, Alt+Enter) the window toggles itself; Ctrl+Q is the window's Quit.
enum class WindowKey {
    // Space.
    Advance,
    // Enter.
    Confirm,
    // Escape.
    Back,
    // M.
    Mute,
};

// What the window hands to the application loop. Finger locations are in design space
// (origin bottom left); the left mouse button is the finger. A press in the bars beside the
// picture is no finger; once down, the finger follows the mouse to the picture's edge at most.
// A finger still down when the window goes to the background is cancelled (FingerCancel, at its
// last location) before Background. Keys held down are sent once, not repeated.
struct WindowEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        Key,
        Background,
        Foreground,
        Quit
    };
    Type type = Type::Quit;
    Vec2 location;
    // For Key.
    WindowKey key = WindowKey::Advance;
};

// Where the window sits on the desktop and how large it is, in the desktop's coordinates; the
// size and place it had before going full screen while it is. x and y are those of the window's
// frame (the window manager's title bar and borders), which is what a window manager places at
// the position a new window asks for; width and height are those of the drawable area.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The desktop window: titled as the application asks, sized to fit the display at the design aspect
// (or where it was left), resizable, presenting each finished frame as large as the window allows
// at the design aspect, centred between black bars. The frame is composed on the CPU into the
// window's own pixels and only the window pixels that changed are handed to the system: a GPU
// renderer would take the whole picture again at every present to scale it, which on a machine
// without a GPU (a virtual display, a software GL) costs far more than the few sprites that moved.
// The system gives no vsync to a window's pixels; the loop above paces the frames itself.
class SdlWindow {
  public:
    struct OpenResult {
        std::unique_ptr<SdlWindow> window;
        // Why there is no window ("no display: ..."), for the caller to print; empty on success.
        std::string error;
    };

    // Opens the window; never crashes when there is no display, but says so in the result.
    // SDL's invisible drivers count as no display unless SDL_VIDEODRIVER names one. A placement
    // is used when it lies well on one of the displays; otherwise the window opens fitted and
    // centred.
    static OpenResult open(const std::string& title, Size designSize,
                           const std::optional<WindowPlacement>& placement = std::nullopt);
    // "no display: ..." when no display server is named in the environment (and SDL_VIDEODRIVER
    // names no driver), checked without starting SDL, whose video drivers print on their own
    // when they find none; empty when a window may open.
    static std::string whyNoDisplay();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Shows `frame` at the design aspect, between bars.
    void present(const Texture& frame);
    // The same when only the `changed` pixels of the frame differ from the one presented before:
    // only the window pixels they reach are composed and shown. After the window lost what it
    // showed (needsRepaint) the whole frame is.
    void present(const Texture& frame, const std::vector<PixelRect>& changed);
    // The window lost what it showed (it was exposed, resized, restored or toggled full screen)
    // since the last present, which must show the frame again.
    bool needsRepaint() const { return needsRepaint_; }
    // Sleeps until an event comes or `milliseconds` pass.
    void waitForEvents(int milliseconds);
    // Every event waiting since the last call, in order. Background and foreground are sent only
    // when the state really changes (minimising also loses the focus: one notification).
    std::vector<WindowEvent> pollEvents();

    // The window's size in pixels of its drawable area.
    Size getWindowSize() const;
    // Shows the picture as the window's icon (in the title bar and the task switcher).
    void setIcon(const Texture& icon);
    WindowPlacement getPlacement() const;
    bool isFullScreen() const;
    void toggleFullScreen();

    // Where the picture lies in a window of that size (origin top left): the largest rectangle
    // of the design's aspect, centred.
    static Rect pictureRect(Size windowSize, Size designSize);
    // Window pixel (origin top left) to design space; none in the bars.
    static std::optional<Vec2> windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize);
    // The same, with a point in the bars moved to the nearest edge of the picture.
    static Vec2 windowToDesignClamped(Vec2 windowPoint, Size windowSize, Size designSize);
    // The window size that fits `usable` (the display's usable area) at the design aspect:
    // 90 % of the usable height, narrowed if the width does not fit.
    // At least minimumWindowSize.
    static Size fitWindowSize(Size usable, Size designSize);
    // The smallest window whose text stays readable: 70 % of the design size, but never more
    // than the usable area holds at the design aspect. The window does not shrink below it.
    static Size minimumWindowSize(Size usable, Size designSize);
    // The placement to remember for a window whose drawable area is at `client`, inside a frame
    // of those border widths: the frame's place, so that the window reopens where it was.
    static WindowPlacement framePlacement(const WindowPlacement& client, int borderLeft,
                                          int borderTop);

  private:
    SdlWindow() = default;
    void updateBackground(std::vector<WindowEvent>& events);
    // Both closing the window and the system's quit end the game; it hears of it only once.
    void sendQuit(std::vector<WindowEvent>& events);
    void onKeyDown(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events);
    // Follows the window's place while it is not full screen, to remember it.
    void rememberWindowedPlacement();

    // The window's pixels to compose into: its own, or where their format is none the compositor
    // writes, a surface in the frame's format copied to them.
    WindowPixels pixelsToCompose(SDL_Surface* windowSurface);
    // Hands the composed `rects` of the window to the system to show.
    void showComposed(SDL_Surface* windowSurface, const std::vector<PixelRect>& rects);

    SDL_Window* window_ = nullptr;
    // The window's pixels composed last; a new one after the window changed size.
    SDL_Surface* shownSurface_ = nullptr;
    SDL_Surface* staging_ = nullptr;
    WindowCompositor compositor_;
    Size designSize_;
    bool fingerDown_ = false;
    Vec2 lastFinger_;
    bool quitSent_ = false;
    bool needsRepaint_ = true;
    bool minimized_ = false;
    bool focusLost_ = false;
    bool inBackground_ = false;
    // The drawable area's place and size while windowed, and its frame's borders.
    WindowPlacement windowed_;
    int borderLeft_ = 0;
    int borderTop_ = 0;
    // No window manager frames the window: full screen is then made by sizing the window to its
    // display, as nobody else would.
    bool framedByNobody_ = false;
    bool fullScreenByHand_ = false;
    // The full bounds of the display the window is on, which no windowed size is.
    SDL_Rect displayBounds() const;
};

}  // namespace engine
