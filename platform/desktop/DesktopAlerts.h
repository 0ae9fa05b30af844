#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// An alert as the player sees it: an optional title, the message and one to four buttons.
struct DesktopAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    bool operator==(const DesktopAlert&) const = default;
};

// The alerts waiting for the player, the open one in front. The game's own alert (there is at
// most one) replaces the previous one and goes in front; the host's own alerts (a post's
// confirmation, the review prompt) wait behind it, so that they never drop the callback the game
// is waiting for.
class DesktopAlerts {
  public:
    // Receives the 0-based index of the pressed button.
    using PressHandler = std::function<void(int)>;

    void showGameAlert(DesktopAlert alert, PressHandler onPress);
    void showHostAlert(DesktopAlert alert, PressHandler onPress);

    // The open alert, or null.
    const DesktopAlert* getOpenAlert() const;
    // Closes the open alert and runs its handler; false when no alert is open or it has no such
    // button.
    bool press(int index);

  private:
    struct Entry {
        DesktopAlert alert;
        PressHandler onPress;
        bool fromGame = false;
    };

    std::deque<Entry> entries_;
};

}  // namespace platform
