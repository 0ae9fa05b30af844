// The program as a player runs it, killed without warning at random instants while it taps fans,
// saves, closes months and reads their stories, over a thousand times. After every kill the save
// must be whole: the file passes SQLite's integrity check, holds one complete save, nothing of
// the game's own files was taken for broken or foreign, and love never went down within a month.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/GameManager.h"
#include "tests/e2e/SavedGame.h"
#include "tests/storage/TemporaryDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int LANES = 8;
constexpr int KILLS_PER_LANE = 132;
// Most runs are killed within their first seconds, start-up included; every tenth lives long
// enough to close a month and read the next month's episode.
constexpr int SHORT_LIFE_MILLISECONDS = 1500;
constexpr int LONG_LIFE_MILLISECONDS = 5000;
constexpr int LONG_LIFE_EVERY = 10;
// Fans roam the corridor across the bottom of the room at this height.
constexpr int CORRIDOR_Y = 350;
// The month-clear screen's button, and the story's text band behind it.
constexpr const char* CLEAR_AND_STORY_TAP = "tap 320 290";
// The story events of the months, one a month, follow the episodes.
constexpr int FIRST_MONTH_EVENT_STORY = 18;

struct SavedState {
    std::map<std::string, std::string> values;
};

// Taps along the corridor, then on the clear button and the story, again and again: enough for
// longer than any run lives.
std::string playingScript() {
    std::string script = "wait 0.5\ntapnode title.png\nwait 2.5\n";
    for (int round = 0; round < 2000; ++round) {
        for (int x = 100; x <= 580; x += 60) {
            script +=
                "tap " + std::to_string(x) + " " + std::to_string(CORRIDOR_Y) + "\nwait 0.1\n";
        }
        for (int i = 0; i < 4; ++i) {
            script += std::string(CLEAR_AND_STORY_TAP) + "\nwait 0.3\n";
        }
    }
    return script;
}

// The store as the next run finds it, read without changing it; why it is not whole, if so.
std::string readSave(const fs::path& folder, SavedState& state) {
    const fs::path file = folder / "save.sqlite3";
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return "the save cannot be opened";
    }
    std::string failure;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) != SQLITE_ROW ||
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) != "ok") {
        failure = "the integrity check fails";
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(database, "SELECT key, value FROM entries", -1, &statement, nullptr);
    state.values.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* const value = sqlite3_column_text(statement, 1);
        state.values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
            value != nullptr ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return failure;
}

int valueOf(const SavedState& state, const std::string& key) {
    const auto found = state.values.find(key);
    return found != state.values.end() ? std::stoi(found->second) : -1;
}

// Why the save after a kill is not the whole successor of the one before it, if it is not.
std::string compare(const SavedState& before, const SavedState& after) {
    for (const auto& [key, value] : before.values) {
        if (after.values.count(key) == 0) {
            return "the key " + key + " is missing";
        }
    }
    if (valueOf(after, "saveDataVersion") != 1) {
        return "no data version";
    }
    for (int i = 0; i < valueOf(after, "otakus_count"); ++i) {
        if (after.values.count("otakus" + std::to_string(i)) == 0) {
            return "the corridor is not complete";
        }
    }
    if (valueOf(after, "month") == valueOf(before, "month") &&
        valueOf(after, "love") < valueOf(before, "love")) {
        return "love went down from " + std::to_string(valueOf(before, "love")) + " to " +
               std::to_string(valueOf(after, "love"));
    }
    return "";
}

std::string unexpectedFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".broken-") != std::string::npos ||
            name.find(".foreign-") != std::string::npos) {
            return "the game set its own file aside: " + name;
        }
    }
    return "";
}

pid_t startProgram(const fs::path& folder, const fs::path& script) {
    std::vector<std::string> args = {POMERUNE_PROGRAM, "--headless", "--no-render",
                                     "--dt",           "0.1",        "--data-dir",
                                     folder.string(),  "--script",   script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawn(&child, POMERUNE_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

struct LaneResult {
    std::string failure;
    int killed = 0;
    int loveGains = 0;
    int monthChanges = 0;
};

// One data folder, killed again and again.
LaneResult runLane(const fs::path& folder, const fs::path& script, unsigned seed) {
    LaneResult result;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> shortLife(0, SHORT_LIFE_MILLISECONDS);
    std::uniform_int_distribution<int> longLife(SHORT_LIFE_MILLISECONDS, LONG_LIFE_MILLISECONDS);
    SavedState before;
    if (std::string why = readSave(folder, before); !why.empty()) {
        result.failure = "the seed: " + why;
        return result;
    }
    for (int kill = 0; kill < KILLS_PER_LANE; ++kill) {
        const pid_t child = startProgram(folder, script);
        if (child == -1) {
            result.failure = "the program cannot be started";
            return result;
        }
        const int life = kill % LONG_LIFE_EVERY == 0 ? longLife(random) : shortLife(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(life));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        result.killed += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 1 : 0;

        SavedState after;
        std::string why = readSave(folder, after);
        if (why.empty()) {
            why = compare(before, after);
        }
        if (why.empty()) {
            why = unexpectedFiles(folder);
        }
        if (!why.empty()) {
            result.failure =
                "kill " + std::to_string(kill) + " (seed " + std::to_string(seed) + "): " + why;
            return result;
        }
        result.loveGains += valueOf(after, "love") > valueOf(before, "love") ? 1 : 0;
        result.monthChanges += valueOf(after, "month") != valueOf(before, "month") ? 1 : 0;
        before = after;
    }
    return result;
}

TEST(KillWhilePlayingTest, EveryKillLeavesOneWholeSave) {
    const TemporaryDirectory work;
    const fs::path script = work.getPath() / "play.txt";
    std::ofstream(script) << playingScript();
    std::vector<fs::path> folders;
    for (int lane = 0; lane < LANES; ++lane) {
        folders.push_back(work.getPath() / ("data" + std::to_string(lane)));
        // Every tutorial and the months' story events are behind the player, the corridor is
        // full and the month a few taps from its end, so that taps and month clears come at once;
        // each new month still opens with its episode.
        writeSavedGame(folders.back(), [](GameManager& game) {
            for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
                game.tutorialEnded(tutorial);
            }
            for (int month = 0; month < MONTH_COUNT; ++month) {
                game.setStoryShown(month + FIRST_MONTH_EVENT_STORY);
            }
            game.otakus.assign(18, FAN_BOY_STUDENT);
            game.love = game.getNeedLoveToNextMonth(game.month) -
                        5 * game.getLoveOfOtakuWithBonus(FAN_BOY_STUDENT);
        });
    }

    const unsigned seed = std::random_device()();
    std::vector<LaneResult> results(LANES);
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < LANES; ++lane) {
        lanes.emplace_back([&, lane] {
            results[static_cast<std::size_t>(lane)] =
                runLane(folders[static_cast<std::size_t>(lane)], script, seed + lane);
        });
    }
    for (std::thread& lane : lanes) {
        lane.join();
    }

    int killed = 0;
    int loveGains = 0;
    int monthChanges = 0;
    for (const LaneResult& result : results) {
        EXPECT_EQ(result.failure, "");
        killed += result.killed;
        loveGains += result.loveGains;
        monthChanges += result.monthChanges;
    }
    std::cout << killed << " kills, love saved higher after " << loveGains << ", a new month after "
              << monthChanges << "\n";
    EXPECT_GE(killed, 1000) << "the program was killed while it ran";
    EXPECT_GT(loveGains, 0) << "the runs saved taps";
    EXPECT_GT(monthChanges, 0) << "the runs closed months";
}

}  // namespace
