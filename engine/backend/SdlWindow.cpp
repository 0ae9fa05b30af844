/*
 * Opens a window through SDL, shows the engine's frames in it and turns SDL's messages into the
 * engine's own events. open() starts the video subsystem and leaves its shutdown to the window
 * object's destructor. present() has the compositor write into the window's surface, or into a
 * staging surface when that format cannot be composed, and then updates the screen. pollEvents()
 * drains SDL's queue and shares state with the rest: needsRepaint_ makes the next present()
 * compose everything, and windowed_ holds the place to return to from full screen. The picture's
 * geometry depends on sizes alone, so drawing bounds and finger positions follow one mapping.
 */
#include "engine/backend/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

// Share of the display's usable width and height that a new window aims to fit: with 1920 by 1080
// usable, a box of 1728 by 972. fitWindowSize goes past it where minimumWindowSize asks for more.
constexpr float kShareOfDisplay = 0.9f;
// Below this share of the design size the header's labels shrink past reading.
constexpr float kReadableShare = 0.7f;
// A remembered place counts only when this much of the window, each way, lies on one display
// and the window is at least this large: a window left on a display since unplugged opens anew.
constexpr int kLeastVisible = 64;

// SDL falls back to its invisible drivers when there is no display at all; a window nobody can
// see is no window, unless the caller asked for such a driver by name.
bool isRealDisplay(const char* driver) {
    // SDL names no driver until video is initialised, so open asks this only after
    // SDL_InitSubSystem.
    if (driver == nullptr) {
        return false;
    }
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") {
        return true;
    }
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const char* hinted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (requested != nullptr && name == requested) || (hinted != nullptr && name == hinted);
}

// Compares the placement with the displays attached now. On a single 1920 by 1080 display at the
// origin, an 800 by 600 window at x = 1880 shares 40 columns and is refused; at x = 1800 it shares
// 120 and passes. A window larger than the display is refused wherever it stands.
bool isOnSomeDisplay(const WindowPlacement& placement) {
    if (placement.width < kLeastVisible || placement.height < kLeastVisible) {
        return false;
    }
    const SDL_Rect window{placement.x, placement.y, placement.width, placement.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        SDL_Rect shared;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 &&
            SDL_IntersectRect(&window, &bounds, &shared) == SDL_TRUE && shared.w >= kLeastVisible &&
            shared.h >= kLeastVisible && placement.width <= bounds.w &&
            placement.height <= bounds.h) {
            return true;
        }
    }
    return false;
}

// Where SDL can hand the window's pixels to the display itself (X11 shared memory, the invisible
// drivers), it is asked to: its default there puts them in a GL texture and copies the whole
// window at every update. Elsewhere (Wayland, phones) that texture is its only way. A hint in
// the environment still wins.
void preferNativeWindowPixels() {
    // Needs video running, for the driver's name, and must come before the first
    // SDL_GetWindowSurface, where SDL settles how the window's pixels reach the screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name == "x11" || name == "offscreen" || name == "dummy") {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
}

// Whether the compositor writes pixels of this format with blue first (or in the frame's order);
// none when it cannot write them.
std::optional<bool> composedBlueFirst(Uint32 format) {
    // SDL names packed formats from the highest bits down, so on a little-endian machine XBGR8888
    // lies in memory as R, G, B, X, the byte order RGBA32 has on every machine.
    constexpr bool littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (format == SDL_PIXELFORMAT_RGBA32 ||
        format == (littleEndian ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888)) {
        return false;
    }
    // On a little-endian machine both lie in memory as B, G, R and a fourth byte. On a big-endian
    // one they begin with that fourth byte, so they count as not composable and take the staging
    // surface.
    if (littleEndian &&
        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888)) {
        return true;
    }
    return std::nullopt;
}

}  // namespace

// Reads the environment alone and does not start SDL. An empty answer means only that a display or
// driver is named, so open can still fail; a variable set to an empty string counts as unset.
std::string SdlWindow::whyNoDisplay() {
    const auto named = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value != nullptr && value[0] != '\0';
    };
    if (named("SDL_VIDEODRIVER") || named("DISPLAY") || named("WAYLAND_DISPLAY")) {
        return {};
    }
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

SdlWindow::OpenResult SdlWindow::open(const std::string& title, Size designSize,
                                      const std::optional<WindowPlacement>& placement) {
    OpenResult result;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        result.error = std::string("no display: ") + SDL_GetError();
        return result;
    }
    if (!isRealDisplay(SDL_GetCurrentVideoDriver())) {
        // No window object exists yet whose destructor would do this, so the subsystem started
        // above is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        result.error = "no display: only an offscreen video driver is available";
        return result;
    }
    SDL_Rect usable{0, 0, 0, 0};
    // When SDL cannot tell the usable area, the design size stands in for it: a 1000 by 500 design
    // then opens at 900 by 450.
    Size usableSize = designSize;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        usableSize = {static_cast<float>(usable.w), static_cast<float>(usable.h)};
    }
    const Size fitted = fitWindowSize(usableSize, designSize);
    // The centred window is never full screen, so a remembered placement that is refused loses its
    // full-screen flag along with its position and size.
    WindowPlacement where{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          static_cast<int>(fitted.width), static_cast<int>(fitted.height), false};
    if (placement && isOnSomeDisplay(*placement)) {
        where = *placement;
    }

    preferNativeWindowPixels();
    // From here the destructor stops the video subsystem, so the failing returns below need no
    // clean-up of their own. They fill in the error before the object goes, while SDL_GetError
    // still speaks of the failed call.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->designSize_ = designSize;
    window->window_ = SDL_CreateWindow(title.c_str(), where.x, where.y, where.width, where.height,
                                       SDL_WINDOW_RESIZABLE);
    if (window->window_ == nullptr) {
        result.error = std::string("no display: ") + SDL_GetError();
        return result;
    }
    // Asked for now so that a window without a surface fails with a message; present would merely
    // return without drawing.
    if (SDL_GetWindowSurface(window->window_) == nullptr) {
        result.error =
            std::string("no display: the window has no pixels to draw into: ") + SDL_GetError();
        return result;
    }
    const Size least = minimumWindowSize(usableSize, designSize);
    SDL_SetWindowMinimumSize(window->window_, static_cast<int>(least.width),
                             static_cast<int>(least.height));
    // Gives windowed_ and the borders their first values without waiting for a move or size event.
    window->rememberWindowedPlacement();
    if (where.fullScreen) {
        window->toggleFullScreen();
    }
    result.window = std::move(window);
    return result;
}

SdlWindow::~SdlWindow() {
    // The staging surface is this object's own. The window's surface belongs to SDL and goes with
    // the window, so it is not freed here, and the subsystem stops last because the window needs
    // it.
    if (staging_ != nullptr) {
        SDL_FreeSurface(staging_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Names the whole frame as changed, for callers that do not track changes.
void SdlWindow::present(const Texture& frame) {
    present(frame, {PixelRect{0, 0, frame.getWidth(), frame.getHeight()}});
}

void SdlWindow::waitForEvents(int milliseconds) {
    // With a null event SDL leaves what arrived in its queue, so the next pollEvents still finds
    // it. Zero or less returns at once.
    if (milliseconds > 0) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
}

void SdlWindow::present(const Texture& frame, const std::vector<PixelRect>& changed) {
    SDL_Surface* const surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    // Must come before needsRepaint_ is read: a staging surface made in this call is blank and
    // sets that flag, and composing only the changed parts would leave the rest of it empty.
    const WindowPixels pixels = pixelsToCompose(surface);
    if (pixels.pixels == nullptr) {
        return;
    }
    // A surface other than the one last shown does not hold the previous picture, so the changed
    // rectangles alone would not complete it.
    const bool whole = needsRepaint_ || surface != shownSurface_;
    const std::vector<PixelRect> composed =
        whole ? compositor_.composeAll(frame, pixels) : compositor_.compose(frame, changed, pixels);
    showComposed(surface, composed);
    shownSurface_ = surface;
    needsRepaint_ = false;
}

// Picks where the compositor writes: the window's own surface when its format can be composed,
// otherwise a staging surface of the same size, kept between frames and made anew when the
// window's size changes. Null pixels mean the staging surface could not be made.
WindowPixels SdlWindow::pixelsToCompose(SDL_Surface* windowSurface) {
    const std::optional<bool> blueFirst = composedBlueFirst(windowSurface->format->format);
    SDL_Surface* target = windowSurface;
    if (!blueFirst) {
        if (staging_ == nullptr || staging_->w != windowSurface->w ||
            staging_->h != windowSurface->h) {
            if (staging_ != nullptr) {
                SDL_FreeSurface(staging_);
            }
            staging_ = SDL_CreateRGBSurfaceWithFormat(0, windowSurface->w, windowSurface->h, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
            if (staging_ == nullptr) {
                return {};
            }
            // A surface with an alpha channel blends by default; the copy to the window has to
            // replace the old pixels instead.
            SDL_SetSurfaceBlendMode(staging_, SDL_BLENDMODE_NONE);
            // A new surface holds no picture yet.
            needsRepaint_ = true;
        }
        target = staging_;
    }
    return {static_cast<std::uint8_t*>(target->pixels), target->pitch, target->w, target->h,
            blueFirst.value_or(false)};
}

// The rectangles are in the window surface's pixels. The staging surface has the same size, so
// each area is copied to the very same place before the screen is updated.
void SdlWindow::showComposed(SDL_Surface* windowSurface, const std::vector<PixelRect>& rects) {
    std::vector<SDL_Rect> areas;
    areas.reserve(rects.size());
    for (const PixelRect& rect : rects) {
        areas.push_back({rect.minX, rect.minY, rect.width(), rect.height()});
    }
    if (areas.empty()) {
        return;
    }
    if (!composedBlueFirst(windowSurface->format->format)) {
        for (SDL_Rect area : areas) {
            // SDL writes the clipped rectangle back into the destination it is given, so it gets a
            // copy.
            SDL_Rect at = area;
            SDL_BlitSurface(staging_, &area, windowSurface, &at);
        }
    }
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

Size SdlWindow::getWindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::setIcon(const Texture& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.getWidth(), icon.getHeight(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return;
    }
    // The texture's pixels are premultiplied; SDL takes straight alpha.
    SDL_LockSurface(surface);
    for (int y = 0; y < icon.getHeight(); ++y) {
        // Rows are stepped by the surface's pitch, which may be larger than four bytes per pixel
        // times the width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < icon.getWidth(); ++x) {
            const Color4B pixel = icon.getStraightPixel(x, y);
            std::uint8_t* out = row + x * 4;
            out[0] = pixel.r;
            out[1] = pixel.g;
            out[2] = pixel.b;
            out[3] = pixel.a;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_SetWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon, so this one can go.
    SDL_FreeSurface(surface);
}

WindowPlacement SdlWindow::getPlacement() const {
    // The frame may have come after the window's last move (a window manager adds it once the
    // window is shown); while windowed, the frame now is the one to go by.
    int top = borderTop_;
    // The borders kept at the last windowed move or resize serve while the window is full screen,
    // when the frame now says nothing about the windowed one.
    int left = borderLeft_;
    if (!isFullScreen() && SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) {
        // SDL sets the sizes to zero when it cannot tell them, so the kept borders are put back.
        top = borderTop_;
        left = borderLeft_;
    }
    WindowPlacement placement = framePlacement(windowed_, left, top);
    placement.fullScreen = isFullScreen();
    return placement;
}

// Moves the position from the client area's corner to the frame's and leaves the size alone. A
// client at (110, 130) with a left border of 10 and a top border of 30 gives (100, 100).
WindowPlacement SdlWindow::framePlacement(const WindowPlacement& client, int borderLeft,
                                          int borderTop) {
    WindowPlacement frame = client;
    frame.x -= borderLeft;
    frame.y -= borderTop;
    return frame;
}

// All zeros when the display cannot be found; callers test the width before trusting the bounds.
SDL_Rect SdlWindow::displayBounds() const {
    SDL_Rect bounds{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        return {0, 0, 0, 0};
    }
    return bounds;
}

bool SdlWindow::isFullScreen() const {
    // SDL's flag stays unset when the window was enlarged by hand, so both have to be asked.
    return fullScreenByHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::toggleFullScreen() {
    // Recorded while the window may still be windowed; on the way back isFullScreen is true and
    // this call changes nothing.
    rememberWindowedPlacement();
    needsRepaint_ = true;
    if (!isFullScreen()) {
        // A window manager frames the window and makes it full screen when asked. Without one
        // (no frame around the window) nobody would: SDL would draw at the screen's size into
        // the old window. The window is then made as large as its display by hand, and the
        // picture follows its new size.
        const SDL_Rect display = displayBounds();
        if (framedByNobody_ && display.w > 0) {
            // Makes isFullScreen true, so the move and size events that follow do not overwrite
            // windowed_ with the display's size.
            fullScreenByHand_ = true;
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            return;
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (fullScreenByHand_) {
        fullScreenByHand_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
    }
    // Without a window manager nobody gives the window its old size back.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

// Keeps the last windowed position, size and borders. pollEvents calls it at every move and
// resize, so it has to reject the sizes that full screen brings.
void SdlWindow::rememberWindowedPlacement() {
    if (isFullScreen()) {
        return;
    }
    WindowPlacement now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    // A window the size of its display is a full screen without a window manager to say so
    // (or the moment before the flag follows): never a size to reopen at.
    const SDL_Rect display = displayBounds();
    // Without the test for a positive width, a failed display lookup, which gives 0 by 0, would
    // make every window look like full screen.
    if (now.width >= display.w && now.height >= display.h && display.w > 0) {
        return;
    }
    windowed_ = now;
    int top = 0;
    int left = 0;
    // Where the system can tell the frame (X11) and says there is none, no window manager is
    // there; where it cannot tell (Wayland), one is.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        borderTop_ = top;
        borderLeft_ = left;
        framedByNobody_ = top == 0 && left == 0;
    }
}

// The largest rectangle of the design's shape centred in the window, in window coordinates with y
// down. A 1000 by 500 design in a 1000 by 1000 window has scale 1 and lies at (0, 250), with bars
// of 250 above and below. A size that is not positive gives an empty rectangle.
Rect SdlWindow::pictureRect(Size windowSize, Size designSize) {
    if (windowSize.width <= 0.0f || windowSize.height <= 0.0f || designSize.width <= 0.0f ||
        designSize.height <= 0.0f) {
        return {};
    }
    const float scale =
        std::min(windowSize.width / designSize.width, windowSize.height / designSize.height);
    const Size picture{designSize.width * scale, designSize.height * scale};
    return {
        {(windowSize.width - picture.width) * 0.5f, (windowSize.height - picture.height) * 0.5f},
        picture};
}

// None for a point on the bars around the picture; its edges count as inside. pollEvents uses this
// for a press, so that a press on the bars starts nothing.
std::optional<Vec2> SdlWindow::windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize) {
    const Rect picture = pictureRect(windowSize, designSize);
    if (picture.size.width <= 0.0f || windowPoint.x < picture.getMinX() ||
        windowPoint.x > picture.getMaxX() || windowPoint.y < picture.getMinY() ||
        windowPoint.y > picture.getMaxY()) {
        return std::nullopt;
    }
    return windowToDesignClamped(windowPoint, windowSize, designSize);
}

// Design space has y up, so the vertical axis is turned over. With a 1000 by 500 design in a 1000
// by 1000 window, (500, 400) lies 150 below the picture's top and becomes (500, 350); (500, 900)
// is first pulled to the bottom edge at 750 and becomes (500, 0).
Vec2 SdlWindow::windowToDesignClamped(Vec2 windowPoint, Size windowSize, Size designSize) {
    const Rect picture = pictureRect(windowSize, designSize);
    if (picture.size.width <= 0.0f) {
        return {};
    }
    const float scale = designSize.width / picture.size.width;
    const float x = std::clamp(windowPoint.x, picture.getMinX(), picture.getMaxX());
    const float y = std::clamp(windowPoint.y, picture.getMinY(), picture.getMaxY());
    // Clamped again: rounding must not carry the picture's edge out of the design space.
    return {
        std::clamp((x - picture.getMinX()) * scale, 0.0f, designSize.width),
        std::clamp(designSize.height - (y - picture.getMinY()) * scale, 0.0f, designSize.height)};
}

namespace {

// The largest size of the design's aspect inside `share` of `usable`.
Size fitAtAspect(Size usable, Size designSize, float share) {
    // Tries the full height first and falls back to the width when that overflows. A 1000 by 500
    // design in 1000 by 1000 at share 0.9 starts at 1800 by 900, is too wide, and ends at 900 by
    // 450.
    const float aspect = designSize.width / designSize.height;
    float height = usable.height * share;
    float width = height * aspect;
    if (width > usable.width * share) {
        width = usable.width * share;
        height = width / aspect;
    }
    return {width, height};
}

}  // namespace

// The minimum wins over the share of the display. A 2000 by 1000 design on 1000 by 1000 usable
// fits at 900 by 450, but the least size is 1000 by 500, so it opens at that. The floor of 1 keeps
// either side from rounding to zero.
Size SdlWindow::fitWindowSize(Size usable, Size designSize) {
    const Size fitted = fitAtAspect(usable, designSize, kShareOfDisplay);
    const Size least = minimumWindowSize(usable, designSize);
    return {std::max({1.0f, std::round(fitted.width), least.width}),
            std::max({1.0f, std::round(fitted.height), least.height})};
}

// The readable share of the design, but no more than the display can hold at the design's aspect.
// Rounding down keeps the minimum from exceeding the usable area.
Size SdlWindow::minimumWindowSize(Size usable, Size designSize) {
    const Size whole = fitAtAspect(usable, designSize, 1.0f);
    return {std::floor(std::min(designSize.width * kReadableShare, whole.width)),
            std::floor(std::min(designSize.height * kReadableShare, whole.height))};
}

void SdlWindow::onKeyDown(const SDL_KeyboardEvent& key, std::vector<WindowEvent>& events) {
    // A held key repeats; without this, holding F11 would switch full screen back and forth.
    if (key.repeat != 0) {
        return;
    }
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    if (key.keysym.sym == SDLK_F11 || (alt && enter)) {
        toggleFullScreen();
        return;
    }
    // Alt with Enter and Ctrl with Q are handled before the modifier test below, which would
    // swallow them.
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (ctrl && key.keysym.sym == SDLK_q) {
        sendQuit(events);
        return;
    }
    // With a modifier held a key is someone else's shortcut.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return;
    }
    if (enter) {
        events.push_back({WindowEvent::Type::Key, {}, WindowKey::Confirm});
    } else if (key.keysym.sym == SDLK_SPACE) {
        events.push_back({WindowEvent::Type::Key, {}, WindowKey::Advance});
    } else if (key.keysym.sym == SDLK_ESCAPE) {
        events.push_back({WindowEvent::Type::Key, {}, WindowKey::Back});
    } else if (key.keysym.sym == SDLK_m) {
        events.push_back({WindowEvent::Type::Key, {}, WindowKey::Mute});
    }
}

// The window is in the background while it is minimized or without focus. Only a change of that
// combined state sends an event: minimizing a window that has already lost focus sends nothing
// more.
void SdlWindow::updateBackground(std::vector<WindowEvent>& events) {
    const bool background = minimized_ || focusLost_;
    if (background == inBackground_) {
        return;
    }
    inBackground_ = background;
    // The release may never reach this window, so the touch is cancelled before the Background
    // event. A late release is then ignored, because fingerDown_ is already false.
    if (background && fingerDown_) {
        fingerDown_ = false;
        events.push_back({WindowEvent::Type::FingerCancel, lastFinger_});
    }
    events.push_back(
        {background ? WindowEvent::Type::Background : WindowEvent::Type::Foreground, {}});
}

// Closing the last window makes SDL send both a close and a quit message; the flag lets one Quit
// through.
void SdlWindow::sendQuit(std::vector<WindowEvent>& events) {
    if (!quitSent_) {
        quitSent_ = true;
        events.push_back({WindowEvent::Type::Quit, {}});
    }
}

std::vector<WindowEvent> SdlWindow::pollEvents() {
    std::vector<WindowEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                // One finger is followed at a time, from a left press on the picture to its
                // release. A press on the bars leaves fingerDown_ false, so its moves and release
                // are ignored too.
                if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    const std::optional<Vec2> at = windowToDesign(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                        getWindowSize(), designSize_);
                    if (at) {
                        fingerDown_ = true;
                        lastFinger_ = *at;
                        events.push_back({WindowEvent::Type::FingerDown, lastFinger_});
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown_) {
                    // Clamped, so a drag that leaves the picture goes on along its edge instead of
                    // breaking off.
                    lastFinger_ = windowToDesignClamped(
                        {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                        getWindowSize(), designSize_);
                    events.push_back({WindowEvent::Type::FingerMove, lastFinger_});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                    fingerDown_ = false;
                    lastFinger_ = windowToDesignClamped(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                        getWindowSize(), designSize_);
                    events.push_back({WindowEvent::Type::FingerUp, lastFinger_});
                }
                break;
            case SDL_KEYDOWN:
                onKeyDown(event.key, events);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    needsRepaint_ = true;
                }
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // SDL sends a size change for resizes by the user and by the program
                        // alike, so both are recorded.
                        rememberWindowedPlacement();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimized_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focusLost_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focusLost_ = false;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        sendQuit(events);
                        break;
                    default:
                        break;
                }
                // Runs after every window event, once the flags are up to date, and does nothing
                // when they leave the state as it was.
                updateBackground(events);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimized_ = true;
                updateBackground(events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimized_ = false;
                // Lost focus is cleared too; otherwise it alone would hold the window in the
                // background when no focus event follows.
                focusLost_ = false;
                updateBackground(events);
                break;
            case SDL_QUIT:
                sendQuit(events);
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace engine
