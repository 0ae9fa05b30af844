// The window of the advertising offer and the rewarded video behind its yes button.

#include <string>

#include "scenes/RoomAdOffer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// One above the dim layer's 20, so the window itself stays bright.
constexpr int Z_AD_WINDOW = 21;
constexpr std::uint8_t DIM_OPACITY = 127;
constexpr engine::Color4B MESSAGE_COLOR{27, 27, 27, 255};
constexpr float MESSAGE_WIDTH = 285.0f;
constexpr float CLOSE_STEP_SECONDS = 0.13f;

// The amount is worded by kind: 10 with fever reads as ten seconds, 200 without it as a sum of
// money.
std::string offerMessage(bool isFever, int amount) {
    if (isFever) {
        return "動画を見るとフィーバー発生!\n" + std::to_string(amount) + "秒間ファンが殺到!!\n";
    }
    return "動画を見て部費をゲット!\n" + std::to_string(amount) + TEXT_MONEY_UNIT +
           "が手に入ります!!\n";
}

}  // namespace

// The room holds the window as its child. The caller stores the returned pointer in adWindow,
// which both buttons test before they act.
engine::Sprite* RoomAdOffer::openAdWindow(bool isFever, int amount) {
    engine::Sprite* const window = createSprite(&room, "ad_window_full.png", Z_AD_WINDOW,
                                                {0.5f, 0.5f}, getLocalCenterPos(&room));
    createSprite(window, isFever ? "ad_fever_icon.png" : "ad_money_icon.png", 1, {0.5f, 0.5f},
                 {130.0f, 237.0f});
    createOneMenu(window, "ad_no_button.png",
                  [this](engine::MenuItem* sender) { adNoButtonCallback(sender); }, 2, {0.5f, 0.5f},
                  {145.0f, 70.0f});
    createOneMenu(window, "ad_yes_button.png",
                  [this](engine::MenuItem* sender) { adYesButtonCallback(sender); }, 2,
                  {0.5f, 0.5f}, {415.0f, 70.0f});

    std::string message = offerMessage(isFever, amount);
    if (!adButtonMode) {
        message += Native_GetStringPronounce("admsg", "");
    }
    // The anchor is the top left corner, so the text grows downwards from y 302. With the width of
    // 285 set below, its lines end by x 525.
    engine::Label* const label = createLabel(window, message, 24.0f, engine::TextHAlignment::LEFT,
                                             2, {0.0f, 1.0f}, {240.0f, 302.0f});
    label->setTextColor(MESSAGE_COLOR);
    label->setWidth(MESSAGE_WIDTH);

    window->runAction(room.getScenes().getDialogOpenScaleAction(window));
    dimLayer->setOpacity(DIM_OPACITY);
    // Kept in the member because closeAdWindow has to hand the same listener back to let touches
    // through again.
    adWindowListener = stopTouchEventListenerUnder(window, 0);
    room.getContext()->setEnableFooter(false);
    return window;
}

void RoomAdOffer::closeAdWindow(engine::Sprite* window) {
    if (!window) {
        return;
    }
    // Only the character's tap marks the room as busy, so only that mode releases it.
    if (!adButtonMode) {
        room.setBusy(false);
    }
    restartTouchEventListenerUnder(window, adWindowListener.get());
    adWindowListener = nullptr;
    room.getContext()->setEnableFooter(true);
    dimLayer->setOpacity(0);
    // Its buttons go dead at once, so that a second tap cannot close it twice.
    adWindow = nullptr;
    // The window swells and shrinks for 0.26 seconds and then removes itself, so the pointer must
    // not be used after that.
    window->runAction(engine::Sequence::create(engine::ScaleTo::create(CLOSE_STEP_SECONDS, 1.08f),
                                               engine::ScaleTo::create(CLOSE_STEP_SECONDS, 0.05f),
                                               engine::RemoveSelf::create()));
}

void RoomAdOffer::adNoButtonCallback(engine::MenuItem*) {
    // Null once closing has begun, although the button is still on screen during the animation.
    if (!adWindow) {
        return;
    }
    playEffect("se_cancel.ogg");
    closeAdWindow(adWindow);
}

void RoomAdOffer::adYesButtonCallback(engine::MenuItem*) {
    if (!adWindow) {
        return;
    }
    playEffect("se_ok.ogg");
    closeAdWindow(adWindow);
    // Copied because the callbacks may run later, and with the window closed a new offer could
    // already have overwritten the members.
    const bool isFever = adOfferIsFever;
    const int amount = adOfferAmount;
    // The first callback gives the reward and the second shows it. The first captures the game and
    // the two values but not this, so the reward does not depend on this object. For money, the
    // header is redrawn only from the alert's OK handler; fever starts its effect directly.
    Native_AdInsentiveShow(
        [game = &room.getGame(), isFever, amount](int) {
            Native_Print("insentive callback\n");
            game->rewardRoomVideo(isFever, amount);
        },
        [this, isFever, amount] {
            Native_Print("back callback\n");
            if (isFever) {
                room.feverEffectStart();
                return;
            }
            playEffect("se_unlock.ogg");
            Native_AlertView("", std::to_string(amount) + TEXT_MONEY_UNIT + "を手に入れました！",
                             "OK", [this] { room.getStatusHeader().drawRefreshMoney(); });
        },
        [] { Native_Print("failure callback\n"); });
    // Runs as soon as the show call returns, whichever callback is reached, so it counts requests
    // rather than rewards.
    Native_Analytics("AD", "room movie", "", 1);
}
