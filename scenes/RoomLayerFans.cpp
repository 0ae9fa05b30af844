// Fans from the game model, and the path of a tapped fan from the corridor to its seat.

#include <algorithm>

#include "characters/OtakuCharacter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "ui/Sound.h"

namespace {

// Turns the crowd lists of the game model into fan sprites and leads a tapped one to a seat. A tap
// updates the model, reserves a seat, starts the walk-in and locks the room; when the fan's pose
// ends, otakuPoseEndCallback picks what follows from the two flags the tap stored. The tag on a
// sprite tells corridor fans from seated ones, here and in the live.
constexpr float CORRIDOR_WALK_RADIUS = 50.0f;
constexpr float CORRIDOR_WALK_DURATION = 2.0f;
constexpr float CORRIDOR_FADE_IN_SECONDS = 0.5f;
constexpr float SEAT_HANDOVER_FADE_SECONDS = 3.0f;
constexpr float DOOR_OPEN_SECONDS = 1.3f;
constexpr engine::Color3B FEVER_SEATED_TINT{100, 100, 100};

}  // namespace

// The local RefPtr lets go on return and the sprite lives on through fanContainer, so the raw
// pointer must not outlast the fan's stay there. The fan starts with the corridor tag; callers
// that seat it change the tag.
OtakuCharacter* RoomLayer::appearOtaku(int otakuType) {
    const engine::RefPtr<OtakuCharacter> otaku = OtakuCharacter::create();
    otaku->initWithOtakuTypeWithRare(otakuType);
    otaku->setStage(this);
    otaku->setFastMotion(isFevering());
    otaku->setWalkRect(CORRIDOR_RECT);
    otaku->setWalkRadius(CORRIDOR_WALK_RADIUS);
    otaku->setWalkDuration(CORRIDOR_WALK_DURATION);
    const int x = getIntRand(static_cast<int>(CORRIDOR_RECT.getMinX()),
                             static_cast<int>(CORRIDOR_RECT.getMaxX()));
    const int y = getIntRand(static_cast<int>(CORRIDOR_RECT.getMinY()),
                             static_cast<int>(CORRIDOR_RECT.getMaxY()));
    otaku->setPosition({static_cast<float>(x), static_cast<float>(y)});
    otaku->setAnchorPoint({0.5f, 0.0f});
    fanContainer->addChild(otaku.get(), calcZOrderOfChara(otaku->getPosition()), TAG_CORRIDOR_FAN);
    return otaku.get();
}

void RoomLayer::createOtakuInCorridor(int otakuType) {
    OtakuCharacter* const otaku = appearOtaku(otakuType);
    otaku->setOpacity(0);
    if (isFevering()) {
        otaku->run();
    } else {
        otaku->fadeIn(CORRIDOR_FADE_IN_SECONDS);
    }
}

void RoomLayer::initOtaku() {
    const GameManager* const game = getGameState();
    for (int i = 0; i < game->crowd().getAppearingOtaNum(); ++i) {
        appearOtaku(game->crowd().getAppearingOtakuType(i))->walk();
    }
    // The line may be longer than the row of seats; fans beyond SEAT_COUNT get no sprite, which
    // keeps the seat index in range.
    const int seated = std::min(game->crowd().getOtakuLineSize(), SEAT_COUNT);
    for (int i = 0; i < seated; ++i) {
        OtakuCharacter* const otaku = appearOtaku(game->crowd().getOtakuAtLinePos(i));
        otaku->setPosition(setOtakuInSeatsRandom(otaku, i));
        otaku->setTag(TAG_ROOM_FAN);
        otaku->setInRoom();
        otaku->setWalkRect(SEAT_RECT);
    }
}

void RoomLayer::clearOtaku() {
    // Copied with a reference on each child, so the loop does not depend on the container while
    // fin runs.
    const std::vector<engine::RefPtr<engine::Node>> children = fanContainer->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const int tag = (*child)->getTag();
        if (tag == TAG_CORRIDOR_FAN || tag == TAG_ROOM_FAN) {
            static_cast<OtakuCharacter*>(child->get())->fin();
        }
    }
    adOffer.forgetAdChara();
    seatTaken.fill(false);
}

void RoomLayer::otakuTapCallback(OtakuCharacter* otaku) {
    playEffect("se_tap.ogg");
    const int kind = otaku->getOtakuType();
    if (kind == AD_OTAKU_TYPE) {
        adOffer.adCharaTapCallback(otaku);
        return;
    }

    // The tapped sprite always stands for a listed fan, so the walk-in goes ahead even when
    // the model finds none of its kind.
    const Game::FanTap tap = getGame().tapFan(kind);
    // Kept for otakuPoseEndCallback, since they are acted on after the walk-in.
    levelUpFlag = tap.levelUp;
    firstOfRareKindTapped = tap.firstOfRareKind;

    // -1 asks for the lowest free seat. With none free it gives the one after the last seat handed
    // out: for 10 seats and last seat 9, (9 + 1) % 10 = 0.
    const engine::Vec2 seatPos = setOtakuInSeatsRandom(otaku, -1);
    otaku->roomIn(DOOR_POS, ENTRANCE_POS, seatPos);
    otaku->setTag(TAG_ROOM_FAN);

    // The fan that held the seat leaves to make room.
    for (const engine::RefPtr<engine::Node>& child : fanContainer->getChildren()) {
        // The tapped fan already has the room tag and the same seat number, so it is left out by
        // pointer or it could be sent away itself.
        if (child.get() != otaku && child->getTag() == TAG_ROOM_FAN) {
            OtakuCharacter* const seated = static_cast<OtakuCharacter*>(child.get());
            if (seated->getSeatNumber() == otaku->getSeatNumber() &&
                seated->getState() != OtakuCharacter::OtakuState::Leaving) {
                seated->fadeOutAndFin(SEAT_HANDOVER_FADE_SECONDS);
                break;
            }
        }
    }

    busy = true;
    context->setEnableFooter(false);
    statusHeader.setButtonsEnabled(false);
}

void RoomLayer::openDoor() {
    if (doorSprite) {
        // Drops a pending Show from an earlier fan: when a second one enters after 1.0 s, the door
        // stays open until 2.3 s instead of 1.3 s.
        doorSprite->stopAllActions();
        doorSprite->setVisible(false);
        doorSprite->runAction(engine::Sequence::create(engine::DelayTime::create(DOOR_OPEN_SECONDS),
                                                       engine::Show::create()));
    }
    playEffect("se_door_open.ogg");
}

void RoomLayer::otakuPoseEndCallback(OtakuCharacter* otaku) {
    GameManager* const game = getGameState();
    const int kind = otaku->getOtakuType();
    statusHeader.showExpPopup(game->getLoveOfOtakuWithBonus(kind));

    // One outcome per fan, with the story event before the month's end. endBusy belongs to the
    // last branch, because the other two stay locked until their delayed step.
    if (checkStoryEventEffect()) {
        eventButtonCallback(nullptr);
    } else if (levelUpFlag) {
        levelUpEffect();
    } else {
        endBusy();
    }

    if (firstOfRareKindTapped) {
        firstOfRareKindTapped = false;
        context->drawRefresh();
    }
    if (isFevering()) {
        otaku->setColor(FEVER_SEATED_TINT);
    }
    fever.tryRandomFever();
    drawRefreshStatus();
}

void RoomLayer::otakuOutCallback(OtakuCharacter* otaku) {
    getGameState()->deleteOneOta(otaku->getOtakuType());
}
