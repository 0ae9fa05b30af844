#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/FrameTiming.h"

// The costs of every frame of a run, as CSV: "frame,update_ms,draw_ms,drawn", one row a frame,
// so that a run can be checked for slow (over 16 ms) and frozen (over 700 ms) frames. Nothing
// but a regular file (or a new one) is written at the path: a link, a pipe or a device there is
// left alone.
class FrameStatsFile {
  public:
    struct Opened;
    // Creates or empties the file; none with the reason when the path cannot take it.
    static Opened open(const std::string& path);

    void add(const engine::FrameTiming& timing);
    // Everything written reaches the file; false (once) when some could not be written.
    bool close();

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    explicit FrameStatsFile(std::FILE* file) : file_(file) {}

    std::unique_ptr<std::FILE, Closer> file_;
    bool failed_ = false;
};

struct FrameStatsFile::Opened {
    std::unique_ptr<FrameStatsFile> file;
    std::string error;
};
