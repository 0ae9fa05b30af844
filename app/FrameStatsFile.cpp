/*
 * Writes one CSV row for each frame timing it is given, into a regular file. open() checks the
 * path, opens it and puts the header down; add() appends rows, and close() flushes them and
 * reports the outcome. A failed write, the header's included, is remembered in failed_, which
 * stops later rows and makes close() return false.
 */
#include "app/FrameStatsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/assets/OutputFile.h"

namespace {

// Reads errno, so it must run before the ::close calls below, which may change it.
std::string because(const std::string& path) {
    return path + ": " + std::error_code(errno, std::generic_category()).message();
}

}  // namespace

FrameStatsFile::Opened FrameStatsFile::open(const std::string& path) {
    Opened opened;
    if (std::string why = engine::whyNotAnOutputFile(path); !why.empty()) {
        opened.error = std::move(why);
        return opened;
    }
    // Not followed if a link appeared meanwhile, not waited on if a pipe did, and emptied only
    // once it is known to be a regular file.
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        opened.error = because(path);
        return opened;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        opened.error = path + " is there and is not a regular file, so it is not replaced";
        return opened;
    }
    if (::ftruncate(descriptor, 0) != 0) {
        opened.error = because(path);
        ::close(descriptor);
        return opened;
    }
    // Opening with "w" through fdopen does not truncate, hence the ftruncate above. On success the
    // stream owns the descriptor.
    std::FILE* const file = ::fdopen(descriptor, "w");
    if (file == nullptr) {
        opened.error = because(path);
        ::close(descriptor);
        return opened;
    }
    opened.file.reset(new FrameStatsFile(file));
    opened.file->failed_ = std::fputs("frame,update_ms,draw_ms,drawn\n", file) < 0;
    return opened;
}

void FrameStatsFile::add(const engine::FrameTiming& timing) {
    if (!file_ || failed_) {
        return;
    }
    // Seconds become milliseconds with three decimals: 0.0125 is written as 12.500.
    failed_ =
        std::fprintf(file_.get(), "%llu,%.3f,%.3f,%d\n",
                     static_cast<unsigned long long>(timing.frame), timing.updateSeconds * 1000.0,
                     timing.drawSeconds * 1000.0, timing.drawn ? 1 : 0) < 0;
}

bool FrameStatsFile::close() {
    if (!file_) {
        return !failed_;
    }
    // Buffered rows may fail only at this flush. release() comes first, so that the deleter cannot
    // close the stream again.
    const bool closed = std::fclose(file_.release()) == 0;
    return closed && !failed_;
}
