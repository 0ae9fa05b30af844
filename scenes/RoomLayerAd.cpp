// The advertising offer: a jumping button or a walking advertising character, shown now and then
// while the corridor is empty, and what the offer gives.

#include <algorithm>
#include <cmath>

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
#include "platform/Native.h"
#include "scenes/RoomLayer.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"

namespace {

constexpr int Z_AD_MENU = 11;
constexpr engine::Vec2 AD_BUTTON_POS{575.0f, 310.0f};
constexpr float AD_CHARA_FADE_IN_SECONDS = 0.5f;
constexpr float AD_CHARA_FADE_OUT_SECONDS = 1.0f;
constexpr int FEVER_OFFER_SECONDS = 10;
constexpr int MONTHS_TO_FULL_FEVER_CHANCE = 12;

// Seconds between two offers, counted from one appearance to the next.
int offerRepeatSeconds() {
    return Native_GetIntPronounce("acr", 60);
}

int adCharaLifeSeconds() {
    return Native_GetIntPronounce("acl", 30);
}

// The button drops in with three hops, then every few seconds lifts and shakes.
engine::RefPtr<engine::FiniteTimeAction> adButtonWobble() {
    // The moves of +15 and -15 cancel out and the last turn returns to 0, so the button does not
    // drift when this repeats forever. One round takes 6.8 seconds, 6 of them still.
    return engine::Sequence::create(
        engine::DelayTime::create(6.0f), engine::MoveBy::create(0.05f, {0.0f, 15.0f}),
        engine::RotateTo::create(0.05f, 20.0f),
        engine::Repeat::create(engine::Sequence::create(engine::RotateTo::create(0.1f, -20.0f),
                                                        engine::RotateTo::create(0.1f, 20.0f)),
                               3),
        engine::MoveBy::create(0.05f, {0.0f, -15.0f}), engine::RotateTo::create(0.05f, 0.0f));
}

}  // namespace

void RoomLayer::initAd() {
    // Read once here; it decides for the room's whole life whether the offer is a button or a
    // walking character.
    adButtonMode = Native_GetBoolPronounce("atit", true);
    adMenu = createOneMenu(
        this, "room_ad_button.png", [this](engine::MenuItem* sender) { adButtonCallback(sender); },
        Z_AD_MENU, {0.5f, 0.5f}, AD_BUTTON_POS);
    adButton = static_cast<engine::MenuItem*>(adMenu->getChildren().front().get());
    adMenu->setVisible(false);
    adChara = nullptr;
    adCharaLeaving = false;
    adWindow = nullptr;
    adOfferIsFever = true;
    adOfferAmount = 0;
    // With a repeat of 60 seconds the first offer may come at clock 0, as -60 + 60 = 0. A repeat
    // of 90 would hold it back until clock 30.
    lastAdTime = -60.0f;
}

void RoomLayer::updateOtaku(float dt) {
    const GameManager* const game = getGameManager();
    // An offer needs an empty corridor and no offer, window, live or fever, running or waiting.
    // The native call stands last, so it is made only when the rest holds.
    if (!isAppearingAdChara() && game->getAppearingOtaNum() == 0 && !fevering && !inLive &&
        !adWindow && game->hasStartTutorialEnded() && !feverStartable &&
        clock >= lastAdTime + static_cast<float>(offerRepeatSeconds()) &&
        Native_AdCanGetInsentive()) {
        appearAdChara();
    }
    if (adButtonMode || !adChara) {
        return;
    }
    adChara->update(dt);
    // adCharaLeaving lets the fade start once, although the life time stays over the limit in the
    // following frames.
    if (!adCharaLeaving && adChara->getLifeTime() > static_cast<float>(adCharaLifeSeconds())) {
        adCharaLeaving = true;
        adChara->fadeOutAndFin(AD_CHARA_FADE_OUT_SECONDS);
        // The pointer is kept until the fade is over, so the character is still updated and
        // isAppearingAdChara still blocks a new offer.
        delayedExecution(this, AD_CHARA_FADE_OUT_SECONDS, [this] {
            adChara = nullptr;
            adCharaLeaving = false;
        });
    }
}

bool RoomLayer::isAppearingAdChara() const {
    return adButtonMode ? adMenu->isVisible() : adChara != nullptr;
}

void RoomLayer::appearAdChara() {
    if (adButtonMode) {
        // The menu shows at once, which already counts as an appearing offer, while the button
        // itself stays hidden for 2 seconds. The hops of 200, 40 and 10 take one more second, then
        // the wobble begins.
        adMenu->setVisible(true);
        adButton->setVisible(false);
        adButton->runAction(engine::Sequence::create(
            engine::DelayTime::create(2.0f), engine::Show::create(),
            engine::JumpBy::create(0.6f, {0.0f, 0.0f}, 200.0f, 1),
            engine::JumpBy::create(0.3f, {0.0f, 0.0f}, 40.0f, 1),
            engine::JumpBy::create(0.1f, {0.0f, 0.0f}, 10.0f, 1), engine::CallFunc::create([this] {
                adButton->runAction(engine::RepeatForever::create(adButtonWobble()));
            })));
    } else {
        adChara = appearOtaku(AD_OTAKU_TYPE);
        adCharaLeaving = false;
        adChara->setOpacity(0);
        adChara->fadeIn(AD_CHARA_FADE_IN_SECONDS);
    }
    // Set on appearance, not on disappearance: an offer shown at clock 100 with a repeat of 60
    // allows the next from 160, however long the first stayed.
    lastAdTime = clock;
}

void RoomLayer::disappearAdChara() {
    if (adButtonMode) {
        adMenu->setVisible(false);
        // The actions may stop halfway through a lift or a turn. Since the moves are relative, a
        // leftover offset would carry into the next appearance, so place and angle are reset.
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

int RoomLayer::getInsentiveFeverThreshold(int month, int unitGeneration) {
    const int atm1 = Native_GetIntPronounce("atm1", 50);
    const int atm2 = Native_GetIntPronounce("atm2", 10);
    // With atm1 at 50 and atm2 at 10, month 3 of generation 0 gives 50 - 40 * 3 / 12 = 40. From a
    // progress of 12 on, the result stays at atm2.
    const int progress = std::min(month + 12 * unitGeneration, MONTHS_TO_FULL_FEVER_CHANCE);
    // Multiplied before dividing, so that a whole result stays whole.
    return static_cast<int>(std::trunc(atm1 + static_cast<double>(atm2 - atm1) * progress /
                                                  MONTHS_TO_FULL_FEVER_CHANCE));
}

void RoomLayer::decideInsentive() {
    const GameManager* const game = getGameManager();
    const int threshold =
        getInsentiveFeverThreshold(game->getCurrentMonth(), game->getUnitGenerationNum());
    // A lower threshold makes fever likelier: at 40, a roll of 40 already gives fever and 39 does
    // not.
    adOfferIsFever = getIntRand(0, 100) >= threshold;
    // Without fever the amount grows by 20 with each month: a total of 5 gives 200.
    adOfferAmount = adOfferIsFever ? FEVER_OFFER_SECONDS : game->getTotalMonth() * 20 + 100;
}

void RoomLayer::adButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    // Decided before the window opens, because the window is given both results.
    decideInsentive();
    adWindow = openAdWindow(adOfferIsFever, adOfferAmount);
    disappearAdChara();
}

void RoomLayer::adCharaTapCallback(OtakuCharacter* otaku) {
    busy = true;
    decideInsentive();
    adWindow = openAdWindow(adOfferIsFever, adOfferAmount);
    otaku->fin();
    // Dropping the pointer keeps updateOtaku from updating a character that has been finished.
    if (otaku == adChara) {
        adChara = nullptr;
    }
}
