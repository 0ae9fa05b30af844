#include "tools/sim/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace sim {

namespace {

std::string describeNonRegular(mode_t mode) {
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
    return "not a regular file";
}

bool fail(std::string& error, const std::string& path, const std::string& reason) {
    error = "cannot write '" + path + "': " + reason;
    return false;
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool writeOutputFile(const std::string& path, std::string_view contents, StandardOutput dash,
                     std::string& error) {
    if (path == "-" && dash == StandardOutput::Allowed) {
        std::cout.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        std::cout.flush();
        if (!std::cout) {
            error = "cannot write to standard output";
            return false;
        }
        return true;
    }
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode)) {
        return fail(error, path,
                    "it is " + describeNonRegular(standing.st_mode) +
                        ", not a regular file, and is left as it is");
    }
    std::string partial = path + ".partial-XXXXXX";
    const int descriptor = ::mkostemp(partial.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return fail(error, path, std::strerror(errno));
    }
    // mkostemp makes the file private; an output is as readable as any file written plainly.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    const bool written = writeAll(descriptor, contents);
    const int writeErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(partial.c_str());
        return fail(
            error, path,
            written ? "the file could not be closed" : std::string(std::strerror(writeErrno)));
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(partial.c_str());
        return fail(error, path, std::strerror(renameErrno));
    }
    return true;
}

}  // namespace sim
