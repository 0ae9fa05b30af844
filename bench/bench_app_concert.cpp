// One frame of the busiest screen of the game: the last in-room concert, with all 96 seats taken
// by fans dancing in happi, uchiwa and light sticks, back and front spotlights, the lyric and the
// fans' shouts floating up. The frame's update (the director's step of the scene: the room, the
// characters' actions, the shouts) and its software drawing are timed apart; each repetition is
// one frame, so the median and the 99th percentile are those of single frames. The draws time
// moving frames: the scene is stepped a frame (untimed) before each, so the fans dance on and
// nothing drawn is the frame before again. Run from the release build:
//   build/release/bench/bench_app_concert
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "game/Game.h"
#include "game/Random.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneContentLayers.h"
#include "scenes/SceneManager.h"
#include "story/StoryContentLayers.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LAST_LIVE = 6;
// Long enough for every spotlight, several shouts and the first lyric.
constexpr float SECONDS_INTO_THE_SONG = 5.0f;

engine::Director& director() {
    return engine::Director::getInstance();
}

void stepSeconds(float seconds) {
    for (float done = 0.0f; done < seconds; done += FRAME) {
        director().mainLoop(FRAME);
    }
}

// The main scene on the room tab, a concert of the last live under way.
class ConcertFrame {
  public:
    ConcertFrame() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
        files.setWritablePath(
            (std::filesystem::temp_directory_path() / "pomerune-bench-concert").string());
        engine::setAudioEngine(std::make_unique<engine::SilentAudio>(false));
        registerSceneContentLayers();
        registerStoryContentLayers();
        seedRandomForTesting(7);
        arrangeGame();

        director().setRenderer(nullptr);
        const engine::RefPtr<engine::Scene> scene = MainScene::createScene(game);
        auto* const main = static_cast<MainScene*>(scene->getChildren().front().get());
        director().runWithScene(scene);
        stepSeconds(0.5f);
        main->getScenes().preloadLive(LAST_LIVE);
        main->getScenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, LAST_LIVE + 1);
        main->gotoLayer(TAB_LIVE);
        stepSeconds(0.5f);
        main->gotoLayer(TAB_ROOM);
        stepSeconds(0.5f);
        const engine::Vec2 centre{320, 568};
        director().queueTouch(engine::EventDispatcher::TouchPhase::Began, 0, centre);
        director().mainLoop(FRAME);
        director().queueTouch(engine::EventDispatcher::TouchPhase::Ended, 0, centre);
        stepSeconds(1.0f + SECONDS_INTO_THE_SONG);
        room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    }

    bool isInConcert() const { return room && room->isInLive(); }
    // The dancing audience and what floats in front of it (shouts, lyric, skip button).
    int countSeatedFans() const {
        int fans = 0;
        for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
            fans += child->getTag() == RoomLayer::TAG_ROOM_FAN ? 1 : 0;
        }
        return fans;
    }
    int countFrontNodes() const {
        return static_cast<int>(room->getLive().getLiveFrontNode()->getChildrenCount());
    }

  private:
    void arrangeGame() {
        GameManager* const state = &game.state();
        state->resetToNewGame();
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            state->progress().tutorialEnded(tutorial);
        }
        startFromSaved(*state, [](MemoryStore& keys) {
            keys.setInt("month", MONTH_MARCH);
            keys.setString("hasBoughtFanType", std::string(FAN_TYPE_COUNT, '1'));
            keys.setString("hasBoughtGoodsType", std::string(GOODS_TYPE_COUNT, '1'));
        });
        std::vector<int> line(RoomLayer::SEAT_COUNT);
        for (std::size_t seat = 0; seat < line.size(); ++seat) {
            line[seat] = static_cast<int>(seat % 10);
        }
        state->crowd().setLine(std::move(line));
    }

    Game game;
    RoomLayer* room = nullptr;
};

ConcertFrame& concert() {
    static ConcertFrame frame;
    return frame;
}

double percentile(const std::vector<double>& values, double share) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

// Times work() once a frame; before(), untimed, readies the frame.
template <typename Before, typename Work>
void timeEachFrame(benchmark::State& state, Before before, Work work) {
    if (!concert().isInConcert()) {
        state.SkipWithError("the concert did not start");
        return;
    }
    for (auto _ : state) {
        before();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
    }
    state.counters["fans"] = concert().countSeatedFans();
    state.counters["front"] = concert().countFrontNodes();
}

void BM_ConcertUpdate(benchmark::State& state) {
    timeEachFrame(
        state, [] {}, [] { director().mainLoop(FRAME); });
}

void BM_ConcertDraw(benchmark::State& state) {
    static engine::SoftwareRenderer renderer(director().getWinSize());
    timeEachFrame(
        state, [] { director().mainLoop(FRAME); },
        [] {
            director().drawScene(renderer);
            benchmark::DoNotOptimize(renderer.getFramebuffer().getData());
        });
}

}  // namespace

BENCHMARK(BM_ConcertUpdate)
    ->Iterations(1)
    ->Repetitions(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); })
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ConcertDraw)
    ->Iterations(1)
    ->Repetitions(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); })
    ->ReportAggregatesOnly(true);
