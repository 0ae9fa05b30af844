/*
 * Hands host events to the game thread without locks, as one atomic flag per event plus two value
 * slots. Flags do not count: an event raised twice before a take() is seen once. Values are
 * overwritten too, so rewards of 5 and then 3 polled together give 3, not 8.
 */
#include "platform/BridgeEvents.h"

namespace platform {

namespace {

// Constant-initialised, so that a host thread may report an event before any code of ours runs.
constinit BridgeEvents s_bridgeEvents;

}  // namespace

void BridgeEvents::raise(BridgeEvent event) {
    flag(event).store(true, std::memory_order_release);
}

void BridgeEvents::deliverReward(int amount) {
    rewardAmount_.store(amount, std::memory_order_relaxed);
    raise(BridgeEvent::AdReward);
}

void BridgeEvents::deliverAlertButton(int index) {
    alertButton_.store(index, std::memory_order_relaxed);
    raise(BridgeEvent::AlertMultiButton);
}

bool BridgeEvents::take(BridgeEvent event) {
    return flag(event).exchange(false, std::memory_order_acquire);
}

// Relaxed is enough here, since no value is read on the strength of a lowered flag.
void BridgeEvents::discard(std::initializer_list<BridgeEvent> events) {
    for (const BridgeEvent event : events) {
        flag(event).store(false, std::memory_order_relaxed);
    }
}

BridgeEvents::AlertEvents BridgeEvents::takeAlertEvents() {
    AlertEvents events;
    events.singleButton = take(BridgeEvent::AlertSingleButton);
    events.multiButton = take(BridgeEvent::AlertMultiButton);
    // Read after the take() above, whose acquire makes the index stored before the flag visible.
    events.button = alertButton();
    return events;
}

void BridgeEvents::restoreAlertEvents(const AlertEvents& events) {
    if (events.multiButton) {
        deliverAlertButton(events.button);
    }
    if (events.singleButton) {
        raise(BridgeEvent::AlertSingleButton);
    }
}

int BridgeEvents::takeRewardAmount() {
    // Reads and resets in one step, so an amount is answered only once.
    return rewardAmount_.exchange(DEFAULT_REWARD_AMOUNT, std::memory_order_relaxed);
}

void BridgeEvents::resetRewardAmount() {
    rewardAmount_.store(DEFAULT_REWARD_AMOUNT, std::memory_order_relaxed);
}

int BridgeEvents::alertButton() const {
    return alertButton_.load(std::memory_order_relaxed);
}

BridgeEvents& bridgeEvents() {
    return s_bridgeEvents;
}

}  // namespace platform
