/*
 * Wraps POSIX file calls so that their outcome comes back as a handle or a line of text instead of
 * an exception or errno. The openers for files pass their descriptor through keepRegular, which
 * checks what was really opened and fills in the error and the missing and exists flags;
 * openFolder makes its own checks. A FileHandle owns the descriptor from then on and closes it on
 * every way out. readRegularFile joins opening and reading, while writers open first and then hand
 * the handle to writeAll.
 */
#include "platform/desktop/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The process umask takes bits away from both modes, so 0666 usually ends up as 0644.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t NEW_FOLDER_MODE = 0777;
constexpr std::size_t MEBIBYTE = 1024 * 1024;

// Whole mebibytes are shown as MB and everything else in bytes: 2097152 gives "2 MB", 1500 gives
// "1500 bytes".
std::string sizeText(std::size_t bytes) {
    return bytes % MEBIBYTE == 0 ? std::to_string(bytes / MEBIBYTE) + " MB"
                                 : std::to_string(bytes) + " bytes";
}

std::string linkRefused(const std::filesystem::path& path) {
    return path.string() + " is a link, and links in the data directory are not followed";
}

// Why an open of `path` failed with errno, as seen by looking at what is there now.
std::string whyNotOpened(const std::filesystem::path& path, int error) {
    struct stat seen {};
    // lstat looks at a link itself rather than its target. The result only words the message, as
    // the open has already failed.
    if (::lstat(path.c_str(), &seen) == 0) {
        if (S_ISLNK(seen.st_mode)) {
            return linkRefused(path);
        }
        // Catches cases whose errno would puzzle a reader, such as a pipe without a reader, which
        // fails a non-blocking open for writing with ENXIO.
        if (!S_ISREG(seen.st_mode)) {
            return path.string() + " is not a regular file";
        }
    }
    return "cannot open " + path.string() + ": " + std::strerror(error);
}

// The opened descriptor, kept only when it is a regular file.
OpenedFile keepRegular(int descriptor, const std::filesystem::path& path) {
    OpenedFile opened;
    if (descriptor < 0) {
        // Copied at once, because the lstat in whyNotOpened may overwrite errno.
        const int error = errno;
        opened.missing = error == ENOENT;
        opened.exists = error == EEXIST;
        opened.error = error == ELOOP ? linkRefused(path) : whyNotOpened(path, error);
        return opened;
    }
    // Takes ownership before the check, so the early return below closes the descriptor.
    FileHandle file(descriptor);
    struct stat seen {};
    // Asks the open descriptor, not the path, so replacing the name after the open cannot change
    // the verdict.
    if (::fstat(file.get(), &seen) != 0 || !S_ISREG(seen.st_mode)) {
        opened.error = path.string() + " is not a regular file";
        return opened;
    }
    opened.file = std::move(file);
    return opened;
}

// The whole of an open file, or an error when it holds more than maxBytes.
FileText readAll(const FileHandle& file, const std::filesystem::path& shownAs,
                 std::size_t maxBytes) {
    FileText result;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            result.error = "cannot read " + shownAs.string() + ": " + std::strerror(errno);
            break;
        }
        // Zero bytes mean the end of the file; this is the only way out that keeps the text.
        if (count == 0) {
            return result;
        }
        // Checked before appending, so the text never grows past the limit. With maxBytes 100000,
        // a read of 65536 and one of 34464 reach exactly 100000 and pass; one more byte fails.
        if (result.text.size() + static_cast<std::size_t>(count) > maxBytes) {
            result.error = shownAs.string() + " is larger than " + sizeText(maxBytes);
            break;
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    // Both errors end here, and the part already read is dropped so that it cannot be taken for
    // the whole file.
    result.text.clear();
    return result;
}

}  // namespace

// Leaves -1 in the source, so only one of the two handles closes the descriptor.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The temporary takes over the descriptor held so far and closes it at the end of this
        // block; overwriting descriptor_ directly would leak it.
        FileHandle old(std::move(*this));
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

OpenedFile openRegularFileForReading(const std::filesystem::path& path, LinkRule links) {
    const int noFollow = links == LinkRule::NotFollowed ? O_NOFOLLOW : 0;
    // O_NONBLOCK keeps the open from waiting on a pipe, which keepRegular then turns away;
    // O_CLOEXEC keeps the descriptor out of programs the process starts.
    return keepRegular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow), path);
}

OpenedFile openRegularFileForAppending(const std::filesystem::path& path) {
    // With O_APPEND each write goes to the current end of the file, even if another process has
    // added to it since the open.
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    return keepRegular(::open(path.c_str(), flags, NEW_FILE_MODE), path);
}

OpenedFile createNewFileIn(const FileHandle& folder, const std::string& name,
                           const std::filesystem::path& shownAs) {
    // O_EXCL makes the check for an existing name and the creation one step, so two creators
    // cannot both succeed.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // The name is resolved against the open folder, so moving or replacing the folder's path in
    // between does not redirect the file. shownAs serves only the messages.
    OpenedFile opened =
        keepRegular(::openat(folder.get(), name.c_str(), flags, NEW_FILE_MODE), shownAs);
    // Replaces the text from keepRegular, which would describe what is in the way instead of
    // saying that the name is taken.
    if (opened.exists) {
        opened.error = shownAs.string() + " already exists";
    }
    return opened;
}

OpenedFile openFolder(const std::filesystem::path& path) {
    OpenedFile opened;
    // EEXIST is let through because it does not say what exists; the open below decides whether it
    // is a folder.
    if (::mkdir(path.c_str(), NEW_FOLDER_MODE) != 0 && errno != EEXIST) {
        opened.error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return opened;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        opened.error = errno == ELOOP ? linkRefused(path)
                       : errno == ENOTDIR
                           ? path.string() + " is not a folder"
                           : "cannot open " + path.string() + ": " + std::strerror(errno);
        return opened;
    }
    opened.file = FileHandle(descriptor);
    return opened;
}

FileText readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, LinkRule links) {
    const OpenedFile opened = openRegularFileForReading(path, links);
    if (!opened.file.isOpen()) {
        // The missing flag is handed on so that a caller can tell an absent file from an
        // unreadable one. An empty file gives empty text and an empty error.
        FileText result;
        result.error = opened.error;
        result.missing = opened.missing;
        return result;
    }
    return readAll(opened.file, path, maxBytes);
}

bool writeAll(const FileHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes: if 4096 of 10000 are accepted, the loop goes on
        // with the remaining 5904.
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since no progress would repeat the loop forever.
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace platform
