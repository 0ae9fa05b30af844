/*
 * Keeps the alerts in a double-ended queue whose front is the open one. Game alerts enter at the
 * front and host alerts at the back, and press takes the front one out and then calls its handler.
 */
#include "platform/desktop/DesktopAlerts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

void DesktopAlerts::showGameAlert(DesktopAlert alert, PressHandler onPress) {
    // Drops the previous game alert together with its handler, which is then never called.
    std::erase_if(entries_, [](const Entry& entry) { return entry.fromGame; });
    entries_.push_front(Entry{std::move(alert), std::move(onPress), true});
}

void DesktopAlerts::showHostAlert(DesktopAlert alert, PressHandler onPress) {
    entries_.push_back(Entry{std::move(alert), std::move(onPress), false});
}

// Points into the queue, so the pointer must not be kept past a press or a new game alert.
const DesktopAlert* DesktopAlerts::getOpenAlert() const {
    return entries_.empty() ? nullptr : &entries_.front().alert;
}

bool DesktopAlerts::press(int index) {
    if (entries_.empty() || index < 0 ||
        static_cast<std::size_t>(index) >= entries_.front().alert.buttons.size()) {
        return false;
    }
    // Closed before the handler runs, so that the handler may open the next alert.
    const PressHandler onPress = std::move(entries_.front().onPress);
    entries_.pop_front();
    // An alert that only informs has an empty handler, and calling an empty std::function would
    // throw.
    if (onPress) {
        onPress(index);
    }
    return true;
}

}  // namespace platform
