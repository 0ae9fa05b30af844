#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A short message about something the phone would show natively (an interstitial, a store page).
struct DesktopNotice {
    std::string text;
    float secondsLeft = 0.0f;
};

// The notices on screen, oldest first; each one goes after its time, and only the newest few are
// kept.
class DesktopNotices {
  public:
    static constexpr float NOTICE_SECONDS = 3.0f;
    static constexpr std::size_t MAX_NOTICES = 4;

    void add(const std::string& text);
    void update(float dt);
    const std::vector<DesktopNotice>& getNotices() const { return notices_; }

  private:
    std::vector<DesktopNotice> notices_;
};

}  // namespace platform
