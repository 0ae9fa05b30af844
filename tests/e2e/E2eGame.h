#pragma once

// The whole game in-process, as the program runs it: the application on a headless loop, the
// desktop host with its overlay above the scene, the generated assets, a saved game in a fresh
// data folder, and touches the way a player gives them.
//
// Nothing is drawn unless POMERUNE_SCREENSHOT_DIR names a folder for the pictures the tests keep
// for a person to look at. Waiting runs in long frames: the engine carries leftover time across
// action boundaries, so the game reaches the same states as at 60 frames a second.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopHostOverlay.h"
#include "app/GameApplication.h"
#include "app/ScriptDriver.h"
#include "engine/app/HeadlessLoop.h"
#include "engine/core/Geometry.h"
#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/e2e/SavedGame.h"
#include "tests/storage/TemporaryDirectory.h"

class FrameStatsFile;
class MainScene;
class OtakuCharacter;
class RoomLayer;

class E2eGame : public ::testing::Test {
  protected:
    // A frame as the program runs it, for touches and what depends on the frame's length.
    static constexpr float FRAME = static_cast<float>(GameApplication::FRAME_INTERVAL);
    // The frames in which the game is left to run.
    static constexpr float LONG_FRAME = 0.1f;
    static constexpr engine::Vec2 SCREEN_CENTRE{320, 568};
    // Inside the story's text band, low on the screen.
    static constexpr engine::Vec2 STORY_TEXT_BAND{320, 300};

    void SetUp() override;
    void TearDown() override;

    void saveGame(const std::function<void(GameManager&)>& arrange) const {
        writeSavedGame(data.getPath(), arrange);
    }
    // Every tutorial and the month's story event behind the player, `tapsShort` taps on a boy
    // student short of the month's love, `corridor` of them waiting and `seated` girl students
    // in the room.
    void saveRoomGame(int month, int tapsShort, int corridor, int seated) const;
    // What the store on disk holds under the key; `fallback` when it holds nothing.
    int savedInt(const std::string& key, int fallback = -1) const;

    // The game's time follows the loop's frames from launch on, as in the headless program.
    void useFrameClock() { gameClock.emplace(); }
    // Starts the application on a headless loop; the title is on screen after it.
    void launch();
    // How a headless loop of these tests draws: in software when screenshots are kept, else not.
    static engine::HeadlessLoop::Drawing drawing();
    // Launches, taps the title and waits out the fade; the main scene, or none.
    MainScene* reachMainScene();
    static MainScene* runningMainScene();

    // Lets the game run that long, in long frames and one shorter frame for the rest.
    void runSeconds(float seconds);
    // Lets the game run until done() holds, looking after every frame; false when it still does
    // not after `limit` seconds.
    bool runUntil(const std::function<bool()>& done, float limit);
    // Reads the story on screen as a player tapping its text band does (as soon as a line can be
    // finished or read on), until done() holds; false when it still does not after `limit`
    // seconds.
    bool readStoryUntil(const std::function<bool()>& done, float limit);
    // Steps through the script driver, as a script would, at the program's frame; the failure,
    // if any.
    std::string drive(std::vector<ScriptStep> steps);

    // A fan walking the room's corridor, where a tap counts; none when no fan roams there.
    static OtakuCharacter* roamingCorridorFan(const RoomLayer* room);

    // With POMERUNE_SCREENSHOT_DIR set, the last frame goes there, into the test's own folder
    // (SUITE.TEST), under this name.
    void keepScreenshot(const std::string& name) const;

    const TemporaryDirectory data;
    GameApplication application;
    std::optional<FrameClock> gameClock;
    std::shared_ptr<FrameStatsFile> frameStats;
    std::optional<engine::HeadlessLoop> loop;
    std::shared_ptr<platform::DesktopHost> host;
    engine::RefPtr<DesktopHostOverlay> overlay;
    std::vector<std::string> hostLines;
    GameManager* const game = &application.getGame().state();
    SaveManager* const saves = &application.getGame().store();
};
