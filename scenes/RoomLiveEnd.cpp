// The concert's end screen and the way back to the room and on to the clear screen.

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "game/Game.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/RoomLive.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/TouchListeners.h"

namespace {

// Ends the concert in two stages. liveEffectEnd, reached by the skip button or the song's timer,
// stops the music and the idols and shows the finish text; a tap then fades to black, and
// liveEffectEnd_inner restores the room, tells the game that the concert is over and goes to the
// clear screen. The ended flag marks the first stage as done and stays set until the next live
// starts.
constexpr int Z_LIVE_TEXT = 22;
constexpr engine::Vec2 FINISH_TEXT_POS{320, 520};
constexpr std::uint8_t DIM_OPACITY = 127;

}  // namespace

void RoomLive::skipButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    liveEffectEnd();
}

void RoomLive::liveEffectEnd() {
    // Skip and the song's timer may both arrive; the later one stops here.
    if (ended || !inLive) {
        return;
    }
    if (skipMenu) {
        skipMenu->setVisible(false);
    }
    // A fade still running from the start tap would overwrite the opacity set next.
    room.getAdOffer().getDimLayer()->stopAllActions();
    room.getAdOffer().getDimLayer()->setOpacity(DIM_OPACITY);
    finishTextSprite =
        createSprite(&room, "live_finish_text.png", Z_LIVE_TEXT, {0.5f, 0.5f}, FINISH_TEXT_POS);
    for (int idol = 0; idol < RoomLayer::IDOL_COUNT; ++idol) {
        room.getIdol(idol)->stand();
    }
    room.getBalloon().hide();
    if (engine::Sprite* const lyric = getLyricSprite()) {
        lyric->setVisible(false);
    }
    // Otherwise a later cue would make the lyric visible again.
    liveFrontNode->stopActionByTag(ACTION_TAG_LYRICS);
    stopBgm();
    playEffect("cheer1.ogg");
    addEndListener();
    Native_SleepableMode();
    ended = true;
}

void RoomLive::addEndListener() {
    endListener = createSingleTouchListener(
        liveFrontNode, [](engine::Touch*, engine::Event*) { return true; }, nullptr,
        [this](engine::Touch*, engine::Event*) { leaveEndScreen(); }, nullptr, true, 0);
}

void RoomLive::leaveEndScreen() {
    playEffect("se_unlock.ogg");
    finishTextSprite->removeFromParent();
    finishTextSprite = nullptr;
    room.getScenes().fadeOut(END_FADE_SECONDS, engine::Color3B::black());
    fadeOutBgm(&room, END_FADE_SECONDS);
    // A further tap would go through finishTextSprite, which is null by now.
    destroySingleTouchListener(endListener.get(), liveFrontNode);
    endListener = nullptr;
    // Timed on the room, since liveEffectEnd_inner removes the front node.
    delayedExecution(&room, END_FADE_SECONDS, [this] { liveEffectEnd_inner(); });
}

void RoomLive::liveEffectEnd_inner() {
    room.getContext()->setEnableFooter(true);
    room.getGameState()->resumeOtaAppearing();
    for (const engine::RefPtr<engine::Node>& child : room.getFanContainer()->getChildren()) {
        if (child->getTag() == RoomLayer::TAG_CORRIDOR_FAN) {
            child->setVisible(true);
        } else if (child->getTag() == RoomLayer::TAG_ROOM_FAN) {
            auto* const fan = static_cast<OtakuCharacter*>(child.get());
            fan->endDance();
            fan->cheer();
        }
    }
    // Reads the live number, which is reset further down, to decide whether wall and door are
    // built.
    room.setBgWithLv(room.getGameState()->calendar().getCurrentMonth());
    room.getBgSprite()->setColor(engine::Color3B::white());
    removeStageNodes();
    room.getAdOffer().getDimLayer()->setOpacity(0);
    room.getStatusHeader().setVisible(true);
    room.getGame().endConcert();
    room.getContext()->gotoLayer(TAB_CLEAR);

    currentLive = 0;
    inLive = false;
    songRunning = false;
    room.getScenes().unsetSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE);
}

void RoomLive::removeStageNodes() {
    // Goes before the front node it was registered on.
    if (endListener) {
        destroySingleTouchListener(endListener.get(), liveFrontNode);
        endListener = nullptr;
    }
    // Pointers to the members, so that the members themselves become null.
    for (engine::Node** node : {&liveBackNode, &liveFrontNode}) {
        if (*node) {
            (*node)->stopAllActions();
            (*node)->removeFromParent();
            *node = nullptr;
        }
    }
    // The menu was a child of the front node and went with it; the finish text hangs on the room
    // and needs its own removal.
    skipMenu = nullptr;
    if (finishTextSprite) {
        finishTextSprite->removeFromParent();
        finishTextSprite = nullptr;
    }
}
