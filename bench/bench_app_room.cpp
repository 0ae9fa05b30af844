// The busiest room frame through the program's own set-up: the application on a headless loop with
// the desktop host, the generated assets and a saved game in March with 96 seated fans, 18 in the
// corridor and a fever reserved, so the room enters fever as it opens. From the first frame after
// the title's fade, every frame is timed twice: the update (input, scheduled updates, actions, the
// tree visited for a renderer that draws nothing) and the software draw of the same frame. The
// first balloon falls inside the run, so its frame is among those counted.
// Counters: medians, 99th percentiles and the largest, in milliseconds. Run from the release build:
//   build/release/bench/bench_app_room
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "ProgramServices.h"
#include "app/GameApplication.h"
#include "app/TitleScene.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"

namespace {

constexpr int kMarch = 11;
constexpr int kSeated = 96;
constexpr int kCorridor = 18;
// Ten seconds of the fever at the program's frame.
constexpr int kFrames = 600;
constexpr float kFrame = static_cast<float>(GameApplication::FRAME_INTERVAL);

bool writeBusiestSave(const std::filesystem::path& folder) {
    return writeSavedGame(folder, kMarch, [](GameManager& game) {
        game.progress().setStoryShown(kMarch + 18);
        game.crowd().setCorridor(std::vector<int>(kCorridor, FAN_BOY_STUDENT));
        game.crowd().setLine(std::vector<int>(kSeated, FAN_GIRL_STUDENT));
        game.setFeverReserving(true);
    });
}

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_BusiestRoomFrame(benchmark::State& state) {
    engine::Director& director = engine::Director::getInstance();
    const std::filesystem::path data = makeDataFolder("room");
    if (!writeBusiestSave(data)) {
        state.SkipWithError("the saved game could not be written");
        return;
    }
    const engine::RefPtr<DesktopHostOverlay> overlay = startProgramServices(data);

    GameApplication application;
    std::vector<double> updates;
    std::vector<double> draws;
    {
        engine::HeadlessLoop loop(application, engine::HeadlessLoop::Drawing::None);
        loop.launch();
        loop.stepFrames(6, 0.1f);
        loop.tap({320, 568});
        loop.stepFrames(static_cast<long>(TitleScene::FADE_TO_MAIN_SECONDS / 0.1f) + 2, 0.1f);
        engine::SoftwareRenderer renderer(director.getWinSize());
        for (auto _ : state) {
            for (int frame = 0; frame < kFrames; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                loop.stepFrames(1, kFrame);
                const auto updated = std::chrono::steady_clock::now();
                director.drawScene(renderer);
                const auto drawn = std::chrono::steady_clock::now();
                updates.push_back(milliseconds(updated - start));
                draws.push_back(milliseconds(drawn - updated));
            }
        }
    }
    state.counters["update_ms"] = percentile(updates, 0.5);
    state.counters["update_p99_ms"] = percentile(updates, 0.99);
    state.counters["update_max_ms"] = percentile(updates, 1.0);
    state.counters["draw_ms"] = percentile(draws, 0.5);
    state.counters["draw_p99_ms"] = percentile(draws, 0.99);
    state.counters["draw_max_ms"] = percentile(draws, 1.0);

    stopProgramServices(data);
}

}  // namespace

// One iteration is one fresh start of the program and kFrames frames of its busiest room.
BENCHMARK(BM_BusiestRoomFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
