/*
 * Plays a fan's part in a live: waiting with goods in hand, dancing with them, and dropping them.
 * waitDance comes first, because it stores the goods numbers and creates the overlay sprites that
 * dance then animates; endDance removes them and clears the tint. The fan and each overlay run
 * their own animation, kept together by the same beat length and the same order of poses. The
 * overlays are children of the fan, so they follow its hop without a jump of their own.
 */
#include <string>

#include "characters/CharacterStage.h"
#include "characters/FanPose.h"
#include "characters/OtakuCharacter.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "ui/NodeCreation.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

constexpr float BEAT_SECONDS = 0.5f;
constexpr float HOP_HEIGHT = 20.0f;
// The head overlay covers the happi of this kind only.
constexpr int KIND_WITH_HEAD = 1;
constexpr int OVERLAY_Z = 1;
// Must stay above OVERLAY_Z, or the happi could cover the head.
constexpr int HEAD_Z = 2;

using ImageName = std::string (*)(int, int);

// Frames alternating poses 2 and 1 of one overlay image, one per beat, without end.
engine::RefPtr<engine::Action> overlayDance(ImageName image, int number) {
    return engine::Animate::create(
        createAnimation(BEAT_SECONDS, -1, false,
                        {image(number, FAN_POSE_CHEER_SECOND), image(number, FAN_POSE_DANCE),
                         image(number, FAN_POSE_CHEER_SECOND), image(number, FAN_POSE_DANCE)}));
}

// A missing overlay is skipped, so dance can call this for each kind of goods without knowing
// which ones the fan holds.
void runOverlayDance(engine::Sprite* overlay, ImageName image, int number) {
    if (overlay) {
        overlay->stopAllActions();
        overlay->runAction(overlayDance(image, number));
    }
}

// Takes the member itself by reference, so that it is null afterwards; dance and the getters rely
// on null to mean no such overlay.
void removeOverlay(engine::RefPtr<engine::Sprite>& overlay) {
    if (overlay) {
        overlay->stopAllActions();
        overlay->removeFromParent();
        overlay = nullptr;
    }
}

}  // namespace

engine::Color3B OtakuCharacter::getDarkColor() const {
    // White leaves the images in their own colours, so a fan without a stage is drawn untinted.
    return stage ? stage->getFeverDarkColor(CharacterStage::CURRENT_LIVE)
                 : engine::Color3B::white();
}

engine::RefPtr<engine::Action> OtakuCharacter::getWaitDanceAction() const {
    // The waiting image is also the first frame of the dance, so the change from waiting to
    // dancing begins without a jump in the picture.
    return engine::Animate::create(createAnimation(
        BEAT_SECONDS, -1, false, {getResourceFanPoseName(otakuType, FAN_POSE_CHEER_SECOND)}));
}

engine::RefPtr<engine::Action> OtakuCharacter::getDanceAction() const {
    const std::string first = getResourceFanPoseName(otakuType, FAN_POSE_CHEER_SECOND);
    const std::string second = getResourceFanPoseName(otakuType, FAN_POSE_DANCE);
    // Both halves must last four beats, or the hop would drift against the images. Four frames of
    // 0.5 seconds make 2 seconds; three delays of 0.5 put the hop from 1.5 to 2.0, on the fourth
    // beat, and then the whole starts again.
    return engine::RepeatForever::create(engine::Spawn::create(
        engine::Animate::create(
            createAnimation(BEAT_SECONDS, 1, false, {first, second, first, second})),
        engine::Sequence::create(
            engine::DelayTime::create(BEAT_SECONDS), engine::DelayTime::create(BEAT_SECONDS),
            engine::DelayTime::create(BEAT_SECONDS),
            engine::JumpBy::create(BEAT_SECONDS, engine::Vec2(), HOP_HEIGHT, 1))));
}

bool OtakuCharacter::waitDance(int happi, int light, int uchiwa) {
    stopAllActions();
    // A second wait without endDance in between replaces the goods instead of stacking them.
    removeOverlays();
    // Stored before addOverlays, which reads these members to choose the images; dance needs them
    // again later.
    happiType = happi;
    lightType = light;
    uchiwaType = uchiwa;
    runAction(getWaitDanceAction());
    const engine::Color3B dark = getDarkColor();
    setColor(dark);
    addOverlays(dark);
    return true;
}

void OtakuCharacter::addOverlays(const engine::Color3B& dark) {
    const engine::Vec2 corner(0.0f, 0.0f);
    if (happiType > 0) {
        happiSprite = createSprite(this, getResourceFanHappiName(happiType, FAN_POSE_CHEER_SECOND),
                                   OVERLAY_Z, corner, corner);
        happiSprite->setColor(dark);
        // The head is made only together with a happi, as it exists to be drawn over it.
        if (otakuType == KIND_WITH_HEAD) {
            headSprite =
                createSprite(this, getResourceFanHeadPoseName(otakuType, FAN_POSE_CHEER_SECOND),
                             HEAD_Z, corner, corner);
            headSprite->setColor(dark);
        }
    }
    // Unlike the other overlays, the light does not get the dark colour and keeps its full
    // brightness.
    if (lightType > 0) {
        lightSprite = createSprite(this, getResourceFanLightName(lightType, FAN_POSE_CHEER_SECOND),
                                   OVERLAY_Z, corner, corner);
    }
    if (uchiwaType > 0) {
        uchiwaSprite =
            createSprite(this, getResourceFanUchiwaName(uchiwaType, FAN_POSE_CHEER_SECOND),
                         OVERLAY_Z, corner, corner);
        uchiwaSprite->setColor(dark);
    }
}

bool OtakuCharacter::dance() {
    stopAllActions();
    runAction(getDanceAction());
    // The colour is asked for again here, for the fan only; the overlays keep the tint they got in
    // waitDance.
    setColor(getDarkColor());
    runOverlayDance(happiSprite, getResourceFanHappiName, happiType);
    if (happiSprite) {
        runOverlayDance(headSprite, getResourceFanHeadPoseName, otakuType);
    }
    runOverlayDance(lightSprite, getResourceFanLightName, lightType);
    runOverlayDance(uchiwaSprite, getResourceFanUchiwaName, uchiwaType);
    return true;
}

void OtakuCharacter::removeOverlays() {
    removeOverlay(happiSprite);
    removeOverlay(lightSprite);
    removeOverlay(uchiwaSprite);
    removeOverlay(headSprite);
}

// The goods numbers stay stored, so after this the sprites, not the numbers, tell whether the fan
// holds anything.
bool OtakuCharacter::endDance() {
    removeOverlays();
    setColor(engine::Color3B::white());
    return true;
}
