#pragma once

// The window's size and place, and whether M left the sound muted, remembered between runs in
// `window.json` of the data directory:
// {"x": 100, "y": 80, "width": 540, "height": 959, "fullScreen": false, "muted": false}.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/SdlWindow.h"

struct WindowPlacementFile {
    static constexpr const char* FILE_NAME = "window.json";

    // The remembered placement; none when there is no file or it is not one (a link, too large,
    // not JSON, a number missing or out of range), which is reported in `problem` when given.
    static std::optional<engine::WindowPlacement> load(const std::filesystem::path& dataDir,
                                                       std::string* problem = nullptr);
    // Whether the sound was muted; false without a file that says so (problems as load's).
    static bool loadMuted(const std::filesystem::path& dataDir);
    // Replaces the file as a whole (a new file renamed over it); false with a reason otherwise.
    static bool save(const std::filesystem::path& dataDir, const engine::WindowPlacement& placement,
                     std::string* problem = nullptr, bool muted = false);
};
