#include "engine/app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MuteSwitch.h"
#include "engine/backend/SdlWindow.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Phase = EventDispatcher::TouchPhase;

// A stalled loop (a window being dragged, a debugger) resumes with at most this step.
constexpr float kLongestFrame = 0.25f;

}  // namespace

int WindowLoop::run(Application& application, const std::string& programName,
                    std::optional<float> fixedDt, const FrameHook& beforeFrame,
                    const WindowHooks& hooks) {
    Director& director = Director::getInstance();
    SdlWindow::OpenResult opened =
        SdlWindow::open(application.getWindowTitle(), application.getDesignSize(), hooks.placement);
    if (!opened.window) {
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
    MuteSwitch& sound = *audio;
    sound.setMuted(hooks.startMuted);
    setAudioEngine(std::move(audio));
    SoftwareRenderer renderer(application.getDesignSize());
    director.setRenderer(&renderer);

    if (!application.applicationDidFinishLaunching()) {
        director.setRenderer(nullptr);
        return 1;
    }

    bool inBackground = false;
    bool running = true;
    Clock::time_point last = Clock::now();
    while (running) {
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director.getAnimationInterval()));
        const Clock::time_point frameStart = Clock::now();
        for (const WindowEvent& event : window.pollEvents()) {
            switch (event.type) {
                case WindowEvent::Type::FingerDown:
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
                    running = false;
                    break;
            }
        }
        if (director.isEndRequested()) {
            running = false;
        }
        if (!running) {
            break;
        }
        const float dt = fixedDt.value_or(
            std::min(kLongestFrame, std::chrono::duration<float>(frameStart - last).count()));
        last = frameStart;
        if (beforeFrame) {
            beforeFrame(dt, &renderer.getFramebuffer());
        }
        director.mainLoop(dt);
        window.present(renderer.getFramebuffer());
        std::this_thread::sleep_until(frameStart + interval);
    }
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
