#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <initializer_list>

namespace platform {

// The events the host reports back through the Java_ entry points, one flag each.
enum class BridgeEvent : std::size_t {
    AdReward,
    AdClosed,
    AdFailure,
    AlertSingleButton,
    AlertMultiButton,
    ShareSuccess,
    ShareFailure,
    ShareCancel,
    ShareAlways,
};

// The flags and values the host threads hand to the game thread. A value is always stored before
// the flag that announces it is raised (release), and the game thread lowers the flag (acquire)
// before it reads the value, so the value read is the one stored for that event.
class BridgeEvents {
  public:
    // Host threads.
    void raise(BridgeEvent event);
    void deliverReward(int amount);
    void deliverAlertButton(int index);

    // Game thread. take() lowers the flag and tells whether it was raised.
    bool take(BridgeEvent event);
    void discard(std::initializer_list<BridgeEvent> events);

    // The alert events not yet polled, with the button they report.
    struct AlertEvents {
        bool singleButton = false;
        bool multiButton = false;
        int button = 0;
    };
    // Lowers the alert flags and answers what they held, so that the events can be raised again
    // when the alert meant to replace them is not shown after all.
    AlertEvents takeAlertEvents();
    void restoreAlertEvents(const AlertEvents& events);

    // The amount of the reward just taken; the amount goes back to 1 for the next reward.
    int takeRewardAmount();
    void resetRewardAmount();
    int alertButton() const;

  private:
    static constexpr std::size_t EVENT_COUNT = 9;
    static constexpr int DEFAULT_REWARD_AMOUNT = 1;

    std::atomic<bool>& flag(BridgeEvent event) { return flags_[static_cast<std::size_t>(event)]; }

    std::array<std::atomic<bool>, EVENT_COUNT> flags_{};
    std::atomic<int> rewardAmount_{DEFAULT_REWARD_AMOUNT};
    std::atomic<int> alertButton_{0};
};

// The one instance, shared by the entry points and the polling.
BridgeEvents& bridgeEvents();

}  // namespace platform
