/*
 * Looks at the store file and the companions beside it before SQLite opens them: one check refuses
 * links and irregular files, and a later pass aligns permissions. SqliteStore::open calls the
 * check first and gives up on any reason it returns, so the permission pass runs only after each
 * path was found missing or regular.
 */
#include "storage/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

// Appends to the whole name, extension included: "save.sqlite3" with "-wal" gives
// "save.sqlite3-wal" in the same directory.
std::filesystem::path companionOf(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

namespace {

std::optional<std::string> whyUnusable(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at the link itself, not its target, so even a link that leads nowhere is reported.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // Tested before the error, because a missing file may set the error code too, and missing is
    // fine here.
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

void matchCompanionPermissions(const std::filesystem::path& file) {
    struct stat main {};
    // On a first start there is no store file yet, so there is no mode to copy.
    if (::lstat(file.c_str(), &main) != 0 || !S_ISREG(main.st_mode)) {
        return;
    }
    // Masks off the file type bits of st_mode: 0100644 becomes 0644.
    constexpr mode_t PERMISSIONS = 07777;
    for (const char* const suffix : STORE_COMPANION_SUFFIXES) {
        // Opened without following a link, so that only a file of the data directory changes.
        const std::filesystem::path companion = companionOf(file, suffix);
        // Read access is enough, as fchmod depends on owning the file, not on writing to it.
        // O_NONBLOCK keeps the open from waiting if the name is a pipe.
        const int descriptor =
            ::open(companion.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        struct stat found {};
        // The check and the change use one descriptor, so they concern the same file even if the
        // name is replaced in between.
        if (::fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) &&
            (found.st_mode & PERMISSIONS) != (main.st_mode & PERMISSIONS)) {
            ::fchmod(descriptor, main.st_mode & PERMISSIONS);
        }
        ::close(descriptor);
    }
}
