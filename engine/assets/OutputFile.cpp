/*
 * Replaces a file as a whole: the content goes to a temporary file beside the target, which is
 * then renamed over it, so a reader sees the old content or the new, not a half of each. The
 * target is checked before the work and again just before the rename, and anything but a regular
 * file or a free name is refused. A failure removes the temporary file and leaves the reason in
 * `failure`. The overload for bytes wraps them in a writer and takes the same path.
 */
#include "engine/assets/OutputFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;

std::string errnoText(int error) {
    return std::strerror(error);
}

bool fail(std::string& failure, const std::string& path, const std::string& reason) {
    failure = "cannot write " + path + ": " + reason;
    return false;
}

bool flushed(std::FILE* file, bool durable, std::string& reason) {
    // The order matters: fsync only covers what the kernel already has, so the stream's own buffer
    // must be flushed first.
    if (std::fflush(file) != 0 || (durable && ::fsync(::fileno(file)) != 0)) {
        reason = errnoText(errno);
        return false;
    }
    return true;
}

std::string describeKind(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "of another kind";
}

}  // namespace

std::string whyNotAnOutputFile(const std::string& path) {
    struct stat found {};
    // lstat looks at the link itself, where stat would follow it and report a link to a regular
    // file as regular. A name that does not exist gives the empty answer, meaning it may be
    // written.
    if (::lstat(path.c_str(), &found) != 0) {
        return errno == ENOENT ? std::string() : path + ": " + errnoText(errno);
    }
    if (S_ISREG(found.st_mode)) {
        return {};
    }
    return path + " is there and is not a regular file (" + describeKind(found.st_mode) +
           "), so it is not replaced";
}

bool writeOutputFile(const std::string& path, const OutputWriter& write, std::string& failure,
                     OutputFileOptions options) {
    if (path.empty()) {
        failure = "cannot write a file without a name";
        return false;
    }
    if (const std::string why = whyNotAnOutputFile(path); !why.empty()) {
        failure = why;
        return false;
    }
    // The temporary file is in the target's own folder because rename cannot move a file between
    // file systems. mkostemp replaces the six X's in place, so `partial` then holds the real name.
    std::string partial = path + ".partial-XXXXXX";
    const int descriptor = ::mkostemp(partial.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return fail(failure, path, errnoText(errno));
    }
    // mkostemp makes the file private; an output is readable as any file written plainly.
    ::fchmod(descriptor, NEW_FILE_MODE);
    std::FILE* const file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        // Saved first, because close and unlink may change errno.
        const int error = errno;
        ::close(descriptor);
        ::unlink(partial.c_str());
        return fail(failure, path, errnoText(error));
    }
    std::string reason;
    bool written = write(file, reason) && flushed(file, options.durable, reason);
    // The file is closed whether or not the writing went well, and closing can itself fail.
    // Testing `written` last keeps the first reason from being overwritten by a later one.
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = errnoText(errno);
    }
    // Checked again at the last moment: something may have been put at the path meanwhile.
    if (written) {
        if (const std::string why = whyNotAnOutputFile(path); !why.empty()) {
            ::unlink(partial.c_str());
            failure = why;
            return false;
        }
        // On success the temporary name is gone, so there is nothing to remove; a failed rename
        // goes on to the cleanup below.
        if (::rename(partial.c_str(), path.c_str()) == 0) {
            return true;
        }
        reason = errnoText(errno);
    }
    ::unlink(partial.c_str());
    // A writer may return false without giving a reason, hence the general text.
    return fail(failure, path, reason.empty() ? "the content could not be written" : reason);
}

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& failure,
                     OutputFileOptions options) {
    const OutputWriter writeBytes = [bytes](std::FILE* file, std::string& reason) {
        // Empty content passes, as 0 bytes written equals 0 asked for, and gives an empty file.
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            reason = errnoText(errno);
            return false;
        }
        return true;
    };
    return writeOutputFile(path, writeBytes, failure, options);
}

}  // namespace engine
