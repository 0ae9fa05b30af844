/*
 * Builds the room, drives it frame by frame and rebuilds it on entry. Initialisation creates the
 * fan container first, then the header, idols, fans and owned parts that depend on it. Poses are
 * left to a first-update step, which a rebuild requests again by clearing its flag. After that
 * each frame advances the room clock and passes through the offer, the drawing order, the balloon
 * and the live. The busy flag, shared with the fever, blocks fan taps.
 */
#include "scenes/RoomLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"

namespace {

constexpr int Z_FAN_CONTAINER = 2;
// Idols 0, 1 and 2 stand in this drawing order, in front of every fan.
constexpr int IDOL_Z_ORDERS[RoomLayer::IDOL_COUNT] = {6, 4, 5};
constexpr RoomLayer::StandPos IDOL_STAND_POSITIONS[RoomLayer::IDOL_COUNT] = {
    RoomLayer::Center, RoomLayer::Left, RoomLayer::Right};

}  // namespace

engine::RefPtr<RoomLayer> RoomLayer::create() {
    return engine::makeRef<RoomLayer>();
}

bool RoomLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    GameManager* const game = getGameState();
    monthToShow = game->calendar().getCurrentMonth();
    game->resumeOtaAppearing();
    clock = 0.0f;

    // The container comes before the idols and the balloon, which are placed in it. The status
    // header must likewise be ready before balloon.init reads its gauge height.
    fanContainer = createNode(this, Z_FAN_CONTAINER, {0.0f, 0.0f}, {0.0f, 0.0f});
    setBgWithLv(monthToShow);

    statusHeader.init(
        this, *game, [this](engine::MenuItem* sender) { helpButtonCallback(sender); },
        [this](engine::MenuItem* sender) { profileButtonCallback(sender); });
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("digits.plist");

    for (int idol = 0; idol < IDOL_COUNT; ++idol) {
        idols[idol] = createHime(static_cast<IdolType>(idol), IDOL_STAND_POSITIONS[idol]);
    }

    busy = false;
    lastSeat = 0;
    initOtaku();

    fever.init();
    adOffer.init();
    balloon.init(fanContainer, *game, idols, &clock, statusHeader.getGaugeHeight());

    firstUpdateDone = false;

    engine::AudioEngine& audio = getSimpleAudioEngine();
    // Loading these now spares the first tap a delay.
    for (const char* effect : {"se_ok.ogg", "se_cancel.ogg", "se_tap.ogg"}) {
        audio.preloadEffect(effect);
    }
    return true;
}

void RoomLayer::drawRefresh() {
    drawRefreshStatus();
}

void RoomLayer::drawRefreshStatus() {
    statusHeader.drawRefresh(monthToShow);
}

void RoomLayer::update(float dt) {
    // This runs before the clock advances, so the first poses are set at the time the rebuild
    // left.
    if (!firstUpdateDone) {
        firstUpdate();
    }
    clock += dt;
    updateGame(dt);
}

void RoomLayer::updateGame(float dt) {
    adOffer.updateOtaku(dt);
    updateZOrder();
    updateBalloon();
    live.updateLive(dt);
}

void RoomLayer::updateBalloon() {
    if (live.isInLive() && !live.isSongPlaying()) {
        return;
    }
    balloon.update();
}

void RoomLayer::firstUpdate() {
    const int level = getGameState()->calendar().getCurrentLoveLevel();
    for (int idol = 0; idol < IDOL_COUNT; ++idol) {
        idols[idol]->setPosition(getIdolStandPos(IDOL_STAND_POSITIONS[idol]));
        // A fever started on entering the room keeps its routine through the rebuild.
        if (isFevering()) {
            idols[idol]->danceInFever(level);
        } else {
            idols[idol]->danceInRoom(level);
        }
    }
    // Only the fans the rebuild sat down start cheering here: a fan tapped since then is on its
    // way in (or one leaving is fading out), and stopping that action would leave the room busy.
    for (const engine::RefPtr<engine::Node>& child : fanContainer->getChildren()) {
        if (child->getTag() != TAG_ROOM_FAN) {
            continue;
        }
        auto* const fan = static_cast<OtakuCharacter*>(child.get());
        if (fan->getState() == OtakuCharacter::OtakuState::Seated) {
            fan->cheer();
        }
    }
    firstUpdateDone = true;
}

// The result lies above 0 and at most 1: a clock of 12.25 gives 0.75, and exactly 12 gives a full
// second, not 0.
float RoomLayer::getSecSinceNextCheerAnimationStart() const {
    return static_cast<float>(std::trunc(clock) + 1.0f) - clock;
}

// A lower y gives a higher order, so nearer characters cover those behind. The factor 1000 exceeds
// the room's width of 640, so x only settles ties in y: (320, 80) gives -80320 and (320, 200)
// gives -200320. Positions above y 0 stay negative, which keeps fans behind the idols' orders of 4
// to 6.
int RoomLayer::calcZOrderOfChara(const engine::Vec2& position) {
    return static_cast<int>(std::trunc(-1000.0f * position.y - position.x));
}

void RoomLayer::updateZOrder() {
    // Reordering moves children within the list, so walk a copy of it.
    std::vector<engine::Node*> fans;
    fans.reserve(fanContainer->getChildrenCount());
    for (const engine::RefPtr<engine::Node>& child : fanContainer->getChildren()) {
        // Idols, wall and door are left out and keep the order they were given.
        if (child->getTag() == TAG_CORRIDOR_FAN || child->getTag() == TAG_ROOM_FAN) {
            fans.push_back(child.get());
        }
    }
    for (engine::Node* fan : fans) {
        fan->setLocalZOrder(calcZOrderOfChara(fan->getPosition()));
    }
}

engine::Vec2 RoomLayer::getIdolStandPos(StandPos pos) {
    switch (pos) {
        case Left:
            return {200.0f, 540.0f};
        case Right:
            return {440.0f, 540.0f};
        case Center:
            break;
    }
    // The centre idol stands 50 lower than the others, nearer the viewer, which fits her highest
    // drawing order. An unknown value also lands here.
    return {320.0f, 490.0f};
}

HimeCharacter* RoomLayer::createHime(IdolType idol, StandPos pos) {
    const engine::RefPtr<HimeCharacter> hime = HimeCharacter::create();
    hime->initWithIdolInfo(idol);
    hime->setStage(this);
    // The anchor is at the bottom centre, so the stand position marks her feet.
    hime->setAnchorPoint({0.5f, 0.0f});
    hime->setPosition(getIdolStandPos(pos));
    fanContainer->addChild(hime.get(), IDOL_Z_ORDERS[idol], TAG_IDOL);
    // The container holds the reference; the returned plain pointer is valid while she stays its
    // child.
    return hime.get();
}

void RoomLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    if (visible) {
        playRoomBgmIfSilent();
        return;
    }
    // The test matters because terminating adds to the fever count. A merely armed fever is
    // disarmed below without being counted.
    if (isFevering()) {
        fever.feverEffectTerminated();
    }
    fever.unsetRandomFeverStartable();
}

void RoomLayer::playRoomBgmIfSilent() {
    if (isBgmPlaying() || live.isInLive() || isFevering() ||
        getScenes().getSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE) != 0) {
        return;
    }
    playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
}

// The argument chooses only the background; the header's month is read from the model. Old fans
// are cleared before new ones are made, and the cleared flag lets the next update pose them.
void RoomLayer::setDrawWithLv(int month) {
    monthToShow = getGameState()->calendar().getCurrentMonth();
    drawRefreshStatus();
    setBgWithLv(month);
    clearOtaku();
    statusHeader.setButtonsEnabled(true);
    // During a fever the offer is skipped without taking the story value, so a later entry can
    // still make it.
    if (!isFevering()) {
        fever.offerShareForFever();
    }
    initOtaku();
    firstUpdateDone = false;
}

bool RoomLayer::canOtakuPoseToHime() const {
    // The context is tested first because the next call goes through it.
    return context && context->getCurrentTab() == TAB_ROOM && !busy;
}

bool RoomLayer::isOtakuTouchEnabled() const {
    return canOtakuPoseToHime() && !getScenes().isTutorialShowing() && !live.isInLive();
}

// The flag, the footer and the header buttons are released together, so fan taps do not come back
// while the controls stay locked.
void RoomLayer::endBusy() {
    busy = false;
    context->setEnableFooter(true);
    statusHeader.setButtonsEnabled(true);
}

void RoomLayer::liveEffectStart(int liveNumber) {
    live.liveEffectStart(liveNumber);
}
