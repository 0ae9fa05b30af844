/*
 * Reads one scene value, decides from it whether a month or a live is announced, and leaves the
 * rest to a single action sequence on the title card. initLayer has to store the card's kind and
 * number before that sequence starts, because its last step calls gotoNextScreen, which picks the
 * next screen from those same fields.
 */
#include "story/EyeCatchLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Color.h"
#include "game/GameEnums.h"
#include "game/GameManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "story/StoryData.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

constexpr float FADE_SECONDS = 1.0f;
constexpr float WAIT_BEFORE_CARD = 1.0f;
constexpr float CARD_MOVE_SECONDS = 0.3f;
constexpr float CARD_RISE = 80.0f;
constexpr float CARD_SHOWN_SECONDS = 1.5f;
constexpr float WAIT_AFTER_FADE = 1.0f;
const engine::Vec2 CARD_POSITION{320, 350};

}  // namespace

engine::RefPtr<EyeCatchLayer> EyeCatchLayer::create() {
    return engine::makeRef<EyeCatchLayer>();
}

bool EyeCatchLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    const int value = getScenes().popSceneValue(SceneManager::SCENE_FLAG_EYE_CATCH);
    // Both numbers are filled whatever the kind, so only the one monthCard selects has a meaning:
    // 4 gives month 4 (and liveNumber -96), 102 gives liveNumber 2 (and month 102).
    monthCard = value < LIVE_CARD_OFFSET;
    month = value;
    liveNumber = value - LIVE_CARD_OFFSET;

    createSprite(this, "bg.png", 0, {0, 0}, {0, 0});
    const std::string card =
        monthCard ? getResourceEyeCatchMonthName(month) : getResourceEyeCatchLiveName(liveNumber);
    titleCard = createSprite(this, card, 2, {0.5f, 0.5f}, CARD_POSITION);
    titleCard->setOpacity(0);
    runTitleCard();

    if (context) {
        context->setEnableFooter(false);
    }
    return true;
}

// The steps add up to 1.0 + 0.3 + 1.5 + 0.3 + 1.0 + 1.0 = 5.1 s; CARD_SECONDS repeats that sum by
// hand, so change both together. The card climbs from y 350 to 430, rests, and leaves at 510.
void EyeCatchLayer::runTitleCard() {
    const engine::Color3B black = engine::Color3B::black();
    titleCard->runAction(engine::Sequence::create(
        engine::CallFunc::create([this, black] { getScenes().fadeIn(FADE_SECONDS, black); }),
        engine::DelayTime::create(WAIT_BEFORE_CARD),
        engine::Spawn::create(engine::FadeIn::create(CARD_MOVE_SECONDS),
                              engine::MoveBy::create(CARD_MOVE_SECONDS, {0, CARD_RISE})),
        engine::CallFunc::create([] { playEffect("se_eyecatch.ogg"); }),
        engine::DelayTime::create(CARD_SHOWN_SECONDS),
        engine::Spawn::create(engine::FadeOut::create(CARD_MOVE_SECONDS),
                              engine::MoveBy::create(CARD_MOVE_SECONDS, {0, CARD_RISE})),
        engine::CallFunc::create([this, black] { getScenes().fadeOut(FADE_SECONDS, black); }),
        engine::DelayTime::create(FADE_SECONDS), engine::DelayTime::create(WAIT_AFTER_FADE),
        engine::CallFunc::create([this] { gotoNextScreen(); })));
}

void EyeCatchLayer::finLayer() {}

void EyeCatchLayer::drawRefresh() {}

void EyeCatchLayer::gotoNextScreen() {
    if (!context) {
        return;
    }
    if (monthCard) {
        if (getGameState()->calendar().getCurrentMonth() < MONTH_YEAR_OVER) {
            // Card month 0 leads to STORY_1, hence the + 1.
            context->gotoStoryLayer(month + 1, TAB_ROOM);
        } else {
            context->gotoLayer(TAB_ROOM);
            // The screen is still black from runTitleCard. A story layer lifts that itself when it
            // starts; the room is opened without one, so it is done here.
            getScenes().fadeOff();
        }
    } else {
        // Live numbers count from 0 here: liveNumber 2 opens STORY_LIVE_3 (30 + 2 = 32) and leaves
        // 3 for the room.
        context->gotoStoryLayer(liveNumber + STORY_LIVE_1, TAB_ROOM);
        getScenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, liveNumber + 1);
    }
    finLayer();
}
