/*
 * Forks children that save over and over, kills them with SIGKILL at random moments, and checks
 * that the file still loads as one whole generation, no older than the last one seen. Parent and
 * child use the directory in turn: the parent lets go of its store before each fork and opens it
 * again once the child has been reaped. Every child continues from the generation it loads, so the
 * number climbs from kill to kill. A second test closes the store, copies the save file alone and
 * loads the copy.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/save/SaveManagerFixture.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

constexpr int KILL_COUNT = 150;
// Delays from 0 to 8 ms let a kill hit the child while it still opens the file as well as in the
// middle of a save.
constexpr int LONGEST_DELAY_MICROSECONDS = 8000;
// The child stops by itself after this long, should no kill ever come.
constexpr auto CHILD_TIME_LIMIT = std::chrono::seconds(30);

// Runs in the forked child: saves one generation after the other until it is killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& directory) {
    // Linux kills the child when its parent dies, so an aborted test leaves no process writing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Game played;
    SaveManager& saves = played.store();
    if (!saves.openStore(directory) || !saves.loadAll()) {
        // _exit skips the exit handlers and the test state inherited from the parent. The codes 2
        // and 3 tell a failed opening from the time limit in the parent's message.
        _exit(2);
    }
    GameManager& game = played.state();
    const auto deadline = std::chrono::steady_clock::now() + CHILD_TIME_LIMIT;
    for (int generation = generationOf(game) + 1; std::chrono::steady_clock::now() < deadline;
         ++generation) {
        applyGeneration(game, generation);
        saves.saveAll();
    }
    _exit(3);
}

int countBrokenFiles(const std::filesystem::path& directory) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        count += entry.path().filename().string().starts_with("save.sqlite3.broken") ? 1 : 0;
    }
    return count;
}

TEST_F(SaveManagerTest, AKillAtAnyInstantLeavesOneWholeSave) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(saves->openStore(directory.getPath()));
    applyGeneration(*game, 1);
    ASSERT_TRUE(saves->saveAll());
    // No connection to the file may cross a fork.
    saves->setStore(nullptr);

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed of the kill instants " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, LONGEST_DELAY_MICROSECONDS);

    int lastGeneration = 1;
    for (int kill = 0; kill < KILL_COUNT; ++kill) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            saveUntilKilled(directory.getPath());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        // Succeeds even if the child has already ended, as it stays a zombie until waitpid; the
        // status check below catches that case.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself with status " << status;

        ASSERT_TRUE(saves->openStore(directory.getPath()));
        ASSERT_TRUE(saves->loadAll());
        saves->setStore(nullptr);
        const int generation = generationOf(*game);
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Equal is fine: the kill may come before the child's first commit.
        ASSERT_GE(generation, lastGeneration) << "a committed save was lost";
        expectGeneration(*game, generation);
        if (HasFailure()) {
            return;
        }
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 1) << "the child never finished a save";
    // A save cut short must be recovered when opened, not set aside as damaged.
    EXPECT_EQ(countBrokenFiles(directory.getPath()), 0);
}

// A copy of the save file alone, as a backup takes it, holds the last save once the store is
// closed at the end of the program.
TEST_F(SaveManagerTest, TheFileAloneHoldsTheLastSaveOnceTheStoreIsClosed) {
    const TemporaryDirectory directory;
    const TemporaryDirectory copy;
    ASSERT_TRUE(saves->openStore(directory.getPath()));
    applyGeneration(*game, 5);
    ASSERT_TRUE(saves->saveAll());
    saves->closeStore();
    std::filesystem::copy_file(directory.getPath() / "save.sqlite3",
                               copy.getPath() / "save.sqlite3");

    // Clears generation 5 from memory, so it can only come from the copy.
    game->resetToNewGame();
    ASSERT_TRUE(saves->openStore(copy.getPath()));
    ASSERT_TRUE(saves->loadAll());
    expectGeneration(*game, 5);
}

}  // namespace
