/*
 * Turns the window's placement and the mute flag into one small JSON object and back. Both loaders
 * read the file afresh through the same helper, which yields parsed JSON or nothing, and then
 * check each value before using it, so a damaged file leads to defaults and not to an exception.
 * Saving writes placement and mute together, so a caller must pass the current mute state or the
 * stored one is overwritten with false.
 */
#include "app/WindowPlacementFile.h"

#include <nlohmann/json.hpp>

#include "engine/assets/OutputFile.h"
#include "platform/desktop/DataFiles.h"

namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_FILE_BYTES = 4096;
// Desktop coordinates and sizes beyond this are no real window.
constexpr int LARGEST_COORDINATE = 1 << 16;

// The value is range-checked as a long long before it is narrowed: 4294967396 is refused here,
// where a 32-bit int would wrap it to 100. A fraction such as 540.0 is refused too.
std::optional<int> coordinate(const Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<long long>();
    if (value < -LARGEST_COORDINATE || value > LARGEST_COORDINATE) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void tell(std::string* problem, std::string why) {
    if (problem) {
        *problem = std::move(why);
    }
}

// The file's JSON; none (with the reason in `problem`) when it is missing or cannot be read.
std::optional<Json> readJson(const std::filesystem::path& path, std::string* problem) {
    const platform::FileText file = platform::readRegularFile(path, MAX_FILE_BYTES);
    // No file is the normal state of a first run, so `problem` stays untouched.
    if (file.missing) {
        return std::nullopt;
    }
    if (!file.error.empty()) {
        tell(problem, file.error);
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, not an empty optional; callers
    // catch it because it is not an object.
    return Json::parse(file.text, nullptr, false);
}

}  // namespace

std::optional<engine::WindowPlacement> WindowPlacementFile::load(
    const std::filesystem::path& dataDir, std::string* problem) {
    const std::filesystem::path path = dataDir / FILE_NAME;
    const std::optional<Json> read = readJson(path, problem);
    if (!read) {
        return std::nullopt;
    }
    const Json& json = *read;
    const auto x = json.is_object() ? coordinate(json, "x") : std::nullopt;
    const auto y = json.is_object() ? coordinate(json, "y") : std::nullopt;
    const auto width = json.is_object() ? coordinate(json, "width") : std::nullopt;
    const auto height = json.is_object() ? coordinate(json, "height") : std::nullopt;
    // A negative x or y is accepted, but a width or height of 0 is not.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) {
        tell(problem, path.string() + ": not a window placement; the window opens fitted");
        return std::nullopt;
    }
    // A missing or non-boolean flag means windowed and does not reject the placement.
    const auto fullScreen = json.find("fullScreen");
    return engine::WindowPlacement{
        *x, *y, *width, *height,
        fullScreen != json.end() && fullScreen->is_boolean() && fullScreen->get<bool>()};
}

bool WindowPlacementFile::loadMuted(const std::filesystem::path& dataDir) {
    const std::optional<Json> json = readJson(dataDir / FILE_NAME, nullptr);
    if (!json || !json->is_object()) {
        return false;
    }
    const auto muted = json->find("muted");
    return muted != json->end() && muted->is_boolean() && muted->get<bool>();
}

bool WindowPlacementFile::save(const std::filesystem::path& dataDir,
                               const engine::WindowPlacement& placement, std::string* problem,
                               bool muted) {
    const Json json = {{"x", placement.x},
                       {"y", placement.y},
                       {"width", placement.width},
                       {"height", placement.height},
                       {"fullScreen", placement.fullScreen},
                       {"muted", muted}};
    std::string failure;
    if (!engine::writeOutputFile((dataDir / FILE_NAME).string(), json.dump() + "\n", failure,
                                 {.durable = true})) {
        tell(problem, failure);
        return false;
    }
    return true;
}
