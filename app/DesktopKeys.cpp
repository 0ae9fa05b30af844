#include "app/DesktopKeys.h"

#include <array>
#include <string_view>

#include "app/ScriptDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

namespace {

// The desktop host overlay's alert buttons: the first is the cancel button, the second (or the
// only one) the default.
constexpr std::string_view ALERT_CANCEL_BUTTON = "alert_button_0";
constexpr std::string_view ALERT_DEFAULT_BUTTON = "alert_button_1";
// The text label inside the story's text window.
constexpr std::string_view STORY_TEXT = "storyText";
// The tutorial page's buttons.
constexpr std::string_view TUTORIAL_NEXT_BUTTON = "tutorialNextButton";
constexpr std::string_view TUTORIAL_YES_BUTTON = "tutorialYesButton";
// How the pictures of buttons that close, decline or go back are named.
constexpr std::array<std::string_view, 3> CANCEL_BUTTON_ENDINGS{"close_button.png", "no_button.png",
                                                                "back_button.png"};
// And those of the buttons that agree or go on: OK, はい, 決定.
constexpr std::array<std::string_view, 3> DEFAULT_BUTTON_ENDINGS{"ok_button.png", "yes_button.png",
                                                                 "go_button.png"};

template <std::size_t N>
bool endsWithOneOf(std::string_view text, const std::array<std::string_view, N>& endings) {
    for (const std::string_view ending : endings) {
        if (text.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

// The picture a sprite draws, which names a button whose node has a name of its own (the tutorial
// page's 次へ becomes 閉じる on its last page).
std::string_view pictureOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    return texture ? std::string_view(texture->getSourceName()) : std::string_view();
}

bool isCancelButton(const engine::Node& node) {
    const std::string& name = node.getName();
    return name == ALERT_CANCEL_BUTTON || endsWithOneOf(name, CANCEL_BUTTON_ENDINGS) ||
           (name == TUTORIAL_NEXT_BUTTON && endsWithOneOf(pictureOf(node), CANCEL_BUTTON_ENDINGS));
}

bool isDefaultButton(const engine::Node& node) {
    const std::string& name = node.getName();
    return name == TUTORIAL_NEXT_BUTTON || name == TUTORIAL_YES_BUTTON ||
           endsWithOneOf(name, DEFAULT_BUTTON_ENDINGS);
}

std::optional<engine::Vec2> centreOf(const engine::Node* node) {
    return node ? std::optional<engine::Vec2>(ScriptDriver::worldCentre(*node)) : std::nullopt;
}

std::optional<engine::Vec2> storyTextWindow() {
    const engine::Node* text = ScriptDriver::findVisibleNode(std::string(STORY_TEXT));
    return text ? centreOf(text->getParent()) : std::nullopt;
}

std::optional<engine::Vec2> alertDefaultButton() {
    if (const engine::Node* second =
            ScriptDriver::findVisibleNode(std::string(ALERT_DEFAULT_BUTTON))) {
        return centreOf(second);
    }
    return centreOf(ScriptDriver::findVisibleNode(std::string(ALERT_CANCEL_BUTTON)));
}

}  // namespace

std::optional<engine::Vec2> DesktopKeys::tapPointFor(engine::WindowKey key) {
    switch (key) {
        case engine::WindowKey::Advance:
            if (const std::optional<engine::Vec2> story = storyTextWindow()) {
                return story;
            }
            return centreOf(ScriptDriver::findVisibleNode(std::string(TUTORIAL_NEXT_BUTTON)));
        case engine::WindowKey::Confirm:
            if (const std::optional<engine::Vec2> alert = alertDefaultButton()) {
                return alert;
            }
            if (const std::optional<engine::Vec2> story = storyTextWindow()) {
                return story;
            }
            return centreOf(ScriptDriver::findVisibleNode(isDefaultButton));
        case engine::WindowKey::Back:
            return centreOf(ScriptDriver::findVisibleNode(isCancelButton));
        case engine::WindowKey::Mute:
            break;
    }
    return std::nullopt;
}

bool DesktopKeys::press(engine::WindowKey key) {
    const std::optional<engine::Vec2> at = tapPointFor(key);
    if (!at) {
        return false;
    }
    using Phase = engine::EventDispatcher::TouchPhase;
    engine::Director& director = engine::Director::getInstance();
    director.queueTouch(Phase::Began, KEY_FINGER, *at);
    director.queueTouch(Phase::Ended, KEY_FINGER, *at);
    return true;
}
