#pragma once

// The game's only way to reach the Android host: advertising, alert views, remote settings,
// analytics, social posts, store and review pages, web views and the screen-sleep mode.
//
// Every operation forwards to a static method of a host class through the current platform::Host
// and falls back to a fixed default when the host has no such method (or there is no host at
// all). Results that the host delivers later are recorded by the Java_ entry points and turned
// into the stored callbacks on the game thread by Native_CheckPollingAll(), once per frame.
//
// All of these functions belong to the game thread. Strings are UTF-8.

#include <functional>
#include <string>

using NativeCallback = std::function<void()>;
using NativeIntCallback = std::function<void(int)>;

// Advertising and device.
void Native_AdRegister();
void Native_AdBannerShow();
void Native_AdBannerHide();
void Native_AdAllHide();
void Native_AdBannerChangeToSelfAd();
void Native_AdBannerSetEnable();
void Native_AdBannerSetDisable();
void Native_AdInterstitialShow();
void Native_AdWallShow();
bool Native_AdCanGetInsentive();
bool Native_AdMovieIsPlaying();
void Native_AdInsentiveShow(NativeIntCallback reward, NativeCallback closed,
                            NativeCallback failure);
bool Native_CheckApplicationInstalled(const std::string& packageId);
void Native_OpenInstalledApplication(const std::string& packageId);
void Native_ShowIndicator(const std::string& message);
void Native_HideIndicator();
void Native_SleepableMode();
void Native_KeepScreenMode();
void Native_Analytics(const std::string& category, const std::string& action,
                      const std::string& label, int value);
void Native_ErrorReport(const std::string& action, const std::string& label);
bool Native_IsDebug();
void Native_Print(const std::string& line);
bool Native_IsAndroid();
bool Native_IsIos();

// Alert views. The multi-button callback receives the 0-based index of the pressed button.
void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button, NativeCallback callback);
void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      NativeIntCallback callback);
void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      const std::string& button3, NativeIntCallback callback);
void Native_AlertView(const std::string& title, const std::string& message,
                      const std::string& button1, const std::string& button2,
                      const std::string& button3, const std::string& button4,
                      NativeIntCallback callback);
bool Native_IsAlertOn();

// Remote settings; each read answers its default when the host cannot.
bool Native_InitPronounce();
bool Native_HasPronounceLoaded();
int Native_GetIntPronounce(const std::string& key, int def);
float Native_GetFloatPronounce(const std::string& key, float def);
double Native_GetDoublePronounce(const std::string& key, double def);
bool Native_GetBoolPronounce(const std::string& key, bool def);
std::string Native_GetStringPronounce(const std::string& key, const std::string& def);
bool Native_IsInSubmit();

// Social posts.
void Native_TwitterPost(const std::string& text, const std::string& image, const std::string& extra,
                        NativeCallback success, NativeCallback failure, NativeCallback cancel,
                        NativeCallback always);
void Native_FacebookPost(const std::string& text, const std::string& image,
                         const std::string& extra, NativeCallback success, NativeCallback failure,
                         NativeCallback cancel, NativeCallback always);

// Store and review.
void Native_OpenStore();
void Native_OpenStore(const std::string& packageId);
bool Native_CheckStorePageExists();
bool Native_CheckStorePageExists(const std::string& packageId);
void Native_ReviewPromptShow(const std::string& title, const std::string& message,
                             const std::string& reviewButton, const std::string& laterButton,
                             const std::string& neverButton);
bool Native_ReviewHasDone();
bool Native_ReviewHasRejected();
bool Native_ReviewHasNotYet();

// Web.
void Native_OpenWebPage(const std::string& url);
void Native_OpenWebView(const std::string& url);
void Native_CloseWebView();

// Polling: runs the callbacks of every event the host has delivered since the last poll.
void Native_CheckSNSCallback();
void Native_CheckAlertViewCallback();
void Native_CheckAdCallback();
void Native_CheckPollingAll();
