// Advertising, device and analytics calls of the host's activity.

#include "platform/HostCalls.h"
#include "platform/Native.h"

using platform::callHost;
using platform::callHostOr;
using platform::MAIN_ACTIVITY_CLASS;

namespace {

// Works only for host methods that take nothing and return nothing: the JNI signature "()V" is
// part of how the method is found, so one with an argument needs its own callHost with its own
// signature.
void callActivity(const char* method) {
    callHost(MAIN_ACTIVITY_CLASS, method, "()V");
}

// The leading false is the fallback, so a caller reads "no" both when the host says no and when it
// gives no answer.
bool askActivity(const char* method) {
    return callHostOr(false, MAIN_ACTIVITY_CLASS, method, "()Z");
}

}  // namespace

void Native_AdRegister() {
    callActivity("Native_AdRegister");
}

void Native_AdBannerShow() {
    callActivity("Native_AdBannerShow");
}

void Native_AdBannerHide() {
    callActivity("Native_AdBannerHide");
}

// The host has no call of its own for this: hiding every ad is hiding the banner.
void Native_AdAllHide() {
    callActivity("Native_AdBannerHide");
}

void Native_AdBannerChangeToSelfAd() {
    callActivity("Native_AdBannerChangeToSelfAd");
}

void Native_AdBannerSetEnable() {
    callActivity("Native_AdBannerSetEnable");
}

void Native_AdBannerSetDisable() {
    callActivity("Native_AdBannerSetDisable");
}

void Native_AdInterstitialShow() {
    callActivity("Native_AdInterstitialShow");
}

void Native_AdWallShow() {
    callActivity("Native_AdWallShow");
}

// The spelling belongs to the lookup: the desktop host registers exactly these letters, and
// changing one side alone would end in the fallback false.
bool Native_AdCanGetInsentive() {
    return askActivity("Native_AdCanGetInsentive");
}

bool Native_AdMovieIsPlaying() {
    return askActivity("Native_AdMovieIsPlaying");
}

bool Native_CheckApplicationInstalled(const std::string& packageId) {
    return callHostOr(false, MAIN_ACTIVITY_CLASS, "Native_CheckApplicationInstalled",
                      "(Ljava/lang/String;)Z", {packageId});
}

void Native_OpenInstalledApplication(const std::string& packageId) {
    callHost(MAIN_ACTIVITY_CLASS, "Native_OpenInstalledApplication", "(Ljava/lang/String;)V",
             {packageId});
}

void Native_ShowIndicator(const std::string& message) {
    callHost(MAIN_ACTIVITY_CLASS, "Native_ShowIndicator", "(Ljava/lang/String;)V", {message});
}

void Native_HideIndicator() {
    callActivity("Native_HideIndicator");
}

void Native_SleepableMode() {
    callActivity("Native_SleepableMode");
}

void Native_KeepScreenMode() {
    callActivity("Native_KeepScreenMode");
}

// The list in braces must follow the signature in order and type: three strings, then an int.
void Native_Analytics(const std::string& category, const std::string& action,
                      const std::string& label, int value) {
    callHost(MAIN_ACTIVITY_CLASS, "Native_Analytics",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
             {category, action, label, value});
}

// Errors travel as ordinary analytics events: action "load" with label "map" reaches the host as
// "ERROR", "load", "map", 1.
void Native_ErrorReport(const std::string& action, const std::string& label) {
    Native_Analytics("ERROR", action, label, 1);
}

bool Native_IsDebug() {
    return askActivity("Native_IsDebug");
}

void Native_Print(const std::string& line) {
    callHost(MAIN_ACTIVITY_CLASS, "Native_Print", "(Ljava/lang/String;)V", {line});
}

// A constant that never asks the host, so a run on the desktop host takes the Android branches
// too.
bool Native_IsAndroid() {
    return true;
}

bool Native_IsIos() {
    return false;
}
