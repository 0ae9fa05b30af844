#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "platform/desktop/DesktopHost.h"

// What the desktop host shows over the game, meant to be the director's notification node: the
// open alert (a dim backdrop, a panel with the message and its buttons), the stand-in of a
// rewarded video with its countdown, the host's notices in small strips over the logo banner, and
// the sign of the mute key. Each frame it
// advances the host's time and redraws what changed.
//
// While an alert is open or a video plays, every touch stops here: a tap on an alert button
// presses it, any other tap is swallowed. Notices take no touches.
//
// Nodes a script can look for: "alert" (the panel), "alert_button_0" to "alert_button_3",
// "alert_message", "video", "video_countdown", "notice_0" and on (oldest first), "mute_sign".
class DesktopHostOverlay : public engine::Node {
  public:
    static engine::RefPtr<DesktopHostOverlay> create(std::shared_ptr<platform::DesktopHost> host);
    // The desktop host as the program runs it: the bridge talks to a new host of the data
    // directory, which finds pictures named by the game on the asset search paths, and the host's
    // overlay is drawn above every scene. platform::setHost(nullptr) and Director::reset undo it.
    static engine::RefPtr<DesktopHostOverlay> install(
        const std::filesystem::path& dataDirectory,
        platform::HostLog log = platform::writeHostLogToStandardError,
        platform::HostLog errorLog = {});

    // False without a host.
    bool init(const engine::InitKey& key, std::shared_ptr<platform::DesktopHost> host);
    void update(float dt) override;

    // Presses button index of the open alert; false when no alert is open or it has no such
    // button.
    bool pressAlertButton(int index);
    bool isAlertOpen() const;
    // A small sign, for a moment, that the sound is now muted or on again.
    void showMuteSign(bool muted);

  private:
    // Brings the nodes in line with the host's state.
    void refresh();
    void refreshAlert();
    void refreshVideo();
    void refreshNotices();
    void buildAlert(const platform::DesktopAlert& alert);
    void buildVideo();
    void buildNotices();
    bool claimsTouches() const;

    std::shared_ptr<platform::DesktopHost> host_;
    engine::Node* alertRoot_ = nullptr;
    engine::Node* videoRoot_ = nullptr;
    engine::Label* videoCountdown_ = nullptr;
    engine::Node* noticesRoot_ = nullptr;
    std::vector<engine::Node*> noticeStrips_;
    // What the nodes show now, to rebuild only on a change.
    platform::DesktopAlert shownAlert_;
    bool alertShown_ = false;
    int shownVideoSeconds_ = -1;
    std::vector<std::string> shownNoticeTexts_;
    engine::Node* muteSign_ = nullptr;
    float muteSignSecondsLeft_ = 0.0f;
};
