/*
 * Carries one fan from set-up to removal, with the taps and state changes in between. Fading in
 * hands over to procNextAction, whose walking makes the fan Roaming, and from then on a tap can
 * reach the stage. Fading out ends in fin(), which drops the listener, the actions and the parent.
 * showPose and getSpeedRate supply the image and the speed to the actions built for walking,
 * running and posing.
 */
#include "characters/OtakuCharacter.h"

#include "characters/CharacterStage.h"
#include "characters/FanPose.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// The speed rate of fever, and of fans made during it.
constexpr float FAST_SPEED_RATE = 6.0f;

}  // namespace

engine::RefPtr<OtakuCharacter> OtakuCharacter::create() {
    return engine::makeRef<OtakuCharacter>();
}

bool OtakuCharacter::init(const engine::InitKey& key) {
    if (!Sprite::init(key)) {
        return false;
    }
    touchListener = createSingleTouchListener(
        this,
        [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        {}, {}, {}, false, 0);
    return true;
}

void OtakuCharacter::update(float dt) {
    lifeTime += dt;
}

bool OtakuCharacter::initWithOtakuTypeWithRare(int type) {
    // The kind is stored and the sheet loaded before showPose, which builds the frame name from
    // otakuType and needs that frame in the cache.
    otakuType = type;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(getResourceFanPlistName());
    showPose(FAN_POSE_STAND);
    setScale(1.0f);
    return true;
}

bool OtakuCharacter::fin() {
    // Clearing the pointer lets fin() run twice without destroying the listener again.
    if (touchListener) {
        destroySingleTouchListener(touchListener, this);
        touchListener = nullptr;
    }
    stopAllActions();
    removeFromParent();
    return true;
}

void OtakuCharacter::showPose(int pose) {
    setSpriteFrame(getResourceFanPoseName(otakuType, pose));
}

float OtakuCharacter::getSpeedRate() const {
    return fastMotion || (stage && stage->isFevering()) ? FAST_SPEED_RATE : 1.0f;
}

bool OtakuCharacter::getFlipped(const engine::Vec2& from, const engine::Vec2& to) {
    // A straight up or down step has equal x and gives false, so the fan faces left.
    return to.x > from.x;
}

bool OtakuCharacter::fadeIn(float duration) {
    // The state stays as it was during the fade, so a newly created fan ignores taps until its
    // first walk.
    runAction(engine::Sequence::create(engine::FadeIn::create(duration),
                                       engine::CallFunc::create([this] { procNextAction(); })));
    return true;
}

bool OtakuCharacter::fadeOutAndFin(float duration) {
    // Set before the fade starts, so taps no longer count and roomIn refuses the fan while it is
    // still visible.
    state = OtakuState::Leaving;
    runAction(engine::Sequence::create(engine::FadeOut::create(duration),
                                       engine::CallFunc::create([this] { fin(); })));
    return true;
}

bool OtakuCharacter::setInRoom() {
    if (state == OtakuState::Seated) {
        return false;
    }
    state = OtakuState::Seated;
    setScale(IN_ROOM_SCALE);
    return true;
}

// Every touch inside the fan is claimed, counted or not, so that what lies under the fans never
// hears it; only a roaming fan in a room that takes fan taps reacts.
bool OtakuCharacter::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the fan's own.
    if (!parent || !getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(*touch))) {
        return false;
    }
    if (state == OtakuState::Roaming && stage && stage->isOtakuTouchEnabled()) {
        stage->otakuTapCallback(this);
    }
    return true;
}
