/*
 * Builds one JSON object per event and appends it as a line to a file that is opened and closed
 * again for each event. Failures go to the host log and never reach the caller.
 */
#include "platform/desktop/AnalyticsLog.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/desktop/DataFiles.h"

namespace platform {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, HostLog log)
    : file_(std::move(file)), log_(std::move(log)) {}

void AnalyticsLog::append(const std::string& category, const std::string& action,
                          const std::string& label, int value) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Line breaks inside the texts are escaped by the JSON writer, and the dump below uses no
    // indentation, so an event stays on one line.
    const nlohmann::json event = {
        {"category", category},
        {"action", action},
        {"label", label},
        {"value", value},
        {"time", std::chrono::duration_cast<std::chrono::seconds>(now).count()},
    };
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Opening creates a missing file, so one deleted while the game runs comes back with the next
    // event.
    const OpenedFile opened = openRegularFileForAppending(file_);
    const bool written = opened.file.isOpen() && writeAll(opened.file, line);
    // The flag silences only the log: later events still try to write.
    if (!written && !failureReported_) {
        failureReported_ = true;
        // An empty opened.error means the open succeeded and the write failed, so that text is
        // made here.
        log_("cannot write analytics: " +
             (opened.error.empty() ? "write to " + file_.string() + " failed" : opened.error));
    }
}

}  // namespace platform
