// Taps on the text area, the next indicator and the skip button.

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Touch.h"
#include "scenes/MainScene.h"
#include "story/StoryLayer.h"
#include "ui/Sound.h"
#include "ui/Typewriter.h"

namespace {

constexpr char TAP_SOUND[] = "se_tap.ogg";
constexpr char SKIP_SOUND[] = "se_ok.ogg";
constexpr float SKIP_FADE_SECONDS = 1.0f;
const engine::Vec2 NEXT_INDICATOR_MARGIN{15, 15};
constexpr float INDICATOR_REST_SECONDS = 0.6f;
constexpr float INDICATOR_HOP_SECONDS = 0.01f;
constexpr float INDICATOR_LOW_SECONDS = 0.3f;
constexpr float INDICATOR_HOP_HEIGHT = 5.0f;

}  // namespace

void StoryLayer::setEnableTouchToProceed(bool enable) {
    // Without this check a second call would put another endless hop on the indicator.
    if (enable == touchToProceed) {
        return;
    }
    touchToProceed = enable;
    nextIndicator->setVisible(enable);
    if (enable) {
        startNextIndicator();
        // Once a tap reads on, the line has nothing left to finish.
        textSkippable = false;
    } else {
        stopNextIndicator();
    }
}

// One round takes 0.6 + 0.01 + 0.3 + 0.01 + 0.6 = 1.52 seconds. The two moves cancel out, so the
// indicator does not drift however long it waits.
void StoryLayer::startNextIndicator() {
    nextIndicator->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(INDICATOR_REST_SECONDS),
        engine::MoveBy::create(INDICATOR_HOP_SECONDS, {0, -INDICATOR_HOP_HEIGHT}),
        engine::DelayTime::create(INDICATOR_LOW_SECONDS),
        engine::MoveBy::create(INDICATOR_HOP_SECONDS, {0, INDICATOR_HOP_HEIGHT}),
        engine::DelayTime::create(INDICATOR_REST_SECONDS))));
}

void StoryLayer::stopNextIndicator() {
    nextIndicator->stopAllActions();
    // A round may be cut off while the picture is 5 low, so it is put back in its corner, or the
    // next round would start from there.
    nextIndicator->setPosition(
        {getContentSize().width - NEXT_INDICATOR_MARGIN.x, NEXT_INDICATOR_MARGIN.y});
}

bool StoryLayer::isTouchPosInProceedTextArea(const engine::Touch* touch) const {
    if (!touch) {
        return false;
    }
    const float y = convertTouchToNodeSpace(*touch).y;
    return y >= 0 && y < PROCEED_TEXT_AREA_HEIGHT;
}

bool StoryLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (isTouchPosInProceedTextArea(touch)) {
        // What a tap may do is fixed when the finger goes down. If a line ends its typing under
        // the finger, proceedPending is still false and textSkippable has gone false, so lifting
        // the finger neither finishes the line nor reads on.
        proceedPending = touchToProceed;
        finishPending = textSkippable;
    }
    return true;
}

void StoryLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch->getLocation().distance(touch->getPreviousLocation()) > TAP_MOVE_TOLERANCE) {
        proceedPending = false;
        finishPending = false;
    }
}

void StoryLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isTouchPosInProceedTextArea(touch)) {
        if (proceedPending && touchToProceed) {
            playEffect(TAP_SOUND);
            // Turned off before reading on, as an unknown effect word turns tapping on inside
            // proceedStory and that has to last.
            setEnableTouchToProceed(false);
            proceedStory();
        } else if (finishPending && textSkippable) {
            labelShowInstantly2(textLabel, currentText);
            // Does what the end of the typing would have done, so the next tap reads on.
            setEnableTouchToProceed(true);
        }
    }
    proceedPending = false;
    finishPending = false;
}

void StoryLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    proceedPending = false;
    finishPending = false;
}

void StoryLayer::skipButtonCallback(engine::MenuItem*) {
    // Skipping works only while tapping is on. A second press during the closing fade therefore
    // does nothing, since tapping is off by then.
    if (!touchToProceed || ending) {
        return;
    }
    fadeOutBgm(context, SKIP_FADE_SECONDS);
    stopAllEffects();
    // Played after stopAllEffects, which would otherwise cut it off.
    playEffect(SKIP_SOUND);
    setEnableTouchToProceed(false);
    // A line still typing would turn tapping back on under the closing cover.
    textLabel->stopAllActions();
    cover->runAction(engine::Sequence::create(engine::FadeIn::create(SKIP_FADE_SECONDS),
                                              engine::CallFunc::create([this] {
                                                  setEnableTouchToProceed(true);
                                                  endStory();
                                              })));
}
