/*
 * Claims a folder for a single running program: it is created, tested with a throwaway file, then
 * locked without waiting. The first step that fails ends the sequence with its reason. On success
 * the lock's handle moves into the returned object, so the claim lasts as long as that object.
 */
#include "app/DataDirectory.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// Why no new file can be made in the folder, or nothing when one can. The probe gets a name
// nothing else has (mkstemp never opens what is already there, a link included) and is removed.
std::optional<std::string> cannotCreateFiles(const fs::path& folder) {
    // mkstemp writes the chosen name over the X's, so the same string later names the file to
    // unlink.
    std::string probe = (folder / ".pomerune-write-check-XXXXXX").string();
    const platform::FileHandle file(::mkstemp(probe.data()));
    if (!file.isOpen()) {
        return std::string("cannot write into it: ") + std::strerror(errno);
    }
    const bool written = platform::writeAll(file, "ok");
    ::unlink(probe.c_str());
    // Looked at only after the unlink, so a failed write leaves no probe behind.
    if (!written) {
        return std::string("cannot write into it");
    }
    return std::nullopt;
}

}  // namespace

DataDirectory::Opened DataDirectory::open(const fs::path& folder) {
    const auto unusable = [&](const std::string& why) {
        Opened refused;
        refused.error = "cannot use the data directory " + folder.string() + ": " + why;
        return refused;
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return unusable("cannot create it: " + error.message());
    }
    if (!fs::is_directory(folder, error)) {
        return unusable("it is not a folder");
    }
    if (const std::optional<std::string> why = cannotCreateFiles(folder)) {
        return unusable(*why);
    }
    platform::OpenedFile lock = platform::openRegularFileForAppending(folder / LOCK_FILE_NAME);
    if (!lock.file.isOpen()) {
        return unusable(lock.error);
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, which gets its own
    // message below.
    if (::flock(lock.file.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            Opened refused;
            refused.error = "the data directory " + folder.string() +
                            " is in use by another pomerune; close that one first";
            return refused;
        }
        return unusable(std::string("cannot lock it: ") + std::strerror(errno));
    }
    Opened opened;
    opened.directory = DataDirectory(std::move(lock.file));
    return opened;
}
