// The operations whose results the host delivers later (rewarded videos, alert views, social
// posts), their pending callbacks and the per-frame polling that runs them.
//
// Starting an operation also discards the events of its family that have not been polled yet:
// they belong to the operation being replaced, and left raised they would run the new callbacks
// for an old video, alert or post. An alert replaces the old one only once the host shows it.

#include <utility>

#include "platform/BridgeEvents.h"
#include "platform/HostCalls.h"
#include "platform/Native.h"

using platform::ALERT_UTILS_CLASS;
using platform::BridgeEvent;
using platform::BridgeEvents;
using platform::bridgeEvents;
using platform::callHost;
using platform::HostValue;
using platform::MAIN_ACTIVITY_CLASS;
using platform::TWITTER_UTILS_CLASS;

namespace {

struct PendingCallbacks {
    NativeIntCallback adReward;
    NativeCallback adClosed;
    NativeCallback adFailure;
    NativeCallback alertSingleButton;
    NativeIntCallback alertMultiButton;
    NativeCallback shareSuccess;
    NativeCallback shareFailure;
    NativeCallback shareCancel;
    NativeCallback shareAlways;
};

PendingCallbacks& pending() {
    static PendingCallbacks callbacks;
    return callbacks;
}

// Empties the slot before the callback runs, so the callback may start the next operation of its
// family and have it wait for a later poll.
template <typename Callback, typename... Args>
void runTakenFrom(Callback& slot, Args... args) {
    const Callback callback = std::exchange(slot, nullptr);
    if (callback) {
        callback(args...);
    }
}

void runOn(BridgeEvent event, NativeCallback& slot) {
    if (bridgeEvents().take(event)) {
        runTakenFrom(slot);
    }
}

// The alert events not yet polled belong to the alert being replaced, so they are taken out
// before the host is called: an answer the host reports before the call returns then stays for
// the new callback. An alert the host cannot show replaces nothing, and the older alert keeps its
// events and its callback.
bool showAlertOnHost(const std::string& signature, const std::vector<HostValue>& args) {
    const BridgeEvents::AlertEvents older = bridgeEvents().takeAlertEvents();
    if (callHost(ALERT_UTILS_CLASS, "Native_AlertView", signature, args)) {
        return true;
    }
    bridgeEvents().restoreAlertEvents(older);
    return false;
}

void showMultiButtonAlert(const std::string& signature, const std::vector<HostValue>& args,
                          NativeIntCallback callback) {
    if (!showAlertOnHost(signature, args)) {
        return;
    }
    pending().alertSingleButton = nullptr;
    pending().alertMultiButton = std::move(callback);
}

}  // namespace

void Native_AdInsentiveShow(NativeIntCallback reward, NativeCallback closed,
                            NativeCallback failure) {
    bridgeEvents().discard({BridgeEvent::AdReward, BridgeEvent::AdClosed, BridgeEvent::AdFailure});
    bridgeEvents().resetRewardAmount();
    pending().adReward = std::move(reward);
    pending().adClosed = std::move(closed);
    pending().adFailure = std::move(failure);
    callHost(MAIN_ACTIVITY_CLASS, "Native_AdInsentiveShow", "()V");
}

void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button, NativeCallback callback) {
    if (!showAlertOnHost("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {title, message, button})) {
        return;
    }
    pending().alertMultiButton = nullptr;
    pending().alertSingleButton = std::move(callback);
}

void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      NativeIntCallback callback) {
    showMultiButtonAlert(
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;)V",
        {title, message, button1, button2}, std::move(callback));
}

void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      const std::string& button3, NativeIntCallback callback) {
    showMultiButtonAlert(
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;)V",
        {title, message, button1, button2, button3}, std::move(callback));
}

void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      const std::string& button3, const std::string& button4,
                      NativeIntCallback callback) {
    showMultiButtonAlert(
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {title, message, button1, button2, button3, button4}, std::move(callback));
}

bool Native_IsAlertOn() {
    return static_cast<bool>(pending().alertSingleButton) ||
           static_cast<bool>(pending().alertMultiButton);
}

void Native_TwitterPost(const std::string& text, const std::string& image, const std::string& extra,
                        NativeCallback success, NativeCallback failure, NativeCallback cancel,
                        NativeCallback always) {
    bridgeEvents().discard({BridgeEvent::ShareSuccess, BridgeEvent::ShareFailure,
                            BridgeEvent::ShareCancel, BridgeEvent::ShareAlways});
    pending().shareSuccess = std::move(success);
    pending().shareFailure = std::move(failure);
    pending().shareCancel = std::move(cancel);
    pending().shareAlways = std::move(always);
    callHost(TWITTER_UTILS_CLASS, "Native_TwitterPost",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {text, image, extra});
}

// There is no such network on this platform.
void Native_FacebookPost(const std::string&, const std::string&, const std::string&, NativeCallback,
                         NativeCallback, NativeCallback, NativeCallback) {}

void Native_CheckSNSCallback() {
    runOn(BridgeEvent::ShareSuccess, pending().shareSuccess);
    runOn(BridgeEvent::ShareFailure, pending().shareFailure);
    runOn(BridgeEvent::ShareCancel, pending().shareCancel);
    runOn(BridgeEvent::ShareAlways, pending().shareAlways);
}

void Native_CheckAlertViewCallback() {
    runOn(BridgeEvent::AlertSingleButton, pending().alertSingleButton);
    if (bridgeEvents().take(BridgeEvent::AlertMultiButton)) {
        runTakenFrom(pending().alertMultiButton, bridgeEvents().alertButton());
    }
}

void Native_CheckAdCallback() {
    if (bridgeEvents().take(BridgeEvent::AdReward)) {
        runTakenFrom(pending().adReward, bridgeEvents().takeRewardAmount());
    }
    runOn(BridgeEvent::AdClosed, pending().adClosed);
    runOn(BridgeEvent::AdFailure, pending().adFailure);
}

void Native_CheckPollingAll() {
    Native_CheckSNSCallback();
    Native_CheckAlertViewCallback();
    Native_CheckAdCallback();
}
