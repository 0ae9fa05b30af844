#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>

#include <vector>

#include "engine/backend/SdlWindow.h"

namespace engine {
namespace {

constexpr Size kDesign{640.0f, 1136.0f};

TEST(SdlWindowTest, WindowPointsMapToDesignSpaceInvertingTheExactFit) {
    struct Case {
        Vec2 window;
        Size windowSize;
        Vec2 design;
    };
    const Case cases[] = {
        {{0, 0}, {320, 568}, {0, 1136}},
        {{320, 568}, {320, 568}, {640, 0}},
        {{160, 142}, {320, 568}, {320, 852}},
        // A window stretched out of the design's aspect scales x and y independently.
        {{500, 100}, {1000, 200}, {320, 568}},
    };
    for (const Case& c : cases) {
        const Vec2 design = SdlWindow::windowToDesign(c.window, c.windowSize, kDesign);
        EXPECT_FLOAT_EQ(design.x, c.design.x);
        EXPECT_FLOAT_EQ(design.y, c.design.y);
    }
}

TEST(SdlWindowTest, WindowFitsTheDisplayAtTheDesignAspect) {
    struct Case {
        Size usable;
        Size window;
    };
    const Case cases[] = {
        {{1920, 1080}, {548, 972}},
        // A narrow display limits the width instead.
        {{400, 2000}, {360, 639}},
    };
    for (const Case& c : cases) {
        const Size window = SdlWindow::fitWindowSize(c.usable, kDesign);
        EXPECT_FLOAT_EQ(window.width, c.window.width);
        EXPECT_FLOAT_EQ(window.height, c.window.height);
    }
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            saved_ = previous;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Runs `body` with SDL_VIDEODRIVER set to `driver`.
template <typename F>
void withVideoDriver(const char* driver, F&& body) {
    const ScopedEnvironment videoDriver("SDL_VIDEODRIVER", driver);
    // The offscreen driver would load the system's EGL, whose drivers leak on their own under
    // the leak checker; these windows need no GL.
    const ScopedEnvironment noEgl("SDL_VIDEO_EGL_DRIVER", "no-egl-wanted");
    body();
}

TEST(SdlWindowTest, WithoutAVideoDeviceOpeningSaysNoDisplay) {
    withVideoDriver("no-such-driver", [] {
        const SdlWindow::OpenResult result = SdlWindow::open("test window", {640.0f, 1136.0f});
        EXPECT_FALSE(result.window);
        EXPECT_EQ(result.error.rfind("no display: ", 0), 0u) << result.error;
    });
}

class OffscreenWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        withVideoDriver("offscreen", [this] {
            opened = SdlWindow::open("test window", {640.0f, 1136.0f});
        });
        if (!opened.window) {
            GTEST_SKIP() << "SDL has no offscreen driver here: " << opened.error;
        }
        size = opened.window->getWindowSize();
    }

    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        push(event);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        push(event);
    }
    std::vector<WindowEvent::Type> types() {
        std::vector<WindowEvent::Type> result;
        for (const WindowEvent& event : opened.window->pollEvents()) {
            result.push_back(event.type);
        }
        return result;
    }

    SdlWindow::OpenResult opened;
    Size size;
};

using Type = WindowEvent::Type;

TEST_F(OffscreenWindowTest, LeftButtonIsTheFingerInDesignCoordinates) {
    EXPECT_NEAR(size.width / size.height, 640.0f / 1136.0f, 0.005f);
    opened.window->pollEvents();
    mouse(SDL_MOUSEMOTION, 1, 1);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(size.width / 2), static_cast<int>(size.height / 4));
    mouse(SDL_MOUSEMOTION, 0, static_cast<int>(size.height));
    mouse(SDL_MOUSEBUTTONUP, 0, static_cast<int>(size.height));
    const std::vector<WindowEvent> events = opened.window->pollEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::FingerDown);
    EXPECT_NEAR(events[0].location.x, 320.0f, 2.0f);
    EXPECT_NEAR(events[0].location.y, 852.0f, 2.0f);
    EXPECT_EQ(events[1].type, Type::FingerMove);
    EXPECT_EQ(events[2].type, Type::FingerUp);
    EXPECT_FLOAT_EQ(events[2].location.x, 0.0f);
    EXPECT_FLOAT_EQ(events[2].location.y, 0.0f);

    opened.window->present(*Texture::create(640, 1136));
}

TEST_F(OffscreenWindowTest, BackgroundAndForegroundAreSentOncePerChange) {
    opened.window->pollEvents();
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(types(), (std::vector<Type>{Type::FingerDown, Type::FingerCancel, Type::Background}));
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(types(), (std::vector<Type>{Type::Foreground}));

    window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(types(), (std::vector<Type>{Type::Quit}));
}

}  // namespace
}  // namespace engine
