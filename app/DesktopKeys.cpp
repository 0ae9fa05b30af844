/*
 * Turns a window key into a tap. ScriptDriver's search finds the node the key stands for, the
 * centre of that node or of its parent becomes the point, and a touch down and up is queued there
 * with the director. Nothing is remembered between presses: the node is looked up again each time.
 */
#include "app/DesktopKeys.h"

#include <array>
#include <string_view>

#include "app/ScriptDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {

// The desktop host overlay's cancel button: the first of the open alert.
constexpr std::string_view ALERT_CANCEL_BUTTON = "alert_button_0";
// The text label inside the story's text window.
constexpr std::string_view STORY_TEXT = "storyText";
// How the pictures of buttons that close, decline or go back are named.
constexpr std::array<std::string_view, 3> CANCEL_BUTTON_ENDINGS{"close_button.png", "no_button.png",
                                                                "back_button.png"};

// The alert's button must match by its whole name, a picture by its ending alone, so
// "dialog/close_button.png" counts as well.
bool isCancelButton(const engine::Node& node) {
    const std::string& name = node.getName();
    if (name == ALERT_CANCEL_BUTTON) {
        return true;
    }
    for (const std::string_view ending : CANCEL_BUTTON_ENDINGS) {
        if (name.ends_with(ending)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<engine::Vec2> DesktopKeys::tapPointFor(engine::WindowKey key) {
    switch (key) {
        case engine::WindowKey::Advance: {
            const engine::Node* text = ScriptDriver::findVisibleNode(std::string(STORY_TEXT));
            // The window around the label is what gets tapped, so a label without a parent gives
            // no point.
            if (!text || !text->getParent()) {
                return std::nullopt;
            }
            return ScriptDriver::worldCentre(*text->getParent());
        }
        case engine::WindowKey::Back:
            // The search goes through the notification node's tree first, so an open alert's
            // button wins over a dialog in the scene.
            if (const engine::Node* button = ScriptDriver::findVisibleNode(isCancelButton)) {
                return ScriptDriver::worldCentre(*button);
            }
            return std::nullopt;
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
