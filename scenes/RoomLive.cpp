// The concert's stage: the audience, the decorations and the tap that starts the song.

#include "scenes/RoomLive.h"

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Turns the room into the stage and waits for the tap that starts the song. liveEffectStart sets
// the live state, rebuilds the audience, dresses it and lays out the stage; dressing has to follow
// the rebuild, as it works on the new sprites. The tap fades the texts and, when the fade is over,
// liveEffectStartSong takes over. Corridor fans, wall and door are hidden, not deleted.
constexpr int Z_LIVE_BACK = 1;
constexpr int Z_LIVE_FRONT = 10;
constexpr int Z_LIVE_TEXT = 22;
constexpr int Z_BALLOON_DECORATION = 2;
constexpr int Z_MONITOR = 1;
constexpr float MONITOR_FRAME_SECONDS = 1.0f;
constexpr engine::Vec2 MIDDLE{0.5f, 0.5f};
constexpr engine::Vec2 LIVE_TITLE_POS{320, 520};
constexpr engine::Vec2 TAP_TEXT_POS{320, 200};
constexpr std::uint8_t DIM_OPACITY = 127;
// Fan kinds that may wear a happi.
constexpr int HAPPI_KINDS[] = {0, 1, 2, 4, 6};
constexpr int GOODS_STYLES = 3;
constexpr int LIGHT_COLOURS = 6;

bool mayWearHappi(int kind) {
    for (const int happiKind : HAPPI_KINDS) {
        if (happiKind == kind) {
            return true;
        }
    }
    return false;
}

// A picture faded out and removed, then `then`.
void fadeAway(engine::Sprite* sprite, float seconds, std::function<void()> then) {
    // The callback runs before RemoveSelf, while the sprite is still attached.
    sprite->runAction(engine::Sequence::create(engine::FadeOut::create(seconds),
                                               engine::CallFunc::create(std::move(then)),
                                               engine::RemoveSelf::create()));
}

}  // namespace

RoomLive::RoomLive(RoomLayer& room) : room(room) {}

// Draws the happi first, because the uchiwa of a fan in a happi has to match it. A coin toss then
// picks uchiwa or light, so one fan never gets both. With everything bought, kind 0 gets a happi,
// say style 2, then uchiwa 2 or a light from 1 to 6; kind 3 gets no happi, then an uchiwa from 1
// to 3 or a light.
RoomLive::Goods RoomLive::drawGoods(int kind, bool happiBought, bool uchiwaBought,
                                    bool lightBought) {
    Goods goods{0, 0, 0};
    if (happiBought && mayWearHappi(kind)) {
        goods.happi = getIntRand(1, GOODS_STYLES);
    }
    // The toss is not repeated: a fan whose side of it has nothing to give keeps 0 for both.
    if (getIntRand(0, 1) == 1) {
        if (goods.happi > 0) {
            // The uchiwa matches the happi whether or not uchiwa were bought.
            goods.uchiwa = goods.happi;
        } else if (uchiwaBought) {
            goods.uchiwa = getIntRand(1, GOODS_STYLES);
        }
    } else if (lightBought) {
        goods.light = getIntRand(1, LIGHT_COLOURS);
    }
    return goods;
}

void RoomLive::liveEffectStart(int liveNumber) {
    // Set before initOtaku, because seat positions read it: row 1 stands at 340 - 65 = 275 in a
    // live and at 340 - 20 = 320 otherwise.
    inLive = true;
    currentLive = liveNumber;
    room.getContext()->setEnableFooter(false);

    GameManager* const game = room.getGameState();
    // Lasts until resumeOtaAppearing in liveEffectEnd_inner.
    game->pauseOtaAppearing();
    // Fills the model's line before the sprites are built from it; the other way round, the added
    // fans would have no sprite.
    game->fullfillOtakuLine();
    // With the live on, the audience's rows spread down to the corridor.
    room.clearOtaku();
    room.initOtaku();

    placeIdols();
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->waitDance();
    }
    room.getBalloon().hide();
    dressAudience();
    room.setFirstUpdateDone();

    engine::Sprite* const bg = room.getBgSprite();
    bg->setTexture(getResourceRoomLiveBgName(liveNumber));
    bg->setColor(room.getFeverDarkColor(liveNumber));
    decorateStage(liveNumber);
    hideRoomParts();

    // From 0, the first frame of the song makes the timer negative, so the first shout comes
    // without a pause.
    shoutTimer = 0.0f;
    // The end screen leaves this true; without the reset a second live could not be ended, as
    // liveEffectEnd would return at once.
    ended = false;
    room.getAdOffer().getDimLayer()->setOpacity(DIM_OPACITY);
    titleSprite = createSprite(&room, getResourceLiveTitleName(liveNumber), Z_LIVE_TEXT, MIDDLE,
                               LIVE_TITLE_POS);
    tapTextSprite = createSprite(&room, "live_tap_text.png", Z_LIVE_TEXT, MIDDLE, TAP_TEXT_POS);
    addStartListener(liveNumber);
}

void RoomLive::placeIdols() {
    // Idol i stands at stand position i: the centre, the left, the right.
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->setPosition(
            RoomLayer::getIdolStandPos(static_cast<RoomLayer::StandPos>(idol)));
    }
}

void RoomLive::dressAudience() {
    const GameManager* const game = room.getGameState();
    const bool happi = game->getShop().isBought(SHOP_GOODS, GOODS_HAPPI);
    const bool uchiwa = game->getShop().isBought(SHOP_GOODS, GOODS_UCHIWA);
    const bool light = game->getShop().isBought(SHOP_GOODS, GOODS_GLOW_STICK);
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        if (child->getTag() == RoomLayer::TAG_CORRIDOR_FAN) {
            child->setVisible(false);
        } else if (child->getTag() == RoomLayer::TAG_ROOM_FAN) {
            auto* const fan = static_cast<OtakuCharacter*>(child.get());
            // The happi list is checked against the ordinary kind, so the fan's own kind is
            // converted before the draw.
            const Goods goods =
                drawGoods(game->getNormalOtakuType(fan->getOtakuType()), happi, uchiwa, light);
            // waitDance takes the light before the uchiwa; as both are int, a swap would compile
            // unnoticed.
            fan->waitDance(goods.happi, goods.light, goods.uchiwa);
        }
    }
}

void RoomLive::decorateStage(int liveNumber) {
    const engine::Size size = room.getBgSprite()->getContentSize();
    // Both nodes lie at the origin with the background's size, so the room's lamp positions fit
    // them unchanged.
    liveFrontNode = createNode(&room, Z_LIVE_FRONT, {0, 0}, size);
    liveBackNode = createNode(&room, Z_LIVE_BACK, {0, 0}, size);
    // Live 0 gets the first balloons, 1 and 2 the second, 3 and 4 neither, 5 and 6 the monitor.
    if (liveNumber == 0) {
        createSprite(liveBackNode, "live_bg_balloon_1.png", Z_BALLOON_DECORATION, {0, 0}, {0, 0});
    } else if (liveNumber <= 2) {
        createSprite(liveBackNode, "live_bg_balloon_2.png", Z_BALLOON_DECORATION, {0, 0}, {0, 0});
    } else if (liveNumber >= 5) {
        engine::Sprite* const monitor =
            createSprite(liveBackNode, "live_bg_monitor_1.png", Z_MONITOR, {0.5f, 1.0f},
                         {size.width * 0.5f, size.height});
        monitor->runAction(engine::RepeatForever::create(engine::Animate::create(createAnimation(
            MONITOR_FRAME_SECONDS, 1, false, {"live_bg_monitor_1.png", "live_bg_monitor_2.png"}))));
    }
}

void RoomLive::hideRoomParts() {
    for (engine::Sprite* part : {room.getWallSprite(), room.getDoorSprite()}) {
        if (part) {
            part->setVisible(false);
        }
    }
    room.getStatusHeader().setVisible(false);
    room.getAdOffer().disappearAdChara();
}

void RoomLive::addStartListener(int liveNumber) {
    startListener = createSingleTouchListener(
        &room, [](engine::Touch*, engine::Event*) { return true; }, nullptr,
        [this, liveNumber](engine::Touch*, engine::Event*) { startFromTap(liveNumber); }, nullptr,
        true, START_TOUCH_PRIORITY);
}

void RoomLive::startFromTap(int liveNumber) {
    playEffect("se_ok.ogg");
    fadeAway(titleSprite, START_FADE_SECONDS, [] {});
    titleSprite = nullptr;
    // The song hangs on this fade alone; the title's callback is empty, so the song starts once.
    fadeAway(tapTextSprite, START_FADE_SECONDS,
             [this, liveNumber] { liveEffectStartSong(liveNumber); });
    tapTextSprite = nullptr;
    room.getAdOffer().getDimLayer()->runAction(engine::FadeOut::create(START_FADE_SECONDS));
    // A second tap during the fade would ask for the song again and use sprite pointers that are
    // null by now.
    destroySingleTouchListener(startListener.get(), &room);
    startListener = nullptr;
}
