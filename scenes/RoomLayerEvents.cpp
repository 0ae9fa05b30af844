// Leaving the room for the month's story event or for the end of the month, and the help and
// profile buttons.

#include "game/GameManager.h"
#include "game/GameTables.h"
#include "scenes/HelpDialog.h"
#include "scenes/MainScene.h"
#include "scenes/MonthEvents.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "ui/Sound.h"
#include "ui/Timing.h"

namespace {

// Plays the room's two exits and opens the help and profile screens. Both exits fade picture and
// music over the same seconds and move on in a delayed step, so the room stays in place until the
// screen is dark. The busy flag is cleared in that step, which keeps the lock from a fan tap on
// through the fade.
constexpr float LEAVE_FADE_SECONDS = 3.0f;
// One second more than the fade, so the switch falls after the screen has gone black.
constexpr float LEAVE_SECONDS = 4.0f;

}  // namespace

bool RoomLayer::checkStoryEventEffect() const {
    return isEventStoryDue(*getGameState(), monthToShow);
}

void RoomLayer::eventButtonCallback(engine::MenuItem*) {
    playEffect("se_unlock.ogg");
    SceneManager& scenes = getScenes();
    // Paired with restartTouchEvent in the delayed step, for the same node, so that no second exit
    // is tapped during the wait.
    scenes.stopTouchEvent(this);
    scenes.fadeOut(LEAVE_FADE_SECONDS, engine::Color3B::black());
    fadeOutBgm(this, LEAVE_FADE_SECONDS);
    delayedExecution(this, LEAVE_SECONDS, [this] {
        getScenes().restartTouchEvent(this);
        busy = false;
        context->gotoStoryLayer(
            getGameState()->calendar().getCurrentMonth() + EVENT_STORY_MONTH_OFFSET, TAB_ROOM);
    });
}

void RoomLayer::levelUpEffect() {
    context->setEnableFooter(false);
    getScenes().fadeOut(LEAVE_FADE_SECONDS, engine::Color3B::black());
    fadeOutBgm(context, LEAVE_FADE_SECONDS);
    delayedExecution(this, LEAVE_SECONDS, [this] {
        // The month's close begins: the live's eye-catch, or the clear screen.
        resumeMonthEnd(*context, *getGameState());
        stopActionByTag(ACTION_TAG_FEVER);
        if (isFevering()) {
            fever.feverEffectTerminated();
        }
        busy = false;
    });
}

void RoomLayer::helpButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    const engine::RefPtr<HelpDialog> dialog = HelpDialog::create(getScenes());
    dialog->setContext(this);
    HelpDialog* const shown = dialog.get();
    // A raw pointer is captured: a RefPtr held by the dialog's own callback would keep the dialog
    // alive for ever.
    dialog->setCloseProc([this, shown] { context->unsetOverLayer(shown); });
    context->setOverLayer(dialog.get(), OVER_LAYER_ORDER_DIALOG);
}

void RoomLayer::profileButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    getScenes().setSceneValue(SceneManager::SCENE_FLAG_PROFILE_FROM, TAB_ROOM);
    context->gotoLayer(TAB_PROFILE);
}
