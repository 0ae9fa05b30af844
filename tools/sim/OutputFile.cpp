/*
 * Writes text to standard output when the path is "-" and the caller allows it, and otherwise
 * leaves the work to engine::writeOutputFile.
 */
#include "tools/sim/OutputFile.h"

#include <iostream>

#include "engine/assets/OutputFile.h"

namespace sim {

bool writeOutputFile(const std::string& path, std::string_view contents, StandardOutput dash,
                     std::string& error) {
    if (path == "-" && dash == StandardOutput::Allowed) {
        std::cout.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushing first lets the check below see errors of the buffered write.
        std::cout.flush();
        if (!std::cout) {
            error = "cannot write to standard output";
            return false;
        }
        return true;
    }
    return engine::writeOutputFile(path, contents, error);
}

}  // namespace sim
