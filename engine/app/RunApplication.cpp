/*
 * Chooses between a window run and a headless one, and carries out the headless one itself. Each
 * headless frame goes through the hook before it, one step of the loop, the hook after it and then
 * a periodic screenshot if one falls due. Failed screenshots do not stop the run; they are
 * remembered and turn the exit code into 1 at the end.
 */
#include "engine/app/RunApplication.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/app/HeadlessLoop.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

std::string everyFrameName(const std::string& folder, std::uint64_t frame) {
    char name[32];
    // Frame 60 becomes frame_000060.png; the zeros keep the files in frame order when sorted by
    // name.
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
    return (std::filesystem::path(folder) / name).string();
}

int runHeadless(Application& application, const AppOptions& options, const FrameHook& beforeFrame,
                const FrameEndHook& frameEnded) {
    HeadlessLoop loop(application, options.noRender ? HeadlessLoop::Drawing::None
                                                    : HeadlessLoop::Drawing::Software);
    if (!loop.launch()) {
        return 1;
    }
    Director& director = Director::getInstance();
    if (options.screenshotEvery > 0) {
        std::error_code error;
        // With the error code given, a failure does not throw; it shows up later as screenshots
        // that cannot be written.
        std::filesystem::create_directories(options.screenshotDir, error);
    }
    bool screenshotsWritten = true;
    // Without a frame count only the director's end request leaves this loop; a count of 0 steps
    // no frame at all.
    for (long frame = 1; !options.frames || frame <= *options.frames; ++frame) {
        // Asked anew each frame, so a changed animation interval takes effect with the next one.
        const float dt = options.dt.value_or(static_cast<float>(director.getAnimationInterval()));
        if (beforeFrame) {
            beforeFrame(dt, loop.getFramebuffer());
        }
        loop.stepFrames(1, dt);
        if (frameEnded) {
            frameEnded(director.getLastFrameTiming());
        }
        // Every 60 saves frames 60, 120 and so on. This comes before the end check, so the frame
        // that ends the run is saved too when its turn falls there.
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) {
            screenshotsWritten &= loop.saveScreenshot(
                everyFrameName(options.screenshotDir, static_cast<std::uint64_t>(frame)));
        }
        if (director.isEndRequested()) {
            break;
        }
    }
    if (!options.screenshot.empty()) {
        screenshotsWritten &= loop.saveScreenshot(options.screenshot);
    }
    loop.quit();
    if (!screenshotsWritten) {
        std::cerr << "a screenshot could not be written\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runApplication(Application& application, const AppOptions& options,
                   const std::string& programName, const FrameHook& beforeFrame,
                   const WindowHooks& window, const FrameEndHook& frameEnded) {
    if (options.headless) {
        return runHeadless(application, options, beforeFrame, frameEnded);
    }
    return WindowLoop::run(application, programName, options.dt, beforeFrame, window, frameEnded);
}

}  // namespace engine
