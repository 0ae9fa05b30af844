/*
 * Runs one offer at a time. updateOtaku checks on each call whether an offer is due and
 * appearAdChara shows it as a button or a character, depending on adButtonMode; a tap then draws
 * the reward and opens the window. A visible offer or an open window blocks the next one, and the
 * waiting time counts from the last appearance, not from the closing. init has to run first, since
 * the other methods use the nodes it creates.
 */
#include "scenes/RoomAdOffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/OtakuCharacter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "game/SaturatingMath.h"
#include "platform/Native.h"
#include "scenes/RoomLayer.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"

namespace {

constexpr int Z_AD_MENU = 11;
constexpr int Z_DIM_LAYER = 20;
constexpr float DIM_HEIGHT = 800.0f;
constexpr engine::Vec2 AD_BUTTON_POS{575.0f, 310.0f};
constexpr float AD_CHARA_FADE_IN_SECONDS = 0.5f;
constexpr float AD_CHARA_FADE_OUT_SECONDS = 1.0f;
constexpr int FEVER_OFFER_SECONDS = 10;
constexpr int MONTHS_TO_FULL_FEVER_CHANCE = 12;
constexpr int MONEY_PER_MONTH = 20;
constexpr int MONEY_BASE = 100;

// Asked for at each check rather than stored, so a changed setting takes effect at the next one.
int offerRepeatSeconds() {
    return Native_GetIntPronounce("acr", 60);
}

int adCharaLifeSeconds() {
    return Native_GetIntPronounce("acl", 30);
}

// The button drops in with three hops, then every few seconds lifts and shakes.
engine::RefPtr<engine::FiniteTimeAction> adButtonWobble() {
    // The lift of 15 is taken back and the rotation ends at 0, so repeating it forever causes no
    // drift. One round lasts 6.8 seconds: 6 of rest, 0.1 to lift and tilt, 0.6 of shaking and 0.1
    // to settle.
    return engine::Sequence::create(
        engine::DelayTime::create(6.0f), engine::MoveBy::create(0.05f, {0.0f, 15.0f}),
        engine::RotateTo::create(0.05f, 20.0f),
        engine::Repeat::create(engine::Sequence::create(engine::RotateTo::create(0.1f, -20.0f),
                                                        engine::RotateTo::create(0.1f, 20.0f)),
                               3),
        engine::MoveBy::create(0.05f, {0.0f, -15.0f}), engine::RotateTo::create(0.05f, 0.0f));
}

}  // namespace

void RoomAdOffer::init() {
    dimLayer =
        createLayerColor(&room, {0, 0, 0, 0}, Z_DIM_LAYER,
                         {room.getContentSize().width, DIM_HEIGHT}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Read once and kept, because showing, hiding and closing all branch on it and must agree for
    // the whole life of an offer.
    adButtonMode = Native_GetBoolPronounce("atit", true);
    adMenu = createOneMenu(
        &room, "room_ad_button.png", [this](engine::MenuItem* sender) { adButtonCallback(sender); },
        Z_AD_MENU, {0.5f, 0.5f}, AD_BUTTON_POS);
    adButton = static_cast<engine::MenuItem*>(adMenu->getChildren().front().get());
    adMenu->setVisible(false);
    adChara = nullptr;
    adCharaLeaving = false;
    adWindow = nullptr;
    adOfferIsFever = true;
    adOfferAmount = 0;
    // With a repeat time of 60 the first offer is due at clock 0, with 90 at clock 30.
    lastAdTime = -60.0f;
}

void RoomAdOffer::updateOtaku(float dt) {
    const GameManager* const game = room.getGameState();
    // The platform is asked last, so the call is made only when everything in the room already
    // allows an offer.
    if (!isAppearingAdChara() && game->crowd().getAppearingOtaNum() == 0 && !room.isFevering() &&
        !room.isInLive() && !adWindow && game->progress().hasStartTutorialEnded() &&
        !room.getFever().isFeverStartable() &&
        room.getClock() >= lastAdTime + static_cast<float>(offerRepeatSeconds()) &&
        Native_AdCanGetInsentive()) {
        appearAdChara();
    }
    if (adButtonMode || !adChara) {
        return;
    }
    adChara->update(dt);
    // The leaving flag lets the fade start once; without it each further update past the lifetime
    // would start another. adChara stays set during the fade, so the character still counts as
    // appearing and no new offer comes up.
    if (!adCharaLeaving && adChara->getLifeTime() > static_cast<float>(adCharaLifeSeconds())) {
        adCharaLeaving = true;
        adChara->fadeOutAndFin(AD_CHARA_FADE_OUT_SECONDS);
        delayedExecution(&room, AD_CHARA_FADE_OUT_SECONDS, [this] {
            adChara = nullptr;
            adCharaLeaving = false;
        });
    }
}

bool RoomAdOffer::isAppearingAdChara() const {
    // Tests the menu and not the button, because appearAdChara keeps the button itself hidden for
    // the first two seconds.
    return adButtonMode ? adMenu->isVisible() : adChara != nullptr;
}

void RoomAdOffer::appearAdChara() {
    if (adButtonMode) {
        adMenu->setVisible(true);
        adButton->setVisible(false);
        // The jumps have no displacement, so the button lands where it started, with heights of
        // 200, 40 and 10. The hops end 3 seconds after the call, and the first wobble follows 6
        // seconds later.
        adButton->runAction(engine::Sequence::create(
            engine::DelayTime::create(2.0f), engine::Show::create(),
            engine::JumpBy::create(0.6f, {0.0f, 0.0f}, 200.0f, 1),
            engine::JumpBy::create(0.3f, {0.0f, 0.0f}, 40.0f, 1),
            engine::JumpBy::create(0.1f, {0.0f, 0.0f}, 10.0f, 1), engine::CallFunc::create([this] {
                adButton->runAction(engine::RepeatForever::create(adButtonWobble()));
            })));
    } else {
        adChara = room.appearOtaku(RoomLayer::AD_OTAKU_TYPE);
        adCharaLeaving = false;
        // Made transparent before the fade starts, so the character does not flash up at full
        // opacity.
        adChara->setOpacity(0);
        adChara->fadeIn(AD_CHARA_FADE_IN_SECONDS);
    }
    lastAdTime = room.getClock();
}

void RoomAdOffer::disappearAdChara() {
    if (adButtonMode) {
        adMenu->setVisible(false);
        // The actions may be cut off in mid-hop or mid-shake, so position and rotation are put
        // back for the next appearance.
        adButton->stopAllActions();
        adButton->setPosition(AD_BUTTON_POS);
        adButton->setRotation(0.0f);
        return;
    }
    if (adChara) {
        adChara->fin();
        adChara = nullptr;
    }
}

// With 50 and 10 as the settings, month 6 of generation 0 gives 50 - 40 * 6 / 12 = 30. Month 3 of
// generation 1 counts as 15, is capped at 12 and gives 10.
int RoomAdOffer::getInsentiveFeverThreshold(int month, int unitGeneration) {
    const int atm1 = Native_GetIntPronounce("atm1", 50);
    const int atm2 = Native_GetIntPronounce("atm2", 10);
    // A damaged save or remote setting may hold any int: the sums are taken in 64 bits.
    const std::int64_t progress = std::min<std::int64_t>(
        std::int64_t{month} + std::int64_t{12} * unitGeneration, MONTHS_TO_FULL_FEVER_CHANCE);
    // Multiplied before dividing, so that a whole result stays whole.
    return truncateToInt(static_cast<double>(atm1) +
                         static_cast<double>(std::int64_t{atm2} - atm1) *
                             static_cast<double>(progress) / MONTHS_TO_FULL_FEVER_CHANCE);
}

// 5 months give 5 * 20 + 100 = 200. The product is taken in 64 bits and then clamped, so a huge
// month count cannot wrap around.
int RoomAdOffer::getInsentiveMoneyAmount(int totalMonth) {
    return clampToInt(std::int64_t{totalMonth} * MONEY_PER_MONTH + MONEY_BASE);
}

void RoomAdOffer::decideInsentive() {
    const GameManager* const game = room.getGameState();
    const int threshold = getInsentiveFeverThreshold(game->calendar().getCurrentMonth(),
                                                     game->calendar().getUnitGenerationNum());
    adOfferIsFever = getIntRand(0, 100) >= threshold;
    // One int carries either unit, seconds of fever or an amount of money, so it must be read
    // together with adOfferIsFever.
    adOfferAmount = adOfferIsFever ? FEVER_OFFER_SECONDS
                                   : getInsentiveMoneyAmount(game->calendar().getTotalMonth());
}

void RoomAdOffer::adButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    decideInsentive();
    adWindow = openAdWindow(adOfferIsFever, adOfferAmount);
    disappearAdChara();
}

void RoomAdOffer::adCharaTapCallback(OtakuCharacter* otaku) {
    // Paired with setBusy(false) in closeAdWindow, which also applies only in character mode.
    room.setBusy(true);
    decideInsentive();
    adWindow = openAdWindow(adOfferIsFever, adOfferAmount);
    otaku->fin();
    // Drops the pointer if it was this character, so that updateOtaku does not go on updating one
    // that has finished.
    if (otaku == adChara) {
        adChara = nullptr;
    }
}

void RoomAdOffer::forgetAdChara() {
    // Only lets go of the pointer; fin is not called, as the character is already gone.
    adChara = nullptr;
    adCharaLeaving = false;
}
