// Resident memory screen by screen through the program's own set-up: the application on a
// headless loop drawing every frame in software, the desktop host, the generated assets and a
// saved game in April with every first-run page behind the player. From the room it goes to the
// power-up screen, back to the room, to the album and back, as a player taps the footer; each
// screen is shown for three seconds before its figure is read.
// Counters, in MiB from /proc/self/status: VmRSS on each screen and VmHWM, the peak of the run.
// The goals: a peak of 100 MiB at most, and the room back within 10 MiB of its own figure after
// the power-up and the album. Run from the release build:
//   build/release/bench/bench_app_memory
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramServices.h"
#include "app/GameApplication.h"
#include "app/PictureMemory.h"
#include "app/TitleScene.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/MenuItemImage.h"
#include "scenes/MainScene.h"

namespace {

constexpr float kFrame = static_cast<float>(GameApplication::FRAME_INTERVAL);
constexpr float kSecondsOnAScreen = 3.0f;

// A figure of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

MainScene* runningMainScene() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<MainScene*>(scene->getChildren().front().get());
}

// Taps the footer button of `tab` and plays the screen for a while; false when it did not come.
bool showTab(engine::HeadlessLoop& loop, TabType tab) {
    MainScene* const main = runningMainScene();
    if (!main) {
        return false;
    }
    const engine::MenuItemImage* const button = main->getTabItem(tab);
    const engine::Rect box = button->getBoundingBox();
    loop.tap(button->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
    loop.stepFrames(static_cast<long>(kSecondsOnAScreen / kFrame), kFrame);
    return main->getCurrentTab() == tab;
}

void BM_ScreensMemory(benchmark::State& state) {
    // As the program does at its start: pictures freed with a screen go back to the system.
    returnFreedPicturesToTheSystem();
    const std::filesystem::path data = makeDataFolder("memory");
    if (!writeSavedGame(data, MONTH_APRIL, [](GameManager&) {})) {
        state.SkipWithError("the saved game could not be written");
        return;
    }
    const engine::RefPtr<DesktopHostOverlay> overlay = startProgramServices(data);

    GameApplication application;
    {
        engine::HeadlessLoop loop(application, engine::HeadlessLoop::Drawing::Software);
        for (auto _ : state) {
            loop.launch();
            loop.stepFrames(static_cast<long>(1.0f / kFrame), kFrame);
            loop.tap({320, 568});
            loop.stepFrames(static_cast<long>((TitleScene::FADE_TO_MAIN_SECONDS + 2.0f) / kFrame),
                            kFrame);
            state.counters["room_mib"] = statusMiB("VmRSS");
            const bool shown = showTab(loop, TAB_POWERUP);
            state.counters["powerup_mib"] = statusMiB("VmRSS");
            const bool back = showTab(loop, TAB_ROOM);
            state.counters["room_after_powerup_mib"] = statusMiB("VmRSS");
            const bool album = showTab(loop, TAB_COLLECTION);
            state.counters["album_mib"] = statusMiB("VmRSS");
            const bool again = showTab(loop, TAB_ROOM);
            state.counters["room_after_album_mib"] = statusMiB("VmRSS");
            state.counters["peak_mib"] = statusMiB("VmHWM");
            if (!shown || !back || !album || !again) {
                state.SkipWithError("a footer tap did not show its screen");
            }
        }
    }
    stopProgramServices(data);
}

}  // namespace

// One iteration is one fresh start of the program and its tour of the screens.
BENCHMARK(BM_ScreensMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
