#include "engine/backend/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float kShareOfDisplay = 0.9f;

// SDL falls back to its invisible drivers when there is no display at all; a window nobody can
// see is no window, unless the caller asked for such a driver by name.
bool isRealDisplay(const char* driver) {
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

}  // namespace

SdlWindow::OpenResult SdlWindow::open(const std::string& title, Size designSize) {
    OpenResult result;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        result.error = std::string("no display: ") + SDL_GetError();
        return result;
    }
    if (!isRealDisplay(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        result.error = "no display: only an offscreen video driver is available";
        return result;
    }
    SDL_Rect usable{0, 0, 0, 0};
    Size usableSize = designSize;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        usableSize = {static_cast<float>(usable.w), static_cast<float>(usable.h)};
    }
    const Size windowSize = fitWindowSize(usableSize, designSize);

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->designSize_ = designSize;
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, static_cast<int>(windowSize.width),
                                       static_cast<int>(windowSize.height), SDL_WINDOW_RESIZABLE);
    if (window->window_ == nullptr) {
        result.error = std::string("no display: ") + SDL_GetError();
        return result;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
    if (window->renderer_ == nullptr) {
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (window->renderer_ == nullptr) {
        result.error = std::string("no display: ") + SDL_GetError();
        return result;
    }
    result.window = std::move(window);
    return result;
}

SdlWindow::~SdlWindow() {
    if (streamingTexture_ != nullptr) {
        SDL_DestroyTexture(streamingTexture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(const Texture& frame) {
    if (streamingTexture_ == nullptr || streamingWidth_ != frame.getWidth() ||
        streamingHeight_ != frame.getHeight()) {
        if (streamingTexture_ != nullptr) {
            SDL_DestroyTexture(streamingTexture_);
        }
        streamingTexture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                              frame.getWidth(), frame.getHeight());
        if (streamingTexture_ == nullptr) {
            return;
        }
        // The frame is shown as it is: its premultiplied pixels are already over black.
        SDL_SetTextureBlendMode(streamingTexture_, SDL_BLENDMODE_NONE);
        streamingWidth_ = frame.getWidth();
        streamingHeight_ = frame.getHeight();
    }
    SDL_UpdateTexture(streamingTexture_, nullptr, frame.getData(), frame.getPitch());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, streamingTexture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

Size SdlWindow::getWindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize) {
    if (windowSize.width <= 0.0f || windowSize.height <= 0.0f) {
        return {};
    }
    return {windowPoint.x * designSize.width / windowSize.width,
            designSize.height - windowPoint.y * designSize.height / windowSize.height};
}

Size SdlWindow::fitWindowSize(Size usable, Size designSize) {
    const float aspect = designSize.width / designSize.height;
    float height = usable.height * kShareOfDisplay;
    float width = height * aspect;
    if (width > usable.width * kShareOfDisplay) {
        width = usable.width * kShareOfDisplay;
        height = width / aspect;
    }
    return {std::max(1.0f, std::round(width)), std::max(1.0f, std::round(height))};
}

Vec2 SdlWindow::toDesign(int windowX, int windowY) const {
    return windowToDesign({static_cast<float>(windowX), static_cast<float>(windowY)},
                          getWindowSize(), designSize_);
}

void SdlWindow::updateBackground(std::vector<WindowEvent>& events) {
    const bool background = minimized_ || focusLost_;
    if (background == inBackground_) {
        return;
    }
    inBackground_ = background;
    if (background && fingerDown_) {
        fingerDown_ = false;
        events.push_back({WindowEvent::Type::FingerCancel, lastFinger_});
    }
    events.push_back(
        {background ? WindowEvent::Type::Background : WindowEvent::Type::Foreground, {}});
}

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
                if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    fingerDown_ = true;
                    lastFinger_ = toDesign(event.button.x, event.button.y);
                    events.push_back({WindowEvent::Type::FingerDown, lastFinger_});
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown_) {
                    lastFinger_ = toDesign(event.motion.x, event.motion.y);
                    events.push_back({WindowEvent::Type::FingerMove, lastFinger_});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                    fingerDown_ = false;
                    lastFinger_ = toDesign(event.button.x, event.button.y);
                    events.push_back({WindowEvent::Type::FingerUp, lastFinger_});
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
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
                updateBackground(events);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimized_ = true;
                updateBackground(events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimized_ = false;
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
