/*
 * Runs the whole game inside a test and steps it by hand. SetUp() points the engine's shared
 * singletons at a fresh data folder and installs a desktop host with its overlay; TearDown()
 * undoes this so that the next test starts clean. A saved game has to be written before launch(),
 * and the methods that step, tap or drive need the loop that launch() creates. On each frame the
 * loop's listener feeds the optional cost file and the game's clock. Saved values are read back
 * from the database file, not from the game's memory.
 */
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <sqlite3.h>

#include "app/FrameStatsFile.h"
#include "app/TitleScene.h"
#include "characters/OtakuCharacter.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "platform/Host.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneContentLayers.h"
#include "scenes/SceneManager.h"
#include "storage/SqliteStore.h"
#include "story/StoryContentLayers.h"
#include "story/StoryLayer.h"

namespace {

// The game gets this long to take the title's tap before the fade to the main scene begins.
constexpr float TITLE_SHOWN_SECONDS = 0.1f;
// Shorter rests than this are rounding left over from summing frames.
constexpr float LEAST_FRAME = 1e-4f;

engine::Director& director() {
    return engine::Director::getInstance();
}

// Null when the variable is unset. drawing() and keepScreenshot() both ask here, so the loop draws
// exactly when pictures are to be kept.
const char* screenshotFolder() {
    return std::getenv("POMERUNE_SCREENSHOT_DIR");
}

}  // namespace

void E2eGame::SetUp() {
    registerSceneContentLayers();
    registerStoryContentLayers();
    // The director outlives a single test, so scenes of an earlier one are dropped first.
    director().reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.getPath().string());
    files.setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
    engine::setAudioEngine(std::make_unique<engine::SilentAudio>(false));
    host = std::make_shared<platform::DesktopHost>(
        data.getPath(), [this](const std::string& line) { hostLines.push_back(line); });
    platform::setHost(host);
    overlay = DesktopHostOverlay::create(host);
    director().setNotificationNode(overlay.get());
}

void E2eGame::TearDown() {
    // The loop goes first: its frame listener uses gameClock and frameStats through this fixture.
    // The director is reset before the fixture lets go of the overlay it was given.
    loop.reset();
    director().reset();
    gameClock.reset();
    overlay = nullptr;
    platform::setHost(nullptr);
    engine::setAudioEngine(nullptr);
    engine::FileUtils::getInstance().setWritablePath("");
    engine::FileUtils::getInstance().setSearchPaths({});
}

void E2eGame::saveRoomGame(int month, int tapsShort, int corridor, int seated) const {
    saveGame([=](GameManager& saved) {
        passFirstRun(saved);
        startFromSaved(saved, {{"month", month}});
        saved.progress().setStoryShown(month + 18);
        // If the month needs 100 love and a tap gives 5, tapsShort 3 starts at 100 - 3 * 5 = 85,
        // and the third tap reaches the goal.
        startFromSaved(saved,
                       {{"love", saved.calendar().getNeedLoveToNextMonth(month) -
                                     tapsShort * saved.getLoveOfOtakuWithBonus(FAN_BOY_STUDENT)}});
        // Both counts must not be negative: the cast would turn -1 into an enormous size.
        saved.crowd().setCorridor(
            std::vector<int>(static_cast<std::size_t>(corridor), FAN_BOY_STUDENT));
        saved.crowd().setLine(std::vector<int>(static_cast<std::size_t>(seated), FAN_GIRL_STUDENT));
    });
}

// Read beside the running game as another program would, read-only: opening a store of our own
// would write its check and judge the game's live log while the game is writing it.
int E2eGame::savedInt(const std::string& key, int fallback) const {
    // Without this wait the query could still find the value from before the latest save.
    saves->waitUntilSaved();
    const std::filesystem::path file = data.getPath() / SqliteStore::FILE_NAME;
    sqlite3* database = nullptr;
    int value = fallback;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Waits up to a second for a lock held by the game's writer, instead of failing at once.
        sqlite3_busy_timeout(database, 1000);
        sqlite3_stmt* statement = nullptr;
        // Any step that fails leaves the fallback in place. Parameters count from 1 in SQLite,
        // columns from 0.
        if (sqlite3_prepare_v2(database, "SELECT value FROM entries WHERE key = ?", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing null does nothing.
    sqlite3_close(database);
    return value;
}

engine::HeadlessLoop::Drawing E2eGame::drawing() {
    return screenshotFolder() ? engine::HeadlessLoop::Drawing::Software
                              : engine::HeadlessLoop::Drawing::None;
}

void E2eGame::launch() {
    loop.emplace(application, drawing());
    // POMERUNE_FRAME_STATS names a CSV file for the frames' costs of the test, as --frame-stats
    // writes them, so that an in-process journey can be checked for slow frames.
    if (const char* const statsFile = std::getenv("POMERUNE_FRAME_STATS")) {
        frameStats = FrameStatsFile::open(statsFile).file;
    }
    // Set before launch() so that the first frames are counted as well. Both members are looked up
    // at each frame and may be empty.
    loop->setFrameListener([this](float dt) {
        if (frameStats) {
            frameStats->add(director().getLastFrameTiming());
        }
        if (gameClock) {
            gameClock->advance(dt);
        }
    });
    ASSERT_TRUE(loop->launch());
    loop->stepFrames(1, FRAME);
}

MainScene* E2eGame::reachMainScene() {
    launch();
    runSeconds(TITLE_SHOWN_SECONDS);
    loop->tap(SCREEN_CENTRE);
    runSeconds(TitleScene::FADE_TO_MAIN_SECONDS);
    return runningMainScene();
}

// During the fade the running scene is the transition, so the answer is null until it ends. The
// main scene is the first child of the scene that runs, and the cast gives null when something
// else, such as the title, is there.
MainScene* E2eGame::runningMainScene() {
    const engine::Scene* scene = director().getRunningScene();
    if (!scene || dynamic_cast<const engine::TransitionFade*>(scene) ||
        scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<MainScene*>(scene->getChildren().front().get());
}

void E2eGame::runSeconds(float seconds) {
    // For 0.25 seconds this gives 2 long frames and a rest of 0.05. The small addend keeps a
    // quotient that rounds to just below a whole number from losing a frame.
    const float longFrames = std::floor(seconds / LONG_FRAME + LEAST_FRAME);
    loop->stepFrames(static_cast<long>(longFrames), LONG_FRAME);
    const float rest = seconds - longFrames * LONG_FRAME;
    if (rest > LEAST_FRAME) {
        loop->stepFrames(1, rest);
    }
}

// Checks before each frame, so a condition that already holds steps nothing. The last check covers
// the final frame; a limit of 1 second allows about 10 frames.
bool E2eGame::runUntil(const std::function<bool()>& done, float limit) {
    for (float waited = 0.0f; waited < limit; waited += LONG_FRAME) {
        if (done()) {
            return true;
        }
        loop->stepFrames(1, LONG_FRAME);
    }
    return done();
}

bool E2eGame::readStoryUntil(const std::function<bool()>& done, float limit) {
    // A tap finishes a line once it has typed this long, and the next tap reads on.
    constexpr float BETWEEN_TAPS = StoryLayer::TEXT_SKIPPABLE_DELAY;
    // The condition is checked after each of the three steps of a tap, so reading stops as soon as
    // it holds and no further tap reaches the next screen.
    const auto frameThenDone = [this, &done](float dt) {
        loop->stepFrames(1, dt);
        return done();
    };
    if (done()) {
        return true;
    }
    // Each round adds what its steps take: a frame pressed, a frame released and the pause.
    for (float waited = 0.0f; waited < limit; waited += 2 * FRAME + BETWEEN_TAPS) {
        loop->touchBegan(STORY_TEXT_BAND);
        if (frameThenDone(FRAME)) {
            return true;
        }
        loop->touchEnded(STORY_TEXT_BAND);
        if (frameThenDone(FRAME) || frameThenDone(BETWEEN_TAPS)) {
            return true;
        }
    }
    return false;
}

// An empty result means that each step succeeded, which is why callers compare it with "". Alert
// steps are passed to the overlay, since host alerts are shown there and not in the scene.
std::string E2eGame::drive(std::vector<ScriptStep> steps) {
    ScriptDriver driver(Script{"", std::move(steps), ""},
                        [this](int index) { return overlay->pressAlertButton(index); });
    driver.run(*loop, FRAME);
    return driver.getFailure();
}

// Returns the first match in child order. The pointer holds no reference, so use it before
// stepping frames that may remove the fan.
OtakuCharacter* E2eGame::roamingCorridorFan(const RoomLayer* room) {
    for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
        auto* const fan = dynamic_cast<OtakuCharacter*>(child.get());
        if (fan && child->getTag() == RoomLayer::TAG_CORRIDOR_FAN &&
            fan->getState() == OtakuCharacter::OtakuState::Roaming) {
            return fan;
        }
    }
    return nullptr;
}

void E2eGame::keepScreenshot(const std::string& name) const {
    const char* const folder = screenshotFolder();
    if (!folder) {
        return;
    }
    // A folder of its own for each test: tests run side by side and may keep pictures of the same
    // name.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path testFolder =
        std::filesystem::path(folder) / (std::string(test.test_suite_name()) + "." + test.name());
    // Names of parameterised tests contain slashes, which become nested folders; this creates them
    // all.
    std::filesystem::create_directories(testFolder);
    EXPECT_TRUE(loop->saveScreenshot((testFolder / name).string()));
}
