#pragma once

// Every file the simulator writes goes through here. What stands at the path is replaced only
// when it is a regular file: a symbolic link, a device, a FIFO or a directory is refused, never
// followed or written into. The contents go to a fresh name beside the path, opened exclusively,
// and are moved over the path once complete, so a reader never sees half a file and a failed
// write leaves the old file as it was.

#include <string>
#include <string_view>

namespace sim {

enum class StandardOutput {
    // "-" is a file name like any other.
    NotAllowed,
    // "-" means standard output (for text: tables, CSV, JSON).
    Allowed,
};

// Writes `contents` to `path`; false with a one-line reason in `error`.
bool writeOutputFile(const std::string& path, std::string_view contents, StandardOutput dash,
                     std::string& error);

}  // namespace sim
