// The game's time in a headless run follows the frames, so a script means the same game on any
// machine and at any frame length.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Clock.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/SavedGame.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tests/support/SavedState.h"

namespace {

namespace fs = std::filesystem;

// The tag the room gives the fans wandering its corridor.
constexpr int CORRIDOR_FAN_TAG = 2;

int countCorridorFans(const nlohmann::json& node) {
    if (!node.is_object()) {
        return 0;
    }
    int count = node["class"] == "OtakuCharacter" && node["tag"] == CORRIDOR_FAN_TAG ? 1 : 0;
    for (const nlohmann::json& child : node["children"]) {
        count += countCorridorFans(child);
    }
    return count;
}

int corridorFansIn(const fs::path& tree) {
    std::ifstream file(tree);
    const nlohmann::json screen = nlohmann::json::parse(file, nullptr, false);
    return screen.is_discarded() ? -1 : countCorridorFans(screen["scene"]);
}

TEST(ProgramClockTest, WaitingTenSecondsBringsOneFanAtAnyFrameLength) {
    // At 0.5 s a frame the run takes a few dozen frames, far less time than it plays: on the wall
    // clock no fan would come at all.
    for (const char* dt : {"0.5", "0.1", "0.016"}) {
        SCOPED_TRACE(dt);
        const TemporaryDirectory folder;
        const fs::path data = folder.getPath() / "data";
        writeSavedGame(data, [](GameManager& saved) {
            passFirstRun(saved);
            saved.crowd().setCorridor({FAN_BOY_STUDENT, FAN_BOY_STUDENT});
            // The last fan came as the game was left, so the next one is ten seconds away.
            startFromSaved(saved, {{"lastOtaAppearedTime", std::to_string(getNow())}});
        });
        const fs::path script = folder.getPath() / "steps.txt";
        std::ofstream(script) << "wait 0.5\n"
                                 "tapnode title.png\n"
                                 "wait 4.5\n"
                                 "tree before.json\n"
                                 "wait 10\n"
                                 "tree after.json\n";
        const ProgramRun run =
            runProgram(folder.getPath(), {"--headless", "--no-render", "--dt", dt, "--data-dir",
                                          data.string(), "--script", script.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const int before = corridorFansIn(folder.getPath() / "before.json");
        EXPECT_EQ(before, 2);
        EXPECT_EQ(corridorFansIn(folder.getPath() / "after.json"), before + 1);
    }
}

}  // namespace
