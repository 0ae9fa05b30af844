#pragma once

#include <functional>
#include <string>

namespace platform {

// Where the desktop host writes its log lines (what the phone's host writes to its system log).
using HostLog = std::function<void(const std::string&)>;

// The default log: one line on standard error, without the line's own final line breaks and with
// its other control bytes escaped.
void writeHostLogToStandardError(const std::string& line);

}  // namespace platform
