/*
 * Stores prepared answers under the triple of class, method and signature, and looks each incoming
 * call up by the same triple after noting it down.
 */
#include "platform/RecordingHost.h"

#include <utility>

namespace platform {

void RecordingHost::answer(const std::string& classPath, const std::string& method,
                           const std::string& signature, HostValue value) {
    // Assignment through the key means a second answer for the same method replaces the first.
    answers_[MethodKey{classPath, method, signature}] = std::move(value);
}

std::optional<HostValue> RecordingHost::callStatic(const std::string& classPath,
                                                   const std::string& method,
                                                   const std::string& signature,
                                                   const std::vector<HostValue>& args) {
    // Recorded before the lookup, so calls that find no answer are in the list too.
    calls_.push_back(RecordedCall{classPath, method, signature, args});
    const auto found = answers_.find(MethodKey{classPath, method, signature});
    if (found == answers_.end()) {
        return std::nullopt;
    }
    // Returns a copy and keeps the stored value, so one answer serves repeated calls.
    return found->second;
}

}  // namespace platform
