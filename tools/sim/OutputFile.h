#pragma once

// Every file the simulator writes goes through here: the programs' one output helper, which
// replaces only a regular file and writes a fresh name beside the path before renaming it, and
// standard output for "-" where a table is printed.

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
