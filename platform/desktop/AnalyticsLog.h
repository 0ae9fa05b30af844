#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/HostLog.h"

namespace platform {

// Analytics events as JSON lines appended to a file: category, action, label, value and the time
// in seconds since the epoch. A file that cannot be written (a link, a pipe, anything but a regular
// file among them) is reported once; the game goes on.
class AnalyticsLog {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    AnalyticsLog(std::filesystem::path file, HostLog log);

    void append(const std::string& category, const std::string& action, const std::string& label,
                int value);

  private:
    std::filesystem::path file_;
    HostLog log_;
    bool failureReported_ = false;
};

}  // namespace platform
