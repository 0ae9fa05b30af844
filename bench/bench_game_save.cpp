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
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "tests/support/SavedState.h"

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
    startFromSaved(game, [](MemoryStore& keys) {
        keys.setInt("month", MONTH_OCTOBER);
        keys.setInt("love", 123456);
        keys.setInt("fame", 98765);
        keys.setInt("money", 54321);
        keys.setString("hasBoughtFanType", std::string(FAN_TYPE_COUNT, '1'));
        keys.setString("hasBoughtLiveType", std::string(LIVE_TYPE_COUNT, '1'));
        keys.setString("hasStoryShown", std::string(STORY_INDEX_COUNT, '1'));
        keys.setString("checkCollectionItem", std::string(COLLECTION_ITEM_COUNT, '1'));
    });
    game.crowd().setCorridor({0, 1, 2, 3, 24, 5, 6, 7, 8, 9, 0, 1});
    game.crowd().setLine(std::vector<int>(
        static_cast<std::size_t>(game.getOtakuLineSizeMax(game.calendar().getCurrentMonth())), 1));
}

// What one tap changes: love, the corridor, the waiting line and a tap counter.
void tap(GameManager& game, int count) {
    game.disappearOneOta(game.crowd().getAppearingOtakuType(0));
    game.appearOneOtaWithType(count % FAN_TYPE_COUNT, true);
}

// The played game with every saved field changed, twice over: each differs in every field from
// the other, so that saving them in turn writes the most that one save can have to write.
const std::array<GameManager, 2>& everythingChangedGames() {
    static const std::array<GameManager, 2> games = [] {
        std::array<GameManager, 2> changed;
        for (int count = 1; count <= 2; ++count) {
            GameManager& game = changed[static_cast<std::size_t>(count - 1)];
            setUpPlayedGame(game);
            // Longer than any array of flags: each takes what it holds.
            const std::string flags(COLLECTION_ITEM_COUNT, count % 2 == 0 ? '1' : '0');
            startFromSaved(game, [count, &flags](MemoryStore& keys) {
                for (const char* key :
                     {"love", "fame", "money", "totalMoney", "feverNum", "drovekBannerShowCount"}) {
                    keys.setInt(key, count);
                }
                for (const char* key : {"lastLivePointRecoveredTime", "lastOtaAppearedTime",
                                        "lastLiveAdMoviePlayedTime"}) {
                    keys.setString(key, std::to_string(count));
                }
                for (int i = 0; i < LIVE_TYPE_COUNT; ++i) {
                    keys.setInt("liveFailureNums" + std::to_string(i), count);
                }
                for (int i = 0; i < OTAKU_TAP_COUNTER_COUNT; ++i) {
                    keys.setInt("totalOtakuTapNum" + std::to_string(i), count);
                }
                keys.setString("unitName", "ぽめるね" + std::to_string(count));
                keys.setDouble("rareOtakuAppearPercentage", 0.3 + count);
                for (const char* key :
                     {"hasBoughtGoodsType", "hasBoughtRoomType", "tutorialHasShown",
                      "hasStoryShown", "checkCollectionItem"}) {
                    keys.setString(key, flags);
                }
                for (const char* key :
                     {"hasReviewBonus", "isFeverReserving", "newBadgeForCollection"}) {
                    keys.setBool(key, count % 2 == 0);
                }
            });
            game.crowd().setCorridor(std::vector<int>(18, count % FAN_TYPE_COUNT));
        }
        return changed;
    }();
    return games;
}

// Every saved field takes a new value: the most that one save can have to write.
void changeEverything(GameManager& game, int count) {
    game = everythingChangedGames()[static_cast<std::size_t>(count % 2)];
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
