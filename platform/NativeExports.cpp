/*
 * Turns calls from the Java side, and from the desktop host, into events on the one object that
 * bridgeEvents() returns. Two of the entry points carry a number, the reward amount and the button
 * index; the other seven raise a plain event. None of them touches its JNIEnv or object, which is
 * why the desktop host can pass null for both. The names follow JNI's Java_package_Class_method
 * pattern with C linkage, so renaming one here or on the Java side breaks the link between them.
 */
#include "platform/NativeExports.h"

#include "platform/BridgeEvents.h"

using platform::BridgeEvent;
using platform::bridgeEvents;

extern "C" {

JNIEXPORT void JNICALL Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(JNIEnv*,
                                                                                    jobject,
                                                                                    jint amount) {
    bridgeEvents().deliverReward(amount);
}

// On the desktop this follows the reward of a watched video; a failed one raises AdFailure alone.
JNIEXPORT void JNICALL Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(JNIEnv*,
                                                                                          jobject) {
    bridgeEvents().raise(BridgeEvent::AdClosed);
}

JNIEXPORT void JNICALL
Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(JNIEnv*, jobject) {
    bridgeEvents().raise(BridgeEvent::AdFailure);
}

// Alerts with a single button answer here, without an index; those with more go through
// alertCallbackJni.
JNIEXPORT void JNICALL Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(JNIEnv*, jobject) {
    bridgeEvents().raise(BridgeEvent::AlertSingleButton);
}

// The desktop host passes the 0-based position of the button, in the order the labels were given.
JNIEXPORT void JNICALL Java_varnek_lomat_util_AlertUtils_alertCallbackJni(JNIEnv*, jobject,
                                                                          jint index) {
    bridgeEvents().deliverAlertButton(index);
}

JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(JNIEnv*,
                                                                                   jobject) {
    bridgeEvents().raise(BridgeEvent::ShareSuccess);
}

JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni(JNIEnv*,
                                                                                   jobject) {
    bridgeEvents().raise(BridgeEvent::ShareFailure);
}

JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni(JNIEnv*,
                                                                                  jobject) {
    bridgeEvents().raise(BridgeEvent::ShareCancel);
}

// The desktop host calls this second, after either success or failure.
JNIEXPORT void JNICALL Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(JNIEnv*,
                                                                                  jobject) {
    bridgeEvents().raise(BridgeEvent::ShareAlways);
}
}
