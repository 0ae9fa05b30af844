#include "platform/desktop/HostLog.h"

#include <iostream>

namespace platform {

void writeHostLogToStandardError(const std::string& line) {
    std::cerr << "pomerune host: " << line << '\n';
}

}  // namespace platform
