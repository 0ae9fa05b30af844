// The program as a player runs it, killed without warning at random instants while it taps fans,
// buys on the power-up screen, runs mini-lives, closes months and reads their stories, over a
// thousand times. After every kill the save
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
#include "tests/support/SavedState.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int LANES = 8;
constexpr int KILLS_PER_LANE = 125;
// A run that ends on its own (its script played out) is checked like a killed one but is no kill;
// past this many runs a lane gives up, as the program no longer lives until it is killed.
constexpr int RUNS_PER_LANE_AT_MOST = 2 * KILLS_PER_LANE;
// Most runs are killed within their first seconds, start-up included. Every tenth is killed only
// after its save has moved on, however slowly a loaded machine steps its frames: the first of a
// lane after it closed the month (its saved game is a few taps from the end), the others after
// they saved a tap. Each is then killed a random moment later, while it goes on playing.
constexpr int SHORT_LIFE_MILLISECONDS = 1500;
constexpr int LONG_LIFE_EVERY = 10;
constexpr int POLL_MILLISECONDS = 50;
constexpr int PROGRESS_WAIT_MILLISECONDS_AT_MOST = 60000;
// Fans roam the corridor across the bottom of the room at this height.
constexpr int CORRIDOR_Y = 350;
// The month-clear screen's button, and the story's text band behind it.
constexpr const char* CLEAR_AND_STORY_TAP = "tap 320 290";
// The story events of the months, one a month, follow the episodes.
constexpr int FIRST_MONTH_EVENT_STORY = 18;

struct SavedState {
    std::map<std::string, std::string> values;
};

// A visit to the power-up screen, which opens on its lives: a tap on the second and on the third
// row, each with OK in the confirmation and in the result (or in the refusal, once it is bought);
// then a mini-live run on the live tab and its back button; then the room again. Taps only, where
// the buttons stand: a screen that is not there takes them as taps on nothing.
constexpr const char* SHOP_AND_LIVE_VISIT =
    "tap 320 66\nwait 1.0\n"
    "tap 320 616\nwait 0.6\ntap 438 459\nwait 0.8\ntap 320 525\nwait 0.5\n"
    "tap 320 411\nwait 0.6\ntap 438 459\nwait 0.8\ntap 320 525\nwait 0.5\n"
    "tap 192 66\nwait 1.0\ntap 320 451\nwait 5\ntap 320 278\nwait 0.5\ntap 64 66\nwait 1.0\n";
// Every third round visits the shop and the live tab.
constexpr int SHOP_VISIT_EVERY = 3;

// Taps along the corridor, then on the clear button and the story, again and again: enough for
// longer than any run lives.
std::string playingScript() {
    std::string script = "wait 0.5\ntapnode title.png\nwait 2.5\n";
    for (int round = 0; round < 2000; ++round) {
        if (round % SHOP_VISIT_EVERY == 1) {
            script += SHOP_AND_LIVE_VISIT;
        }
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
    // Purchases are never undone: a bought flag stays set.
    for (const char* key : {"hasBoughtLiveType", "hasBoughtFanType"}) {
        const std::string& was = before.values.at(key);
        const std::string& is = after.values.at(key);
        for (std::size_t i = 0; i < was.size() && i < is.size(); ++i) {
            if (was[i] == '1' && is[i] != '1') {
                return std::string("a purchase was lost from ") + key;
            }
        }
    }
    if (valueOf(after, "totalLiveExecNum") < valueOf(before, "totalLiveExecNum")) {
        return "a mini-live was lost";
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
    int purchases = 0;
    int lives = 0;
};

// How far a long-lived run's save must have moved on from the one before it.
enum class Milestone { NONE, NEW_MONTH, HIGHER_LOVE };

bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
}

// Polls the save of the running program until it reached the milestone, the run ended on its
// own or the wait ran out. Reading beside the writer is what the log mode allows any reader.
void awaitMilestone(pid_t child, const fs::path& folder, const SavedState& before,
                    Milestone milestone) {
    const auto reached = [&](const SavedState& now) {
        const bool newMonth = valueOf(now, "month") != valueOf(before, "month");
        return milestone == Milestone::NEW_MONTH
                   ? newMonth
                   : newMonth || valueOf(now, "love") > valueOf(before, "love");
    };
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(PROGRESS_WAIT_MILLISECONDS_AT_MOST);
    SavedState now;
    while (milestone != Milestone::NONE && std::chrono::steady_clock::now() < deadline &&
           !hasEnded(child) && !(readSave(folder, now).empty() && reached(now))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
    }
}

// One data folder, killed again and again until it was killed KILLS_PER_LANE times.
LaneResult runLane(const fs::path& folder, const fs::path& script, unsigned seed) {
    LaneResult result;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> life(0, SHORT_LIFE_MILLISECONDS);
    SavedState before;
    if (std::string why = readSave(folder, before); !why.empty()) {
        result.failure = "the seed: " + why;
        return result;
    }
    for (int run = 0; result.killed < KILLS_PER_LANE; ++run) {
        if (run == RUNS_PER_LANE_AT_MOST) {
            result.failure = std::to_string(run - result.killed) + " of " + std::to_string(run) +
                             " runs ended before they were killed";
            return result;
        }
        const pid_t child = startProgram(folder, script);
        if (child == -1) {
            result.failure = "the program cannot be started";
            return result;
        }
        const Milestone milestone = run % LONG_LIFE_EVERY != 0 ? Milestone::NONE
                                    : run == 0                 ? Milestone::NEW_MONTH
                                                               : Milestone::HIGHER_LOVE;
        awaitMilestone(child, folder, before, milestone);
        std::this_thread::sleep_for(std::chrono::milliseconds(life(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string where =
            "run " + std::to_string(run) + " (seed " + std::to_string(seed) + "): ";
        // A run may play its script out before its kill comes: its save is checked all the same.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            result.failure = where + "the program ended by itself with status " +
                             std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return result;
        }
        result.killed += killed ? 1 : 0;
        SavedState after;
        std::string why = readSave(folder, after);
        if (why.empty()) {
            why = compare(before, after);
        }
        if (why.empty()) {
            why = unexpectedFiles(folder);
        }
        if (!why.empty()) {
            result.failure = where + why;
            return result;
        }
        result.loveGains += valueOf(after, "love") > valueOf(before, "love") ? 1 : 0;
        result.monthChanges += valueOf(after, "month") != valueOf(before, "month") ? 1 : 0;
        result.purchases +=
            after.values["hasBoughtLiveType"] != before.values["hasBoughtLiveType"] ? 1 : 0;
        result.lives +=
            valueOf(after, "totalLiveExecNum") > valueOf(before, "totalLiveExecNum") ? 1 : 0;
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
                game.progress().tutorialEnded(tutorial);
            }
            for (int month = 0; month < MONTH_COUNT; ++month) {
                game.progress().setStoryShown(month + FIRST_MONTH_EVENT_STORY);
            }
            game.crowd().setCorridor(std::vector<int>(18, FAN_BOY_STUDENT));
            startFromSaved(game, {{"money", 1000000}});
            game.calendar().addLove(game.calendar().getNeedRestLoveToNextMonth() -
                                    5 * game.getLoveOfOtakuWithBonus(FAN_BOY_STUDENT));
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
    int purchases = 0;
    int lives = 0;
    for (const LaneResult& result : results) {
        EXPECT_EQ(result.failure, "");
        killed += result.killed;
        loveGains += result.loveGains;
        monthChanges += result.monthChanges;
        purchases += result.purchases;
        lives += result.lives;
    }
    std::cout << killed << " kills, love saved higher after " << loveGains << ", a new month after "
              << monthChanges << ", a purchase after " << purchases << ", a mini-live after "
              << lives << "\n";
    EXPECT_GT(loveGains, 0) << "the runs saved taps";
    EXPECT_GT(monthChanges, 0) << "the runs closed months";
    EXPECT_GT(purchases, 0) << "the runs bought lives";
    EXPECT_GT(lives, 0) << "the runs ran mini-lives";
}

}  // namespace
