// The save as the game does it: saveAll() after a tap, which flushes to the store file on
// disk, and loadAll() at launch and on every return to the foreground. The file lives in a fresh
// directory under the system's temporary directory (TMPDIR), on disk.
//
// BM_TapSaveLatency times each of 5000 saves after a tap on its own and reports the median, the
// 99th percentile and the slowest, in microseconds: the store's log checkpoint, when it runs on
// the tap, shows as the slowest saves, not in the mean. The taps come a millisecond apart, far
// faster than a finger, with the game's frame in between.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"

namespace {

// The game the benchmarks save, as the application holds one.
Game& benchGame() {
    static Game game;
    return game;
}

class StoreDirectory {
  public:
    StoreDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    StoreDirectory(const StoreDirectory&) = delete;
    StoreDirectory& operator=(const StoreDirectory&) = delete;
    ~StoreDirectory() {
        benchGame().store().setStore(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& getPath() const { return path; }

  private:
    std::filesystem::path path;
};

// A game some months in: a full corridor, a long waiting line and many flags set.
void setUpPlayedGame(GameManager& game) {
    game.resetToNewGame();
    game.month = MONTH_OCTOBER;
    game.love = 123456;
    game.fame = 98765;
    game.wallet() = Wallet(54321, game.wallet().getTotalMoney());
    game.crowd().setCorridor({0, 1, 2, 3, 24, 5, 6, 7, 8, 9, 0, 1});
    game.crowd().setLine(
        std::vector<int>(static_cast<std::size_t>(game.getOtakuLineSizeMax(game.month)), 1));
    game.shop.hasBoughtFanType.fill(true);
    game.shop.hasBoughtLiveType.fill(true);
    game.progress.hasStoryShown.fill(true);
    game.progress.checkCollectionItem.fill(true);
}

// What one tap changes: love, the corridor, the waiting line and a tap counter.
void tap(GameManager& game, int count) {
    game.love += 30;
    game.crowd().leaveCorridor(game.crowd().getAppearingOtakuType(0));
    game.crowd().appearInCorridor(count % FAN_TYPE_COUNT);
    game.totalOtakuTapNum[static_cast<std::size_t>(count % OTAKU_TAP_COUNTER_COUNT)] += 1;
    game.lastOtaAppearedTime += 10;
}

// Every saved field takes a new value: the most that one save can have to write.
void changeEverything(GameManager& game, int count) {
    game.love = count;
    game.fame = count;
    game.wallet() = Wallet(count, count);
    game.lastLivePointRecoveredTime = count;
    game.lastOtaAppearedTime = count;
    game.lastLiveAdMoviePlayedTime = count;
    game.liveFailureNums.fill(count);
    game.totalOtakuTapNum.fill(count);
    game.crowd().setCorridor(std::vector<int>(18, count % FAN_TYPE_COUNT));
    game.unitName = "ぽめるね" + std::to_string(count);
    game.rareOtakuAppearPercentage = 0.3 + count;
    const bool flag = count % 2 == 0;
    game.shop.hasBoughtGoodsType.fill(flag);
    game.shop.hasBoughtRoomType.fill(flag);
    game.progress.tutorialHasShown.fill(flag);
    game.progress.hasStoryShown.fill(flag);
    game.progress.checkCollectionItem.fill(flag);
    game.hasReviewBonus = flag;
    game.isFeverReserving = flag;
    game.newBadgeForCollection = flag;
    game.feverNum = count;
    game.drovekBannerShowCount = count;
}

// Opens the store in `directory` and saves the game some months in to it.
SaveManager& openPlayedSave(const StoreDirectory& directory) {
    SaveManager& saves = benchGame().store();
    saves.openStore(directory.getPath());
    setUpPlayedGame(benchGame().state());
    saves.saveAll();
    return saves;
}

template <void (*change)(GameManager&, int)>
void BM_SaveAllToFile(benchmark::State& state) {
    const StoreDirectory directory;
    SaveManager& saves = openPlayedSave(directory);
    GameManager& game = benchGame().state();
    int count = 0;
    for (auto _ : state) {
        change(game, ++count);
        benchmark::DoNotOptimize(saves.saveAll());
    }
}
BENCHMARK(BM_SaveAllToFile<tap>)->Name("BM_SaveAllAfterTap")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAllToFile<changeEverything>)
    ->Name("BM_SaveAllEveryFieldChanged")
    ->Unit(benchmark::kMicrosecond);

void BM_TapSaveLatency(benchmark::State& state) {
    constexpr int TAPS = 5000;
    constexpr auto TAP_INTERVAL = std::chrono::milliseconds(1);
    const StoreDirectory directory;
    SaveManager& saves = openPlayedSave(directory);
    GameManager& game = benchGame().state();
    std::vector<double> microseconds;
    microseconds.reserve(TAPS);
    int count = 0;
    for (auto _ : state) {
        microseconds.clear();
        for (int i = 0; i < TAPS; ++i) {
            tap(game, ++count);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(saves.saveAll());
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - start;
            microseconds.push_back(took.count());
            std::this_thread::sleep_for(TAP_INTERVAL);
        }
    }
    std::sort(microseconds.begin(), microseconds.end());
    const auto at = [&microseconds](double fraction) {
        return microseconds[static_cast<std::size_t>(fraction * (microseconds.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = microseconds.back();
    state.counters["over_2ms"] = static_cast<double>(
        microseconds.end() - std::upper_bound(microseconds.begin(), microseconds.end(), 2000.0));
}
BENCHMARK(BM_TapSaveLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadAll(benchmark::State& state) {
    const StoreDirectory directory;
    SaveManager& saves = openPlayedSave(directory);
    for (auto _ : state) {
        benchmark::DoNotOptimize(saves.loadAll());
    }
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMicrosecond);

// A launch: the store file opened from disk, then the load.
void BM_OpenStoreAndLoadAll(benchmark::State& state) {
    const StoreDirectory directory;
    SaveManager& saves = openPlayedSave(directory);
    for (auto _ : state) {
        saves.setStore(nullptr);
        saves.openStore(directory.getPath());
        benchmark::DoNotOptimize(saves.loadAll());
    }
}
BENCHMARK(BM_OpenStoreAndLoadAll)->Unit(benchmark::kMicrosecond);

}  // namespace
