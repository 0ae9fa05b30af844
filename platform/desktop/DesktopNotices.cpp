/*
 * Keeps a short list of timed messages that age by the caller's time steps.
 */
#include "platform/desktop/DesktopNotices.h"

#include <algorithm>

namespace platform {

void DesktopNotices::add(const std::string& text) {
    notices_.push_back(DesktopNotice{text, NOTICE_SECONDS});
    // Each add brings one entry, so dropping the oldest restores the limit.
    if (notices_.size() > MAX_NOTICES) {
        notices_.erase(notices_.begin());
    }
}

void DesktopNotices::update(float dt) {
    for (DesktopNotice& notice : notices_) {
        notice.secondsLeft -= dt;
    }
    std::erase_if(notices_, [](const DesktopNotice& notice) { return notice.secondsLeft <= 0.0f; });
}

}  // namespace platform
