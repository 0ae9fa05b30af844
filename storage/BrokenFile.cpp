/*
 * Renames a store file, and its companions where asked, to an unused name beside the original. The
 * name is built from a label and the UTC time, and tested for the file and its companions before
 * anything is moved.
 */
#include "storage/BrokenFile.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include "storage/StoreFiles.h"

namespace {

std::string utcTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return text.data();
}

// Looks at the entry itself without following links, so a dangling link counts as present. So does
// a path that cannot be examined, which keeps doubtful names from being used.
bool isPresent(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// The companions' names must be free too, because a rename would replace a file already standing
// there.
bool isNameTaken(const std::filesystem::path& file) {
    if (isPresent(file)) {
        return true;
    }
    for (const char* const suffix : STORE_COMPANION_SUFFIXES) {
        if (isPresent(companionOf(file, suffix))) {
            return true;
        }
    }
    return false;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file, const char* label) {
    const std::string base = file.string() + "." + label + "-" + utcTimeStamp();
    std::filesystem::path candidate = base;
    // Numbering starts at 2: the plain name is tried first, then the same name with -2, -3 and so
    // on.
    for (int number = 2; isNameTaken(candidate); ++number) {
        candidate = base + "-" + std::to_string(number);
    }
    return candidate;
}

}  // namespace

std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& file,
                                                   const char* label) {
    const std::filesystem::path aside = freeAsideName(file, label);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        return std::nullopt;
    }
    return aside;
}

std::optional<std::filesystem::path> moveBrokenFileAside(const std::filesystem::path& file) {
    // The main file goes first; if it cannot be moved, its companions stay with it.
    const std::optional<std::filesystem::path> aside = moveFileAside(file, "broken");
    if (!aside.has_value()) {
        return std::nullopt;
    }
    // A log left beside a new, empty file would be replayed into it.
    for (const char* const suffix : STORE_COMPANION_SUFFIXES) {
        const std::filesystem::path companion = companionOf(file, suffix);
        if (isPresent(companion)) {
            std::error_code error;
            std::filesystem::rename(companion, companionOf(*aside, suffix), error);
            if (error) {
                return std::nullopt;
            }
        }
    }
    return aside;
}
