// The program in its window ended by a signal, as a terminal that closes or a session that ends
// does: it saves its game and exits, whichever of the usual signals comes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "storage/SqliteStore.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/storage/TemporaryDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The test's own environment with a window SDL can open without a display (named on purpose,
// which the program accepts as a window) and no sound device.
std::vector<std::string> windowEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("SDL_")) {
            variables.push_back(text);
        }
    }
    variables.insert(variables.end(),
                     {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEO_EGL_DRIVER=no-egl-wanted",
                      "SDL_AUDIODRIVER=dummy"});
    return variables;
}

TEST(ProgramSignalsTest, AWindowEndedByHangUpTerminateOrInterruptSavesAndExits) {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryDirectory folder;
        const fs::path data = folder.getPath() / "data";
        const fs::path script = folder.getPath() / "steps.txt";
        std::ofstream(script) << "wait 86400\n";
        const fs::path save = data / SqliteStore::FILE_NAME;
        // The store is opened once the window is up and the game launched.
        const auto started = std::chrono::steady_clock::now();
        const auto launched = [&save, &started] {
            std::error_code error;
            return fs::exists(save, error) &&
                   std::chrono::steady_clock::now() - started > std::chrono::seconds(1);
        };
        const ProgramRun run = runProgramAndSignal(
            folder.getPath(),
            {"--data-dir", data.string(), "--dt", "0.05", "--script", script.string()},
            windowEnvironment(), launched, signal);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::unique_ptr<SqliteStore> store = SqliteStore::open(data, {});
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("money", -1), 200) << "the final save was made";
    }
}

}  // namespace
