/*
 * Mirrors the state of the desktop host in nodes drawn over the game. Each update advances the
 * host's time first and then compares its alert, video and notices with what was last shown,
 * rebuilding a group of nodes only when its content differs. Button presses go the other way, from
 * a menu item through pressAlertButton to the host, followed by another comparison. The node
 * members are plain pointers kept alive by the parent's child list, so they must be replaced or
 * cleared whenever their root is removed. The mute sign alone is not host state: it is shown on
 * request and timed here.
 */
#include "app/DesktopHostOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "platform/Host.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/TouchListeners.h"

namespace {

using engine::Color4B;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

constexpr Vec2 CENTER_ANCHOR{0.5f, 0.5f};
constexpr Vec2 TOP_ANCHOR{0.5f, 1.0f};
constexpr Vec2 BOTTOM_LEFT_ANCHOR{0.0f, 0.0f};

// These orders among the overlay's children put an alert above a running video, and notices above
// both, whatever the order in which they were created.
constexpr int ALERT_Z = 20;
constexpr int VIDEO_Z = 10;
constexpr int NOTICES_Z = 30;

constexpr Color4B BACKDROP_COLOR{0, 0, 0, 150};
constexpr Color4B PANEL_COLOR{255, 250, 252, 255};
constexpr Color4B TEXT_COLOR{70, 45, 60, 255};
constexpr Color4B BUTTON_COLOR{236, 110, 150, 255};
constexpr Color4B BUTTON_TEXT_COLOR{255, 255, 255, 255};
constexpr Color4B VIDEO_COLOR{18, 14, 24, 240};
constexpr Color4B NOTICE_COLOR{30, 30, 40, 235};

constexpr float PANEL_WIDTH = 520.0f;
constexpr float PANEL_PADDING = 30.0f;
constexpr float PANEL_RADIUS = 24.0f;
// 520 less a padding of 30 on each side leaves 460 for texts and buttons.
constexpr float CONTENT_WIDTH = PANEL_WIDTH - 2.0f * PANEL_PADDING;
constexpr float TEXT_GAP = 16.0f;
constexpr float TITLE_FONT_SIZE = 30.0f;
constexpr float MESSAGE_FONT_SIZE = 26.0f;
constexpr float BUTTON_HEIGHT = 76.0f;
constexpr float BUTTON_GAP = 14.0f;
constexpr float BUTTON_RADIUS = 14.0f;
constexpr float BUTTON_FONT_SIZE = 26.0f;
// Up to this many buttons stand side by side; more stand one above the other.
constexpr std::size_t BUTTONS_IN_ONE_ROW = 2;

constexpr float VIDEO_TITLE_FONT_SIZE = 34.0f;
constexpr float VIDEO_COUNTDOWN_FONT_SIZE = 64.0f;
constexpr float VIDEO_LINE_GAP = 60.0f;
constexpr const char* VIDEO_TITLE = "動画広告（デスクトップ版）";

constexpr float NOTICE_HEIGHT = 44.0f;
constexpr float NOTICE_WIDTH = 440.0f;
constexpr float NOTICE_GAP = 6.0f;
constexpr float NOTICE_FONT_SIZE = 22.0f;
// The notices stand over the logo banner above the footer, the phone's advertising slot, which
// holds no button on any screen and no header; more than one stack upwards from there, over the
// room's corridor, and take no touches.
constexpr float NOTICE_FIRST_CENTRE_Y = 172.0f;
// The mute sign stands at the banner's right end, beside the notices.
constexpr float MUTE_SIGN_WIDTH = 120.0f;
// The gap between the sign's right edge and the right edge of the screen.
constexpr float MUTE_SIGN_MARGIN = 10.0f;
constexpr int MUTE_SIGN_Z = 40;
constexpr float MUTE_SIGN_SECONDS = 1.5f;
constexpr const char* MUTED_TEXT = "ミュート";
constexpr const char* UNMUTED_TEXT = "音 オン";
// A notice fades out over its last second.
constexpr float NOTICE_FADE_SECONDS = 1.0f;

// A rectangle with rounded corners in one opaque colour. Each row of the corners is one rectangle
// from the bottom row to the matching top row, narrower the nearer it is to the edge; the rows
// overlap, so that no edge between them can fall between two pixel centres at any scale.
class RoundedPanel : public engine::Node {
  public:
    // The colour is split into the node's colour and opacity, so draw paints with the displayed
    // colour it is handed and keeps no colour of its own.
    bool init(const engine::InitKey& key, const Size& size, const Color4B& color, float radius) {
        if (!Node::init(key)) {
            return false;
        }
        setContentSize(size);
        setAnchorPoint(CENTER_ANCHOR);
        setColor({color.r, color.g, color.b});
        setOpacity(color.a);
        // At most half of the shorter side, so that the corners of opposite edges cannot overlap
        // and the middle band in draw never gets a negative height.
        radius_ = std::min({radius, size.width * 0.5f, size.height * 0.5f});
        return true;
    }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToTarget,
              Color4B displayedColor) override {
        const Size& size = getContentSize();
        // Rounding up makes each row at most one unit high; a radius of 0 gives no rows, and the
        // guard on the next line then avoids dividing by zero.
        const int rows = static_cast<int>(std::ceil(radius_));
        const float rowHeight = rows > 0 ? radius_ / static_cast<float>(rows) : 0.0f;
        for (int row = 0; row < rows; ++row) {
            const float fromEdge = static_cast<float>(row) * rowHeight;
            // The circle is sampled at the middle of the row. With radius 24 there are 24 rows of
            // height 1: row 0 lies 23.5 from the corner's centre and is inset by 24 - sqrt(576 -
            // 552.25), about 19.1, while row 23 lies 0.5 away and is inset by almost nothing.
            const float fromCentre = radius_ - fromEdge - 0.5f * rowHeight;
            const float inset = radius_ - std::sqrt(radius_ * radius_ - fromCentre * fromCentre);
            renderer.drawRect(
                {inset, fromEdge, size.width - 2.0f * inset, size.height - 2.0f * fromEdge},
                nodeToTarget, displayedColor);
        }
        // The band between the corners, at full width. It is the whole panel when the radius is 0.
        renderer.drawRect({0.0f, radius_, size.width, size.height - 2.0f * radius_}, nodeToTarget,
                          displayedColor);
    }

  private:
    float radius_ = 0.0f;
};

RefPtr<RoundedPanel> createRoundedPanel(engine::Node* parent, const Size& size,
                                        const Color4B& color, float radius, const Vec2& position,
                                        const std::string& name) {
    RefPtr<RoundedPanel> panel = engine::makeRef<RoundedPanel>(size, color, radius);
    panel->setPosition(position);
    panel->setName(name);
    parent->addChild(panel);
    return panel;
}

RefPtr<engine::Label> createText(engine::Node* parent, const std::string& text, float fontSize,
                                 const Color4B& color, const Vec2& anchor, const Vec2& position,
                                 const std::string& name) {
    RefPtr<engine::Label> label =
        createLabel(parent, text, fontSize, engine::TextHAlignment::CENTER, 1, anchor, position);
    label->setTextColor(color);
    label->setName(name);
    return label;
}

std::string alertButtonName(std::size_t index) {
    return "alert_button_" + std::to_string(index);
}

}  // namespace

RefPtr<DesktopHostOverlay> DesktopHostOverlay::install(const std::filesystem::path& dataDirectory,
                                                       platform::HostLog log,
                                                       platform::HostLog errorLog) {
    const auto host =
        std::make_shared<platform::DesktopHost>(dataDirectory, std::move(log), std::move(errorLog));
    // The lookup runs when the host asks for a picture, so it uses the search paths set at that
    // moment, not those set at installation.
    host->setAssetResolver([](const std::string& name) {
        return engine::FileUtils::getInstance().fullPathForFilename(name);
    });
    platform::setHost(host);
    RefPtr<DesktopHostOverlay> overlay = create(host);
    engine::Director::getInstance().setNotificationNode(overlay.get());
    return overlay;
}

RefPtr<DesktopHostOverlay> DesktopHostOverlay::create(std::shared_ptr<platform::DesktopHost> host) {
    return engine::makeRef<DesktopHostOverlay>(std::move(host));
}

bool DesktopHostOverlay::init(const engine::InitKey& key,
                              std::shared_ptr<platform::DesktopHost> host) {
    // The host is checked here once; the other methods use host_ without a check.
    if (!host || !Node::init(key)) {
        return false;
    }
    host_ = std::move(host);
    setName("desktop_host_overlay");
    setContentSize(engine::Director::getInstance().getWinSize());
    // The callback reads the host's state at the time of the touch, so the one listener serves for
    // the overlay's whole life and need not be added or removed as alerts and videos come and go.
    createSingleTouchListener(
        this, [this](engine::Touch*, engine::Event*) { return claimsTouches(); }, {}, {}, {}, true,
        0);
    scheduleUpdate();
    // Shows at once what the host already has open, without waiting for the first update.
    refresh();
    return true;
}

void DesktopHostOverlay::update(float dt) {
    // Time advances before the comparison, so an alert, countdown or notice that changes in this
    // step is shown in the same frame.
    host_->update(dt);
    refresh();
    if (muteSign_) {
        muteSignSecondsLeft_ -= dt;
        // Cleared together with the removal, since the pointer does not keep the sign alive and
        // the next frame tests it again.
        if (muteSignSecondsLeft_ <= 0.0f) {
            muteSign_->removeFromParent();
            muteSign_ = nullptr;
        }
    }
}

bool DesktopHostOverlay::pressAlertButton(int index) {
    const bool pressed = host_->pressAlertButton(index);
    // Brings the nodes in line within the call: an alert the press closed is gone on return, and
    // another that the press opened is already built.
    refresh();
    return pressed;
}

bool DesktopHostOverlay::isAlertOpen() const {
    return host_->isAlertOpen();
}

bool DesktopHostOverlay::claimsTouches() const {
    // Notices are left out on purpose of this test: they must let touches through to the game.
    return host_->isAlertOpen() || host_->isVideoPlaying();
}

// The order of the three calls does not decide what covers what; the z orders do.
void DesktopHostOverlay::refresh() {
    refreshVideo();
    refreshAlert();
    refreshNotices();
}

void DesktopHostOverlay::refreshAlert() {
    const platform::DesktopAlert* alert = host_->getOpenAlert();
    // Compared by value against a copy, because the host's alert may have changed since the last
    // frame. The separate flag is needed because shownAlert_ keeps its old content after an alert
    // closes; without it, the same alert opened again would be taken for one still on screen.
    if (alert && alertShown_ && *alert == shownAlert_) {
        return;
    }
    if (alertRoot_) {
        alertRoot_->removeFromParent();
        alertRoot_ = nullptr;
    }
    alertShown_ = alert != nullptr;
    if (alert) {
        shownAlert_ = *alert;
        buildAlert(*alert);
    }
}

// Builds the panel from its measured content: the height is summed first, then title and message
// are placed from the top down and the buttons within the space reserved at the bottom. Expects
// that refreshAlert has removed the previous alert's nodes.
void DesktopHostOverlay::buildAlert(const platform::DesktopAlert& alert) {
    const Size screen = getContentSize();
    RefPtr<engine::Node> root = createNode(this, ALERT_Z, {}, screen);
    root->setName("alert_layer");
    alertRoot_ = root;
    createLayerColor(root, BACKDROP_COLOR, 0, screen, BOTTOM_LEFT_ANCHOR, {})
        ->setName("alert_backdrop");

    // The texts are measured first: the panel grows with them.
    RefPtr<engine::Label> title;
    if (!alert.title.empty()) {
        // Created without a parent, because the panel that will hold it needs its height first.
        title = createText(nullptr, alert.title, TITLE_FONT_SIZE, TEXT_COLOR, TOP_ANCHOR, {},
                           "alert_title");
        title->setWidth(CONTENT_WIDTH);
    }
    RefPtr<engine::Label> message = createText(nullptr, alert.message, MESSAGE_FONT_SIZE,
                                               TEXT_COLOR, TOP_ANCHOR, {}, "alert_message");
    // Set before the height is read below, so that the panel is sized for the text at its final
    // width.
    message->setWidth(CONTENT_WIDTH);

    const std::size_t buttonCount = alert.buttons.size();
    const bool oneRow = buttonCount <= BUTTONS_IN_ONE_ROW;
    // Never 0, even without buttons, so rows - 1 below cannot wrap round; an alert without buttons
    // still reserves one row's height. Two buttons take 76 units, three take 3 * 76 + 2 * 14 =
    // 256.
    const std::size_t rows = oneRow ? 1 : buttonCount;
    const float buttonsHeight =
        static_cast<float>(rows) * BUTTON_HEIGHT + static_cast<float>(rows - 1) * BUTTON_GAP;
    // Includes the gap below the title, so that lowering top by this one value later moves past
    // both.
    const float titleHeight = title ? title->getContentSize().height + TEXT_GAP : 0.0f;
    // Without a title, a message 30 high and one row of buttons give 30 + 30 + 32 + 76 + 30 = 198.
    const float panelHeight = PANEL_PADDING + titleHeight + message->getContentSize().height +
                              2.0f * TEXT_GAP + buttonsHeight + PANEL_PADDING;

    // A plain pointer is enough here: the panel is already a child of root, which keeps it alive
    // after the returned reference is gone.
    engine::Node* panel =
        createRoundedPanel(root, {PANEL_WIDTH, panelHeight}, PANEL_COLOR, PANEL_RADIUS,
                           {screen.width * 0.5f, screen.height * 0.5f}, "alert");
    // Heights count upwards from the panel's bottom edge, so the texts, anchored at their top,
    // start near panelHeight and move down.
    float top = panelHeight - PANEL_PADDING;
    if (title) {
        title->setPosition(PANEL_WIDTH * 0.5f, top);
        panel->addChild(title, 1);
        top -= titleHeight;
    }
    message->setPosition(PANEL_WIDTH * 0.5f, top);
    panel->addChild(message, 1);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    // With the menu at the panel's corner, the item positions below can be worked out in the
    // panel's own coordinates.
    menu->setPosition(0.0f, 0.0f);
    menu->setName("alert_menu");
    panel->addChild(menu, 2);
    // Two buttons share the row at (460 - 14) / 2 = 223 each; a single or a stacked button takes
    // the full 460.
    const float buttonWidth =
        oneRow && buttonCount > 1
            ? (CONTENT_WIDTH - BUTTON_GAP * static_cast<float>(buttonCount - 1)) /
                  static_cast<float>(buttonCount)
            : CONTENT_WIDTH;
    for (std::size_t index = 0; index < buttonCount; ++index) {
        const std::size_t column = oneRow ? index : 0;
        const std::size_t rowFromTop = oneRow ? 0 : index;
        // Centres, to match the item's anchor. Two buttons lie at x 141.5 and 378.5, both at y 68;
        // three stacked ones all lie at x 260, at y 248, 158 and 68, the first on top.
        const float x = PANEL_PADDING + static_cast<float>(column) * (buttonWidth + BUTTON_GAP) +
                        buttonWidth * 0.5f;
        const float y = PANEL_PADDING + buttonsHeight -
                        static_cast<float>(rowFromTop) * (BUTTON_HEIGHT + BUTTON_GAP) -
                        BUTTON_HEIGHT * 0.5f;
        // Captured by value, so each item keeps its own index into the alert's buttons, the same
        // one the host and the node's name use.
        const int buttonIndex = static_cast<int>(index);
        RefPtr<engine::MenuItem> item = engine::MenuItem::create(
            [this, buttonIndex](engine::MenuItem*) { pressAlertButton(buttonIndex); });
        item->setContentSize({buttonWidth, BUTTON_HEIGHT});
        item->setAnchorPoint(CENTER_ANCHOR);
        item->setPosition(x, y);
        item->setName(alertButtonName(index));
        const Vec2 middle{buttonWidth * 0.5f, BUTTON_HEIGHT * 0.5f};
        createRoundedPanel(item, {buttonWidth, BUTTON_HEIGHT}, BUTTON_COLOR, BUTTON_RADIUS, middle,
                           "alert_button_face");
        createText(item, alert.buttons[index], BUTTON_FONT_SIZE, BUTTON_TEXT_COLOR, CENTER_ANCHOR,
                   middle, "alert_button_text");
        menu->addChild(item);
    }
}

void DesktopHostOverlay::refreshVideo() {
    if (!host_->isVideoPlaying()) {
        if (videoRoot_) {
            // The countdown label belongs to this root, so its pointer has to be cleared along
            // with it.
            videoRoot_->removeFromParent();
            videoRoot_ = nullptr;
            videoCountdown_ = nullptr;
        }
        // Forgets the last number, so that a following video writes its countdown even if it
        // starts at the number where this one stopped.
        shownVideoSeconds_ = -1;
        return;
    }
    if (!videoRoot_) {
        buildVideo();
    }
    const int seconds = host_->getVideoSecondsLeft();
    // The label is created empty and gets its first number here, as the stored -1 differs from it;
    // after that its text is set only when the whole second changes.
    if (seconds != shownVideoSeconds_) {
        shownVideoSeconds_ = seconds;
        videoCountdown_->setString(std::to_string(seconds));
    }
}

void DesktopHostOverlay::buildVideo() {
    const Size screen = getContentSize();
    RefPtr<engine::LayerColor> root =
        createLayerColor(this, VIDEO_COLOR, VIDEO_Z, screen, BOTTOM_LEFT_ANCHOR, {});
    root->setName("video");
    videoRoot_ = root;
    const Vec2 middle{screen.width * 0.5f, screen.height * 0.5f};
    createText(root, VIDEO_TITLE, VIDEO_TITLE_FONT_SIZE, BUTTON_TEXT_COLOR, CENTER_ANCHOR,
               {middle.x, middle.y + VIDEO_LINE_GAP}, "video_title");
    // Left empty for refreshVideo, which fills it directly after this method returns.
    videoCountdown_ =
        createText(root, "", VIDEO_COUNTDOWN_FONT_SIZE, BUTTON_TEXT_COLOR, CENTER_ANCHOR,
                   {middle.x, middle.y - VIDEO_LINE_GAP}, "video_countdown");
}

// Only the texts decide on a rebuild. The seconds left change all the time, so they are applied to
// the existing strips as opacity instead.
void DesktopHostOverlay::refreshNotices() {
    const std::vector<platform::DesktopNotice>& notices = host_->getNotices();
    std::vector<std::string> texts;
    for (const platform::DesktopNotice& notice : notices) {
        texts.push_back(notice.text);
    }
    if (texts != shownNoticeTexts_) {
        shownNoticeTexts_ = std::move(texts);
        buildNotices();
    }
    // Strips and notices correspond by index, as buildNotices makes one strip for each text in the
    // same order.
    for (std::size_t index = 0; index < noticeStrips_.size() && index < notices.size(); ++index) {
        // Stays at 1 until the last second, then falls to 0. With 0.5 seconds left, the strip's
        // opacity is 117 (half of 235, cut to a whole number) and its text's is 127.
        const float shown =
            std::clamp(notices[index].secondsLeft / NOTICE_FADE_SECONDS, 0.0f, 1.0f);
        noticeStrips_[index]->setOpacity(static_cast<std::uint8_t>(NOTICE_COLOR.a * shown));
        // The text is faded separately from its own full 255, since the strip's starting opacity
        // is lower.
        for (const RefPtr<engine::Node>& child : noticeStrips_[index]->getChildren()) {
            child->setOpacity(static_cast<std::uint8_t>(255.0f * shown));
        }
    }
}

void DesktopHostOverlay::buildNotices() {
    if (noticesRoot_) {
        noticesRoot_->removeFromParent();
    }
    // These pointers refer to children of the root just removed, so they go before new strips are
    // added.
    noticeStrips_.clear();
    const Size screen = getContentSize();
    RefPtr<engine::Node> root = createNode(this, NOTICES_Z, {}, screen);
    root->setName("notices");
    noticesRoot_ = root;
    // The first notice is centred at 172, and each later one 44 + 6 = 50 higher: 222, 272 and so
    // on. When the oldest goes, the rebuild moves the others down.
    float centreY = NOTICE_FIRST_CENTRE_Y;
    for (std::size_t index = 0; index < shownNoticeTexts_.size(); ++index) {
        RefPtr<engine::LayerColor> strip =
            createLayerColor(root, NOTICE_COLOR, 0, {NOTICE_WIDTH, NOTICE_HEIGHT}, CENTER_ANCHOR,
                             {screen.width * 0.5f, centreY});
        strip->setName("notice_" + std::to_string(index));
        createText(strip, shownNoticeTexts_[index], NOTICE_FONT_SIZE, BUTTON_TEXT_COLOR,
                   CENTER_ANCHOR, {strip->getContentSize().width * 0.5f, NOTICE_HEIGHT * 0.5f},
                   "notice_text");
        noticeStrips_.push_back(strip);
        centreY += NOTICE_HEIGHT + NOTICE_GAP;
    }
}

// A sign still showing is replaced, not stacked, and the time starts afresh, so quick presses of
// the key leave one sign with the latest state. It does not change the sound itself.
void DesktopHostOverlay::showMuteSign(bool muted) {
    if (muteSign_) {
        muteSign_->removeFromParent();
    }
    const Size screen = getContentSize();
    RefPtr<engine::LayerColor> sign = createLayerColor(
        this, NOTICE_COLOR, MUTE_SIGN_Z, {MUTE_SIGN_WIDTH, NOTICE_HEIGHT}, CENTER_ANCHOR,
        {screen.width - MUTE_SIGN_MARGIN - MUTE_SIGN_WIDTH * 0.5f, NOTICE_FIRST_CENTRE_Y});
    sign->setName("mute_sign");
    createText(sign, muted ? MUTED_TEXT : UNMUTED_TEXT, NOTICE_FONT_SIZE, BUTTON_TEXT_COLOR,
               CENTER_ANCHOR, {sign->getContentSize().width * 0.5f, NOTICE_HEIGHT * 0.5f},
               "mute_sign_text");
    muteSign_ = sign;
    // Counted down by update, which removes the sign when the time runs out.
    muteSignSecondsLeft_ = MUTE_SIGN_SECONDS;
}
