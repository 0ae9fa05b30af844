#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Host.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DesktopAlerts.h"
#include "platform/desktop/DesktopNotices.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/HostLog.h"
#include "platform/desktop/PostArchive.h"
#include "platform/desktop/RewardedVideoStandIn.h"

namespace platform {

// The host of the bridge on the desktop: what the phone's activity and utility classes do,
// played inside the game's own window. Alerts, the rewarded-video stand-in and notices are kept
// as state for an overlay to draw; answers go back through the same Java_ entry points the phone
// calls. Everything runs on the game thread, and time passes only through update(), so nothing
// here ever blocks the frame loop.
//
// The data directory holds settings.json (remote settings, read once at construction),
// analytics.jsonl (one JSON object per analytics event) and posts/ (the saved posts).
//
// A full-screen advertisement is only logged: a notice in its place would stand over the screen
// the game has just opened. The setting "desktop.interstitial_notice" (true) shows one.
class DesktopHost final : public Host {
  public:
    // Turns an asset name into the path of its file, or an empty string when there is none.
    using AssetResolver = std::function<std::string(const std::string&)>;

    // `log` hears what the host does (what a phone's host writes to its system log), `errorLog`
    // what went wrong (an unreadable settings.json, analytics or a post not written); without an
    // errorLog both go to `log`.
    explicit DesktopHost(const std::filesystem::path& dataDirectory,
                         HostLog log = writeHostLogToStandardError, HostLog errorLog = {});
    // Its methods are bound to this instance.
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::optional<HostValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<HostValue>& args) override;

    // Advances the video stand-in and the notices by dt seconds; called once per frame.
    void update(float dt);

    // Pictures of posts given by asset name are found through this.
    void setAssetResolver(AssetResolver resolver);

    // The open alert, or null.
    const DesktopAlert* getOpenAlert() const { return alerts_.getOpenAlert(); }
    bool isAlertOpen() const { return getOpenAlert() != nullptr; }
    // Presses button index (0-based) of the open alert, which closes; false when no alert is
    // open or it has no such button.
    bool pressAlertButton(int index) { return alerts_.press(index); }

    bool isVideoPlaying() const { return video_.isPlaying(); }
    // Whole seconds left to the end of the running video, for its countdown.
    int getVideoSecondsLeft() const { return video_.getWholeSecondsLeft(); }

    const std::vector<DesktopNotice>& getNotices() const { return notices_.getNotices(); }

  private:
    using Arguments = std::vector<HostValue>;
    using Handler = std::function<std::optional<HostValue>(const Arguments&)>;
    using MethodKey = std::tuple<std::string, std::string, std::string>;

    void registerActivityMethods();
    void registerAlertMethods();
    void registerSettingsMethods();
    void registerPostMethods();
    void registerStoreAndWebMethods();
    void on(const char* classPath, const char* method, const std::string& signature,
            Handler handler);
    // Shows a notice and writes it to the log.
    void tell(const std::string& notice);
    void post(const std::string& text, const std::string& image);
    void showReviewPrompt(const Arguments& args);

    enum class ReviewAnswer { NotYet, Done, Rejected };

    HostLog log_;
    HostLog errorLog_;
    DesktopSettings settings_;
    AnalyticsLog analytics_;
    PostArchive posts_;
    DesktopAlerts alerts_;
    DesktopNotices notices_;
    RewardedVideoStandIn video_;
    AssetResolver assetResolver_;
    ReviewAnswer reviewAnswer_ = ReviewAnswer::NotYet;
    bool reviewPromptOpen_ = false;
    bool settingsRequested_ = false;
    std::map<MethodKey, Handler> handlers_;
};

}  // namespace platform
