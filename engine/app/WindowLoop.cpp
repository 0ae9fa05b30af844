/*
 * Runs an application in a window, from opening it to the exit code. Each turn of the loop waits
 * until a frame is due or input brings it forward, passes the collected events on, steps the
 * director and then draws. The scene draws into a recorder, and only afterwards are the changes
 * drawn into the frame buffer and presented. Two times steer the pace: last is when the previous
 * frame began and gives dt, while due is the next beat of the cadence. The director holds a plain
 * pointer to the recorder, so it is taken back before the function returns.
 */
#include "engine/app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MuteSwitch.h"
#include "engine/backend/FrameRecorder.h"
#include "engine/backend/SdlWindow.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Phase = EventDispatcher::TouchPhase;

// A stalled loop (a window being dragged, a debugger) resumes with at most this step.
constexpr float kLongestFrame = 0.25f;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Whole milliseconds until `due`, rounded up so that one wait reaches it.
int millisecondsUntil(Clock::time_point due) {
    // 3.2 ms left becomes 4; a moment already past gives a negative count, which is raised to 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

}  // namespace

int WindowLoop::run(Application& application, const std::string& programName,
                    std::optional<float> fixedDt, const FrameHook& beforeFrame,
                    const WindowHooks& hooks, const FrameEndHook& frameEnded) {
    Director& director = Director::getInstance();
    SdlWindow::OpenResult opened =
        SdlWindow::open(application.getWindowTitle(), application.getDesignSize(), hooks.placement);
    if (!opened.window) {
        // Nothing has been handed to the director yet, so this return has nothing to undo.
        if (hooks.withoutWindow) {
            return hooks.withoutWindow(opened.error);
        }
        std::cerr << opened.error << "\n"
                  << "To run without a window: " << programName
                  << " --headless --frames 600 --screenshot screenshot.png\n";
        return 1;
    }
    SdlWindow& window = *opened.window;
    if (hooks.icon) {
        window.setIcon(*hooks.icon);
    }
    auto audio = std::make_unique<MuteSwitch>(openAudioEngine());
    // Ownership moves to the audio engine setting below; this reference keeps the switch within
    // reach of the mute key.
    MuteSwitch& sound = *audio;
    sound.setMuted(hooks.startMuted);
    setAudioEngine(std::move(audio));
    SoftwareRenderer renderer(application.getDesignSize());
    // The scene draws into the recorder, which draws what changed into the frame buffer.
    FrameRecorder recorder(renderer.getFramebuffer().getWidth(),
                           renderer.getFramebuffer().getHeight(), application.getDesignSize());
    director.setRenderer(&recorder);

    if (!application.applicationDidFinishLaunching()) {
        // The recorder is a local of this function, so the director must let go of it before it is
        // destroyed.
        director.setRenderer(nullptr);
        return 1;
    }

    bool inBackground = false;
    bool running = true;
    Clock::time_point last = Clock::now();
    // The first frame is due at once, with a dt close to zero.
    Clock::time_point due = last;
    while (running) {
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director.getAnimationInterval()));
        // Between frames the loop sleeps until the next frame is due; input wakes it for a frame
        // sooner, though not sooner than half a frame after the last one began.
        const Clock::time_point soonest = last + interval / 2;
        std::vector<WindowEvent> events = window.pollEvents();
        // With an interval of 16 ms and a frame begun at 0, input at 3 ms waits until 8, and input
        // at 12 ms starts the frame right away. Events gathered during the waits are appended, so
        // they keep their order.
        while (Clock::now() < due) {
            const bool woken = !events.empty() || window.needsRepaint();
            if (woken && Clock::now() >= soonest) {
                break;
            }
            window.waitForEvents(millisecondsUntil(woken ? soonest : due));
            const std::vector<WindowEvent> more = window.pollEvents();
            events.insert(events.end(), more.begin(), more.end());
        }
        // One reading serves both dt and the cadence, so time spent on events and hooks counts
        // towards the next frame.
        const Clock::time_point frameStart = Clock::now();
        for (const WindowEvent& event : events) {
            switch (event.type) {
                case WindowEvent::Type::FingerDown:
                    // The mouse is the one finger, hence the fixed id 0. Touches are only queued
                    // here, ahead of the mainLoop call of this frame.
                    director.queueTouch(Phase::Began, 0, event.location);
                    break;
                case WindowEvent::Type::FingerMove:
                    director.queueTouch(Phase::Moved, 0, event.location);
                    break;
                case WindowEvent::Type::FingerUp:
                    director.queueTouch(Phase::Ended, 0, event.location);
                    break;
                case WindowEvent::Type::FingerCancel:
                    director.queueTouch(Phase::Cancelled, 0, event.location);
                    break;
                case WindowEvent::Type::Key:
                    // Mute works in the background as well, while other keys are dropped there.
                    if (event.key == WindowKey::Mute) {
                        sound.setMuted(!sound.isMuted());
                        if (hooks.muteSwitched) {
                            hooks.muteSwitched(sound.isMuted());
                        }
                    } else if (hooks.keyPressed && !inBackground) {
                        hooks.keyPressed(event.key);
                    }
                    break;
                case WindowEvent::Type::Background:
                    // The flag keeps the notifications in pairs: a second Background event in a
                    // row sends nothing. Touches are cancelled first, before the game is told.
                    if (!inBackground) {
                        inBackground = true;
                        director.getEventDispatcher().cancelAllTouches();
                        application.applicationDidEnterBackground();
                    }
                    break;
                case WindowEvent::Type::Foreground:
                    if (inBackground) {
                        inBackground = false;
                        application.applicationWillEnterForeground();
                    }
                    break;
                case WindowEvent::Type::Quit:
                    // The rest of the batch is still handled before the loop ends, so a Background
                    // event after this one sets the flag and the notification is not sent again
                    // below.
                    running = false;
                    break;
            }
        }
        // Catches an end requested during the previous frame or by a key hook just now, before
        // another frame is stepped.
        if (director.isEndRequested()) {
            running = false;
        }
        if (!running) {
            break;
        }
        // A fixed dt is used as given, without the cap; otherwise a stall of 2 seconds counts as
        // 0.25.
        const float dt = fixedDt.value_or(
            std::min(kLongestFrame, std::chrono::duration<float>(frameStart - last).count()));
        last = frameStart;
        if (beforeFrame) {
            beforeFrame(dt, &renderer.getFramebuffer());
        }
        director.mainLoop(dt);
        const Clock::time_point drawStart = Clock::now();
        // A copy, because the drawing that follows the director's frame has its time added to it.
        FrameTiming timing = director.getLastFrameTiming();
        std::vector<PixelRect> changed;
        if (recorder.hasFrame()) {
            changed = recorder.drawChanges(renderer);
        }
        timing.drawn = !changed.empty();
        timing.drawSeconds += secondsSince(drawStart);
        // A window that asks for a repaint is served even when the list of changes is empty.
        if (timing.drawn || window.needsRepaint()) {
            window.present(renderer.getFramebuffer(), changed);
        }
        if (frameEnded) {
            frameEnded(timing);
        }
        // Frames keep their cadence even when a frame took long to present, and a frame
        // that input brought sooner leaves it as it is; after a stall the cadence starts again
        // from now instead of catching up.
        if (frameStart >= due) {
            due += interval;
        }
        // With due at 32 and the clock at 100, more than one interval was missed, so due becomes
        // 100.
        if (due + interval < Clock::now()) {
            due = Clock::now();
        }
    }
    // An application already in the background has had this notification.
    if (!inBackground) {
        application.applicationDidEnterBackground();
    }
    if (hooks.placementAtEnd) {
        hooks.placementAtEnd(window.getPlacement());
    }
    director.setRenderer(nullptr);
    return 0;
}

}  // namespace engine
