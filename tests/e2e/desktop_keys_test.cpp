// The desktop's keys in the game, through the window loop: SDL key events pushed into an
// offscreen window arrive as the taps they stand for, on the screens they act on.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopKeys.h"
#include "app/ScriptDriver.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MuteSwitch.h"
#include "engine/core/Director.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "story/StoryLayer.h"
#include "tests/e2e/E2eGame.h"

namespace {

// Frames long enough to pass the title and its fade in a moment of real time.
constexpr float WINDOW_FRAME = 0.1f;
// Game seconds between the tap on the title and the first look at the main scene, with time to
// spare over the two-second fade.
constexpr float INTO_MAIN_SCENE = 3.5f;

// One entry of the script that playInWindow plays.
struct Step {
    // Game seconds after the step before.
    float after;
    // Called from the frame hook. A failed ASSERT inside leaves this step alone and the later
    // steps still run, so they have to check again the pointers they share.
    std::function<void()> act;
};

// Plays scripted steps in a real window loop on SDL's offscreen and dummy drivers. The variables
// are set before the loop starts because SDL reads them when it initialises, and they are removed
// afterwards so that they do not reach other tests.
class DesktopKeysTest : public E2eGame {
  protected:
    void SetUp() override {
        E2eGame::SetUp();
        // The offscreen driver needs no GL; the system's EGL would only leak under the checker.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_VIDEO_EGL_DRIVER", "no-egl-wanted", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_VIDEO_EGL_DRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
        E2eGame::TearDown();
    }

    // Runs the game in the window, doing each step when its time has come; the window closes
    // after the last. Every step runs, or the test fails.
    void playInWindow(std::vector<Step> steps) {
        // Index of the first step still to be done, and so also the number of steps done, which is
        // compared with the size of the script at the end.
        std::size_t next = 0;
        float waited = 0.0f;
        const engine::FrameHook hook = [&](float dt, const engine::Texture*) {
            waited += dt;
            // The small tolerance makes up for rounding when frames of 0.1 s are added: a step due
            // after 0.5 s runs on the fifth frame even if the sum lands just below. The loop lets
            // steps with no wait share a frame.
            while (next < steps.size() && waited + 1e-4f >= steps[next].after) {
                // The next delay counts from the frame in which this step ran, so time past the
                // due moment is not carried over.
                waited = 0.0f;
                steps[next++].act();
            }
            // Checked in the same frame as the last step, so a key whose effect matters needs
            // another step after it.
            if (next == steps.size()) {
                engine::Director::getInstance().end();
            }
        };
        engine::WindowHooks hooks;
        // Keys from the window go to DesktopKeys, and a change of the mute goes to the sign on the
        // overlay; the tests below look at what comes out of these two.
        hooks.keyPressed = [](engine::WindowKey key) { DesktopKeys::press(key); };
        hooks.muteSwitched = [this](bool muted) { overlay->showMuteSign(muted); };
        // Without a window no step could run, so the reason is reported as a failure.
        hooks.withoutWindow = [](const std::string& why) {
            ADD_FAILURE() << why;
            return 1;
        };
        EXPECT_EQ(engine::WindowLoop::run(application, "test", WINDOW_FRAME, hook, hooks), 0);
        EXPECT_EQ(next, steps.size());
    }

    // Puts a key press into SDL's queue, which copies the event. The window loop picks it up
    // later, so the effect is checked in a following step and not right after the push.
    static void pushKey(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }
    static void tapTitle() {
        using Phase = engine::EventDispatcher::TouchPhase;
        // Began and Ended carry the same touch id and place, which makes them one tap without
        // movement.
        engine::Director::getInstance().queueTouch(Phase::Began, 0, SCREEN_CENTRE);
        engine::Director::getInstance().queueTouch(Phase::Ended, 0, SCREEN_CENTRE);
    }
};

TEST_F(DesktopKeysTest, SpaceAndEnterReadTheStoryOnAsATapOnItsTextWindowDoes) {
    // Filled in by one step and read by later ones, so these live outside the script and the steps
    // capture them by reference.
    const StoryLayer* story = nullptr;
    std::string shown;
    // Joins the story's current text with what its label shows, so that a change in either counts.
    // The first line must be typed out before the text is remembered, or the typing itself would
    // look like reading on.
    const auto storyText = [&story] {
        return story->getCurrentText() + "|" + story->getTextLabel()->getString();
    };
    playInWindow({
        {1.0f, tapTitle},
        {INTO_MAIN_SCENE,
         [&] {
             MainScene* main = runningMainScene();
             ASSERT_NE(main, nullptr);
             story = dynamic_cast<const StoryLayer*>(main->getCurrentLayer());
             ASSERT_NE(story, nullptr) << "a new game opens on the opening";
         }},
        // Long enough for the first line to be typed out.
        {8.0f, [&] { shown = storyText(); }},
        {1.0f,
         [&] {
             EXPECT_EQ(storyText(), shown) << "the story waits for a tap";
             pushKey(SDLK_SPACE);
         }},
        {1.0f,
         [&] {
             EXPECT_NE(storyText(), shown) << "Space read on";
             shown = storyText();
             pushKey(SDLK_RETURN);
         }},
        {1.0f, [&] { EXPECT_NE(storyText(), shown) << "Enter read on"; }},
    });
}

TEST_F(DesktopKeysTest, EscapeCancelsTheAlertAndTheDialogAndLeavesATabAlone) {
    // Saved before the window opens. A new game would open on the story, as the test above
    // expects, and not in the room.
    saveRoomGame(MONTH_APRIL, 3, 3, 0);
    RoomLayer* room = nullptr;
    MainScene* main = nullptr;
    int love = 0;
    // Starts at -1, which is no button's index, so that an alert left unanswered differs from one
    // answered with its first button, 0.
    int pressed = -1;
    playInWindow({
        {1.0f, tapTitle},
        {INTO_MAIN_SCENE,
         [&] {
             main = runningMainScene();
             ASSERT_NE(main, nullptr);
             room = dynamic_cast<RoomLayer*>(main->getCurrentLayer());
             ASSERT_NE(room, nullptr);
             // Remembered before the keys are pushed, so that the next step can tell whether Space
             // acted on the room.
             love = game->calendar().getLove();
             pushKey(SDLK_ESCAPE);
             pushKey(SDLK_SPACE);
         }},
        {1.0f,
         [&] {
             EXPECT_EQ(main->getCurrentLayer(), room) << "Escape on a tab does nothing";
             EXPECT_EQ(game->calendar().getLove(), love) << "nor does Space";
             // Opens the offer through its callback, without looking for the button on the screen.
             room->adButtonCallback(nullptr);
         }},
        {1.0f,
         [&] {
             ASSERT_NE(room->getAdWindow(), nullptr);
             pushKey(SDLK_ESCAPE);
         }},
        {1.5f,
         [&] {
             EXPECT_EQ(room->getAdWindow(), nullptr) << "Escape is the offer's no button";
             Native_AlertView("", "?", "いいえ", "はい",
                              [&pressed](int index) { pressed = index; });
         }},
        {0.5f,
         [&] {
             // Escape must find the alert open, or the check in the next step would say nothing
             // about the key.
             ASSERT_TRUE(overlay->isAlertOpen());
             pushKey(SDLK_ESCAPE);
         }},
        {0.5f,
         [&] {
             EXPECT_FALSE(overlay->isAlertOpen());
             EXPECT_EQ(pressed, 0) << "the alert's first button, いいえ";
         }},
    });
}

TEST_F(DesktopKeysTest, MMutesAndUnmutesTheSoundWithASignForAMoment) {
    // False too when the audio engine is not a MuteSwitch, so that a missing switch fails the
    // check for silence instead of crashing.
    const auto muted = [] {
        const auto* sound = dynamic_cast<const engine::MuteSwitch*>(&engine::getAudioEngine());
        return sound && sound->isMuted();
    };
    // Empty when no sign is visible: the search then gives null, and the cast of null stays null.
    const auto signText = [] {
        const auto* text = dynamic_cast<const engine::Label*>(
            ScriptDriver::findVisibleNode(std::string("mute_sign_text")));
        return text ? text->getString() : std::string();
    };
    // The title is not tapped here, so the key is tried before the main scene is reached.
    playInWindow({
        {0.2f, [] { pushKey(SDLK_m); }},
        {0.2f,
         [&] {
             EXPECT_TRUE(muted());
             EXPECT_EQ(signText(), "ミュート");
         }},
        {2.0f,
         [&] {
             EXPECT_EQ(signText(), "") << "the sign goes after a moment";
             pushKey(SDLK_m);
         }},
        {0.2f,
         [&] {
             EXPECT_FALSE(muted());
             EXPECT_EQ(signText(), "音 オン");
         }},
    });
}

TEST_F(DesktopKeysTest, EnterPressesTheDefaultButtonOfTheAlertAndOfTheDialog) {
    saveRoomGame(MONTH_APRIL, 3, 3, 0);
    RoomLayer* room = nullptr;
    // Set by the answer to the alert: 0 would be いいえ and 1 はい, so the default button is the second
    // one here.
    int pressed = -1;
    bool okPressed = false;
    playInWindow({
        {1.0f, tapTitle},
        {INTO_MAIN_SCENE,
         [&] {
             MainScene* main = runningMainScene();
             ASSERT_NE(main, nullptr);
             room = dynamic_cast<RoomLayer*>(main->getCurrentLayer());
             ASSERT_NE(room, nullptr);
             Native_AlertView("", "?", "いいえ", "はい",
                              [&pressed](int index) { pressed = index; });
         }},
        {0.5f, [] { pushKey(SDLK_RETURN); }},
        {0.5f,
         [&] {
             EXPECT_FALSE(overlay->isAlertOpen());
             EXPECT_EQ(pressed, 1) << "the alert's second button, はい";
             // An alert with one button takes a callback without an index, hence the separate
             // flag. The keypad's Enter has a key code of its own, so it is tried here beside
             // Return.
             Native_AlertView("", "!", "OK", [&okPressed] { okPressed = true; });
         }},
        {0.5f, [] { pushKey(SDLK_KP_ENTER); }},
        {0.5f,
         [&] {
             EXPECT_TRUE(okPressed) << "a single button is the default";
             room->adButtonCallback(nullptr);
         }},
        {1.0f,
         [&] {
             // The offer has to be up first, since its window is also null before it opens.
             ASSERT_NE(room->getAdWindow(), nullptr);
             pushKey(SDLK_RETURN);
         }},
        {1.5f, [&] { EXPECT_EQ(room->getAdWindow(), nullptr) << "Enter is the offer's はい"; }},
    });
}

TEST_F(DesktopKeysTest, SpaceTurnsATutorialPageAndEscapeClosesTheLastOne) {
    saveRoomGame(MONTH_APRIL, 3, 3, 0);
    // Empty until the run of pages closes. The callback receives the first page of the run, not
    // the last one shown, which is why TUTORIAL_UNIT_NAMED is expected at the end.
    std::optional<TutorialType> closed;
    MainScene* main = nullptr;
    playInWindow({
        {1.0f, tapTitle},
        {INTO_MAIN_SCENE,
         [&] {
             main = runningMainScene();
             ASSERT_NE(main, nullptr);
             // Two pages are needed: the first offers 次へ, which Escape must leave alone, and the
             // last offers 閉じる, which Escape presses.
             ASSERT_TRUE(main->getScenes().showTutorials(
                 main, {TUTORIAL_UNIT_NAMED, TUTORIAL_IDOL_BORN}, 0.0f,
                 [&closed](TutorialType first) { closed = first; }, {}));
         }},
        {1.5f, [] { pushKey(SDLK_ESCAPE); }},
        {0.5f,
         [&] {
             // Checked again because a failed ASSERT in the step before would not have stopped
             // this one.
             ASSERT_NE(main, nullptr);
             EXPECT_TRUE(main->getScenes().isTutorialShowing())
                 << "a page with 次へ has nothing to close";
             pushKey(SDLK_SPACE);
         }},
        {1.0f,
         [&] {
             ASSERT_NE(main, nullptr);
             ASSERT_TRUE(main->getScenes().isTutorialShowing());
             // Turning from the first page to the second must not count as closing the run.
             EXPECT_FALSE(closed);
             pushKey(SDLK_ESCAPE);
         }},
        {1.5f,
         [&] {
             ASSERT_NE(main, nullptr);
             EXPECT_FALSE(main->getScenes().isTutorialShowing()) << "Escape is the 閉じる";
             EXPECT_EQ(closed, TUTORIAL_UNIT_NAMED);
         }},
    });
}

}  // namespace
