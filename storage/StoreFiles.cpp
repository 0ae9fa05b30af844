/*
 * Looks at a store file and at the names SQLite uses beside it, and returns the first reason found
 * why one of them cannot be used. Only file status is read; nothing is opened or changed.
 */
#include "storage/StoreFiles.h"

#include <system_error>

std::filesystem::path companionOf(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

namespace {

std::optional<std::string> whyUnusable(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at the path itself and does not follow a link, so a link to a regular file still shows
    // as a link.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // Tested before the error code, which the library may also set for a missing file.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    const std::string name = path.filename().string();
    if (error) {
        return name + ": " + error.message();
    }
    if (status.type() == std::filesystem::file_type::symlink) {
        return name + " is a symbolic link; the save is kept only in a file of the data directory";
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return name + " is not a regular file";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findUnusableStoreFile(const std::filesystem::path& file) {
    if (std::optional<std::string> why = whyUnusable(file)) {
        return why;
    }
    for (const char* const suffix : STORE_COMPANION_SUFFIXES) {
        if (std::optional<std::string> why = whyUnusable(companionOf(file, suffix))) {
            return why;
        }
    }
    return std::nullopt;
}
