#pragma once

// What the program sets up around the game for a benchmark that runs it headless: a data folder
// of its own, the generated assets, silent audio and the desktop host with its overlay, and the
// same undone at the end. The benchmark's target defines POMERUNE_GENERATED_ASSETS_DIR.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/DesktopHostOverlay.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "game/Game.h"
#include "platform/Host.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TutorialType.h"

// A new folder under the system's temporary directory, named after `purpose`.
inline std::filesystem::path makeDataFolder(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("pomerune-" + purpose + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data());
}

// Writes a saved game into `folder` as the game writes it: a new game with every first-run page
// behind the player, in `month`, then `arrange` done to it; false when it could not be written.
template <typename Arrange>
bool writeSavedGame(const std::filesystem::path& folder, int month, Arrange arrange) {
    Game arranged;
    GameManager& game = arranged.state();
    SaveManager& saves = arranged.store();
    if (!saves.openStore(folder)) {
        return false;
    }
    game.resetToNewGame();
    for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
        game.progress().tutorialEnded(tutorial);
    }
    startFromSaved(game, [month](MemoryStore& keys) { keys.setInt("month", month); });
    arrange(game);
    const bool saved = saves.saveAll();
    saves.closeStore();
    return saved;
}

// The data folder and the assets as the program's files, silent audio and the desktop host;
// the overlay returned is the director's notification node while it is held.
inline engine::RefPtr<DesktopHostOverlay> startProgramServices(const std::filesystem::path& data) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.string());
    files.setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
    engine::setAudioEngine(std::make_unique<engine::SilentAudio>(false));
    const auto host = std::make_shared<platform::DesktopHost>(data, [](const std::string&) {});
    platform::setHost(host);
    engine::RefPtr<DesktopHostOverlay> overlay = DesktopHostOverlay::create(host);
    engine::Director::getInstance().setNotificationNode(overlay.get());
    return overlay;
}

// The director, host and audio reset, and the data folder removed.
inline void stopProgramServices(const std::filesystem::path& data) {
    engine::Director::getInstance().reset();
    platform::setHost(nullptr);
    engine::setAudioEngine(nullptr);
    std::error_code error;
    std::filesystem::remove_all(data, error);
}
