/*
 * Checks how the window fits the 640 by 1136 design into other sizes, and what its event polling
 * reports. The first tests call static geometry functions and open no window. Most of the rest
 * open a real SDL window on the offscreen driver, push raw SDL events into the queue and compare
 * what `pollEvents` returns. Where leftovers would spoil a count, a test polls once first to drop
 * the events of opening. Polling also acts on the full-screen keys, so a poll must come between
 * such a key and the check of its effect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#include <vector>

#include "engine/backend/SdlWindow.h"
#include "engine/backend/WindowCompositor.h"

namespace engine {
namespace {

constexpr Size kDesign{640.0f, 1136.0f};

// Window y runs down from the top and design y up from the bottom, so window (160, 142) at scale
// 0.5 is 284 below the top and lands on 1136 - 284 = 852. The scale is the smaller of the two
// ratios: for 1000 by 568 it is min(1.5625, 0.5), which leaves (1000 - 320) / 2 = 340 of bar on
// each side.
TEST(SdlWindowTest, ThePictureKeepsItsAspectBetweenBarsAndClicksInTheBarsAreNoTouch) {
    struct Case {
        Vec2 window;
        Size windowSize;
        std::optional<Vec2> design;
    };
    // The misses sit one pixel outside the picture. The wide one spans 340 to 660, so 339 and 661
    // miss; the tall one runs from (1000 - 568) / 2 = 216 to 784, so 215 and 785 miss. A window of
    // no size has no point at all.
    const Case cases[] = {
        {{0, 0}, {320, 568}, Vec2{0, 1136}},
        {{320, 568}, {320, 568}, Vec2{640, 0}},
        {{160, 142}, {320, 568}, Vec2{320, 852}},
        // A wide window: the picture is 320 wide in the middle, bars left and right.
        {{340, 0}, {1000, 568}, Vec2{0, 1136}},
        {{500, 142}, {1000, 568}, Vec2{320, 852}},
        {{339, 284}, {1000, 568}, std::nullopt},
        {{661, 284}, {1000, 568}, std::nullopt},
        // A tall window: bars above and below.
        {{160, 216}, {320, 1000}, Vec2{320, 1136}},
        {{160, 215}, {320, 1000}, std::nullopt},
        {{160, 785}, {320, 1000}, std::nullopt},
        {{0, 0}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> design =
            SdlWindow::windowToDesign(c.window, c.windowSize, kDesign);
        // Compared first, and fatal on a mismatch, because the checks below read through both
        // optionals.
        ASSERT_EQ(design.has_value(), c.design.has_value())
            << c.window.x << "," << c.window.y << " in " << c.windowSize.width << "x"
            << c.windowSize.height;
        if (design) {
            EXPECT_FLOAT_EQ(design->x, c.design->x);
            EXPECT_FLOAT_EQ(design->y, c.design->y);
        }
    }
}

// A window of 641 by 1137 has a picture about 640.56 wide. Rounding that to 641 would shift the
// aspect by about 0.0004, more than the 0.0001 allowed, so the rectangle has to stay fractional.
TEST(SdlWindowTest, ThePictureCentreIsTheDesignCentreAtAnyWindowSize) {
    for (const Size windowSize :
         {Size{320, 568}, Size{1000, 568}, Size{320, 1000}, Size{1920, 1080}, Size{641, 1137}}) {
        const Rect picture = SdlWindow::pictureRect(windowSize, kDesign);
        EXPECT_NEAR(picture.size.width / picture.size.height, 640.0f / 1136.0f, 1e-4f);
        const std::optional<Vec2> centre = SdlWindow::windowToDesign(
            {windowSize.width / 2, windowSize.height / 2}, windowSize, kDesign);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, 320.0f, 1e-3f);
        EXPECT_NEAR(centre->y, 568.0f, 1e-3f);
    }
    // A finger already down that moves into a bar stays on the picture's edge.
    const Vec2 edge = SdlWindow::windowToDesignClamped({0, 142}, {1000, 568}, kDesign);
    EXPECT_FLOAT_EQ(edge.x, 0.0f);
    EXPECT_FLOAT_EQ(edge.y, 852.0f);
}

// The window takes 90 % of the display on the side that limits it: 1080 * 0.9 = 972 high gives 972
// * 640 / 1136 = 547.6, so 548 wide. At 1000 by 2000 the width limits, at 900. For 1280 by 690, 90
// % would be 621, under 70 % of the design's height (795), so the window takes the full 690.
TEST(SdlWindowTest, WindowFitsTheDisplayAtTheDesignAspect) {
    struct Case {
        Size usable;
        Size window;
    };
    const Case cases[] = {
        {{1920, 1080}, {548, 972}},
        // A narrow display limits the width instead.
        {{1000, 2000}, {900, 1598}},
        // Where 90 % would shrink the text past reading, the window takes what the display holds.
        {{1280, 690}, {388, 690}},
        {{400, 2000}, {400, 710}},
    };
    for (const Case& c : cases) {
        const Size window = SdlWindow::fitWindowSize(c.usable, kDesign);
        EXPECT_FLOAT_EQ(window.width, c.window.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_FLOAT_EQ(window.height, c.window.height) << c.usable.width << "x" << c.usable.height;
    }
}

// 70 % of the design keeps the header's labels readable; a display that cannot hold that much
// gives all it has.
TEST(SdlWindowTest, TheWindowShrinksNoFurtherThanTheTextStaysReadable) {
    // 70 % of 640 by 1136 is 448 by 795.2, and the fraction is dropped. A display 690 high cannot
    // hold 795, so the least height falls to 690; otherwise the window would be held larger than
    // its screen.
    const Size large = SdlWindow::minimumWindowSize({1920, 1080}, kDesign);
    EXPECT_FLOAT_EQ(large.width, 448.0f);
    EXPECT_FLOAT_EQ(large.height, 795.0f);
    const Size small = SdlWindow::minimumWindowSize({1280, 690}, kDesign);
    EXPECT_FLOAT_EQ(small.height, 690.0f);
    EXPECT_LE(small.width, 1280.0f);
}

// A window manager puts a new window's frame where the window asks to be, and its drawable area
// a title bar lower: the place kept is the frame's, so that the window comes back where it was.
TEST(SdlWindowTest, AWindowReopenedThreeTimesUnderAFrameDoesNotCreep) {
    constexpr int TITLE_BAR = 20;
    constexpr int BORDER = 2;
    // Plays the window manager: the place asked for becomes the frame's corner, so the drawable
    // area starts at 300 + 2 = 302 and 100 + 20 = 120.
    const auto openUnderAWindowManager = [](const WindowPlacement& asked) {
        WindowPlacement drawable = asked;
        drawable.x += BORDER;
        drawable.y += TITLE_BAR;
        return drawable;
    };
    WindowPlacement remembered{300, 100, 548, 972, false};
    const WindowPlacement first = openUnderAWindowManager(remembered);
    for (int run = 0; run < 3; ++run) {
        const WindowPlacement drawable = openUnderAWindowManager(remembered);
        EXPECT_EQ(drawable, first) << "run " << run;
        // Takes the frame off again before the place is kept: 302 - 2 and 120 - 20 give back 300
        // and 100. Keeping the drawable area's place instead would put the next run at 304 and
        // 140.
        remembered = SdlWindow::framePlacement(drawable, BORDER, TITLE_BAR);
    }
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
  public:
    // The name is kept as a pointer, so the string must outlive the object, as a literal does.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            // Copied before `setenv`, which may invalidate the text `getenv` returned.
            saved_ = previous;
        }
        ::setenv(name, value, 1);
    }
    // An empty `saved_` means the variable did not exist, so it is removed; one that was set to an
    // empty string gets that string back.
    ~ScopedEnvironment() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Runs `body` with SDL_VIDEODRIVER set to `driver`.
template <typename F>
void withVideoDriver(const char* driver, F&& body) {
    // Both variables hold only while `body` runs, so the window has to be opened inside it: SDL
    // reads the driver's name when its video part starts.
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
        // `rfind` from position 0 can match only at the start, so a result of 0 means the text
        // begins with the prefix and the reason follows it.
        EXPECT_EQ(result.error.rfind("no display: ", 0), 0u) << result.error;
    });
}

// Opens an offscreen window for each test and offers helpers that push raw SDL events. gtest
// builds a new fixture per test, so `opened` and `size` start fresh; the event queue belongs to
// SDL, not to the fixture.
class OffscreenWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        withVideoDriver("offscreen", [this] {
            opened = SdlWindow::open("test window", {640.0f, 1136.0f});
        });
        // Skipping in SetUp keeps the test body from running, where `types` and the tests would
        // dereference a null window.
        if (!opened.window) {
            GTEST_SKIP() << "SDL has no offscreen driver here: " << opened.error;
        }
        size = opened.window->getWindowSize();
    }

    // Taken by value so that the helper stamps its own copy. SDL copies the event into its queue,
    // and the window sees it only at the next poll.
    void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the type decides which member may be filled. `button` counts
        // only for presses and releases.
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
    // Drains the queue, so each call lists only what came since the last poll.
    std::vector<WindowEvent::Type> types() {
        std::vector<WindowEvent::Type> result;
        for (const WindowEvent& event : opened.window->pollEvents()) {
            result.push_back(event.type);
        }
        return result;
    }

    // The window the fixture opened is the newest one; SDL numbers windows as it makes them.
    static SDL_Window* newestWindow() {
        SDL_Window* newest = nullptr;
        // The last hit wins, so the result is the live window with the highest id below 4096, or
        // null when there is none.
        for (Uint32 id = 1; id < 4096; ++id) {
            newest = SDL_GetWindowFromID(id) ? SDL_GetWindowFromID(id) : newest;
        }
        return newest;
    }

    SdlWindow::OpenResult opened;
    Size size;
};

using Type = WindowEvent::Type;

// The move before the press and the right button give nothing, so five pushed events leave three.
// The press at half the width and a quarter of the height lands on x 320 and y 1136 * 3 / 4 = 852,
// and the tolerance of 2 covers the cut to whole pixels. The lower left corner is the design's
// origin.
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

    // Presents a whole frame, with no changed areas named. Nothing is compared afterwards, so this
    // shows only that the call returns.
    opened.window->present(*Texture::create(640, 1136));
}

// Losing focus and then being minimized is one change, so one Background; being restored does not
// count as a return while focus is missing. The finger still down is cancelled before Background,
// so no touch stays open. A close followed by a quit likewise makes one Quit.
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

TEST_F(OffscreenWindowTest, KeysAreSentOnceAndF11TogglesFullScreen) {
    opened.window->pollEvents();
    const auto key = [this](SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat;
        push(event);
    };
    // Of these seven presses four come through: the repeated space, M with Ctrl and the unmapped A
    // are dropped.
    key(SDLK_SPACE);
    key(SDLK_SPACE, KMOD_NONE, 1);
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    key(SDLK_m);
    key(SDLK_m, KMOD_LCTRL);
    key(SDLK_a);
    std::vector<WindowKey> keys;
    for (const WindowEvent& event : opened.window->pollEvents()) {
        ASSERT_EQ(event.type, Type::Key);
        keys.push_back(event.key);
    }
    EXPECT_EQ(keys, (std::vector<WindowKey>{WindowKey::Advance, WindowKey::Confirm, WindowKey::Back,
                                            WindowKey::Mute}));

    const WindowPlacement windowed = opened.window->getPlacement();
    EXPECT_FALSE(windowed.fullScreen);
    key(SDLK_F11);
    // The toggle happens while `types` polls, so this call must come before the state is read. The
    // window uses the key up itself and sends no event.
    EXPECT_TRUE(types().empty());
    EXPECT_TRUE(opened.window->isFullScreen());
    EXPECT_TRUE(opened.window->getPlacement().fullScreen);
    EXPECT_EQ(opened.window->getPlacement().width, windowed.width)
        << "the place to come back to is the window's";
    // No window manager frames an offscreen window: the window itself becomes the display's size,
    // and the picture, drawn at the window's size, with it.
    SDL_Rect display{0, 0, 0, 0};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    EXPECT_EQ(opened.window->getWindowSize().width, static_cast<float>(display.w));
    EXPECT_EQ(opened.window->getWindowSize().height, static_cast<float>(display.h));
    // Alt+Enter is the other toggle; without the modifier the same key came out as Confirm above.
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(types().empty());
    EXPECT_FALSE(opened.window->isFullScreen());
    EXPECT_EQ(opened.window->getPlacement(), windowed) << "back where it was";
    EXPECT_EQ(opened.window->getWindowSize().width, static_cast<float>(windowed.width));
}

// The window's pixels after a run of frames presented in parts, and again after a resize, are
// those of the last frame composed whole at the window's size.
TEST_F(OffscreenWindowTest, FramesPresentedInPartsShowTheLastFrameWholeAtAnySize) {
    SDL_Window* newest = newestWindow();
    ASSERT_NE(newest, nullptr);
    RefPtr<Texture> frame = Texture::create(640, 1136);
    // Paints a block of 90 by 70 and returns its bounds, the maximum being exclusive. Each step
    // moves it by 40 and 30, so neighbours share 50 by 40 pixels; red and blue depend on `step`,
    // so a block left over from an earlier step shows as a wrong colour. The casts wrap: blue at
    // step 12 is 480 - 256 = 224.
    const auto stripe = [&frame](int step) {
        const PixelRect area{40 * step, 30 * step, 40 * step + 90, 30 * step + 70};
        std::uint8_t* data = frame->getData();
        for (int y = area.minY; y < area.maxY; ++y) {
            for (int x = area.minX; x < area.maxX; ++x) {
                std::uint8_t* pixel = data + y * frame->getPitch() + x * 4;
                pixel[0] = static_cast<std::uint8_t>(x * 7 + step);
                pixel[1] = static_cast<std::uint8_t>(y * 3);
                pixel[2] = static_cast<std::uint8_t>(step * 40);
                pixel[3] = 255;
            }
        }
        return area;
    };
    // Composes the frame whole with a new compositor, which has no earlier frames to lean on, and
    // compares the result with the window pixel by pixel. The surface is fetched on each call
    // because a resize invalidates the old one. A failed ASSERT leaves only this lambda, not the
    // test.
    const auto expectWindowShowsFrame = [&] {
        SDL_Surface* surface = SDL_GetWindowSurface(newest);
        ASSERT_NE(surface, nullptr);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(surface->w * surface->h * 4));
        WindowCompositor().composeAll(
            *frame, {bytes.data(), surface->w * 4, surface->w, surface->h, false});
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                Uint32 shown = 0;
                // Rows are found by the surface's pitch, which may exceed its width times 4, and
                // `memcpy` reads the pixel without asking for alignment. SDL_GetRGB then undoes
                // the surface's own channel order.
                std::memcpy(
                    &shown,
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4,
                    4);
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(shown, surface->format, &r, &g, &b);
                const std::uint8_t* wanted =
                    &bytes[static_cast<std::size_t>((y * surface->w + x) * 4)];
                ASSERT_EQ((std::vector<int>{r, g, b}),
                          (std::vector<int>{wanted[0], wanted[1], wanted[2]}))
                    << "pixel " << x << "," << y << " of " << surface->w << "x" << surface->h;
            }
        }
    };
    frame->clear({20, 40, 60, 255});
    // Whole the first time, so that the twelve partial presents have a complete picture to build
    // on.
    opened.window->present(*frame);
    for (int step = 0; step < 12; ++step) {
        opened.window->present(*frame, {stripe(step)});
    }
    expectWindowShowsFrame();
    // At 900 by 1136 the scale is 1 and each bar is (900 - 640) / 2 = 130 wide, so what the window
    // showed before no longer fits. The poll makes it ask for a repaint, and the next present must
    // then draw the whole frame although it is given one stripe.
    SDL_SetWindowSize(newest, 900, 1136);
    opened.window->pollEvents();
    ASSERT_TRUE(opened.window->needsRepaint());
    opened.window->present(*frame, {stripe(12)});
    expectWindowShowsFrame();
}

TEST_F(OffscreenWindowTest, APressInTheBarsOfAWideWindowIsNoFinger) {
    SDL_Window* newest = newestWindow();
    ASSERT_NE(newest, nullptr);
    // Wide, and no lower than the window's least height.
    SDL_SetWindowSize(newest, 2000, 1136);
    opened.window->pollEvents();
    if (opened.window->getWindowSize().width != 2000.0f) {
        GTEST_SKIP() << "this SDL cannot resize an offscreen window";
    }
    // The picture spans (2000 - 640) / 2 = 680 to 1320. A press at 100 is in the left bar, and its
    // release has no finger to end, so neither is sent. The press at 1000 gives 1000 - 680 = 320;
    // with that finger down, the move to 1900 is held at 640 instead of being dropped.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 568);
    mouse(SDL_MOUSEBUTTONUP, 100, 568);
    EXPECT_TRUE(types().empty());
    mouse(SDL_MOUSEBUTTONDOWN, 1000, 568);
    mouse(SDL_MOUSEMOTION, 1900, 568);
    const std::vector<WindowEvent> events = opened.window->pollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].location.x, 320.0f, 1.0f);
    EXPECT_NEAR(events[0].location.y, 568.0f, 1.0f);
    EXPECT_FLOAT_EQ(events[1].location.x, 640.0f) << "held at the picture's right edge";
}

TEST_F(OffscreenWindowTest, TheWindowDoesNotShrinkBelowItsLeastSize) {
    SDL_Window* newest = newestWindow();
    ASSERT_NE(newest, nullptr);
    SDL_SetWindowSize(newest, 365, 648);
    opened.window->pollEvents();
    SDL_Rect usable{0, 0, 0, 0};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const Size least = SdlWindow::minimumWindowSize(
        {static_cast<float>(usable.w), static_cast<float>(usable.h)}, kDesign);
    // Proves that the size asked for was too small. On a display no higher than 648 the least
    // height would not exceed it, and the two checks below would say little.
    EXPECT_GT(least.height, 648.0f);
    EXPECT_GE(opened.window->getWindowSize().width, least.width);
    EXPECT_GE(opened.window->getWindowSize().height, least.height);
}

// Without a window manager, full screen is a window as large as the display with no flag to say
// so: that size is never kept as the window's.
TEST_F(OffscreenWindowTest, AWindowTheSizeOfTheDisplayIsNotRememberedAsItsSize) {
    SDL_Window* newest = newestWindow();
    ASSERT_NE(newest, nullptr);
    const WindowPlacement windowed = opened.window->getPlacement();
    SDL_Rect display{0, 0, 0, 0};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    SDL_SetWindowSize(newest, display.w, display.h);
    opened.window->pollEvents();
    if (opened.window->getWindowSize().width != static_cast<float>(display.w)) {
        GTEST_SKIP() << "this SDL cannot resize an offscreen window";
    }
    // The window really has the display's size by now, yet the placement must still give the size
    // from before.
    EXPECT_EQ(opened.window->getPlacement().width, windowed.width);
    EXPECT_EQ(opened.window->getPlacement().height, windowed.height);
}

// Both presses are queued before a single poll, so the second has to be swallowed within it.
TEST_F(OffscreenWindowTest, CtrlQQuitsOnce) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_q;
    event.key.keysym.mod = KMOD_LCTRL;
    push(event);
    push(event);
    EXPECT_EQ(types(), std::vector<Type>{Type::Quit});
}

TEST_F(OffscreenWindowTest, ARememberedPlaceOffEveryDisplayIsNotUsed) {
    // Lets go of the fixture's window first. The driver has to be named again because
    // `withVideoDriver` put the old value back after SetUp.
    opened = {};
    withVideoDriver("offscreen", [this] {
        opened = SdlWindow::open("test window", kDesign,
                                 WindowPlacement{-50000, -50000, 400, 700, false});
    });
    ASSERT_TRUE(opened.window);
    // Only the refused x is ruled out; where the window goes instead is left open.
    EXPECT_NE(opened.window->getPlacement().x, -50000);
}

}  // namespace
}  // namespace engine
