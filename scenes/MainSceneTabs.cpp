/*
 * Switches the main scene from one tab to another in delayed steps. changeTab hides the current
 * layer, records the new tab, then schedules takeDownLayer for the old one and showCurrentLayer
 * for the new one. tabChanging is set for that whole stretch, and a request that arrives meanwhile
 * is dropped. Footer taps come in through onTabButton, while gotoLayer and gotoStoryLayer serve
 * code that moves the player on; the scene values carry what the next screen has to know.
 */
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

constexpr char TAB_TAP_SOUND[] = "se_tap.ogg";

// The room is rebuilt for the current month on every entry, then plays on in one of its modes.
void showRoom(RoomLayer* room) {
    const GameManager* const game = room->getGameState();
    room->setDrawWithLv(game->calendar().getCurrentMonth());
    room->drawRefreshStatus();
    const int pendingLive = room->getScenes().getSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE);
    // The flag holds the live's index plus one, so that 0 can mean none: a value of 3 starts live
    // 2. A pending live goes before a reserved fever.
    if (pendingLive >= 1) {
        room->liveEffectStart(pendingLive - 1);
    } else if (game->isFeverReserving()) {
        Native_Print("fever reserving\n");
        room->feverEffectStart();
    }
}

}  // namespace

void MainScene::changeTab(TabType tab) {
    if (tabChanging) {
        return;
    }
    tabChanging = true;

    if (BaseLayer* const current = getCurrentLayer()) {
        current->setVisible(false);
    }

    // Kept by value for the delayed step, since currentTab already names the new tab when that
    // step runs.
    const TabType previous = currentTab;
    delayedExecution(this, TAB_TAKE_DOWN_DELAY, [this, previous] {
        takeDownLayer(previous);
        drawRefresh();
        engine::Director::getInstance().releaseUnusedPictures();
    });

    currentTab = tab;
    engine::TextureCache::getInstance().enterScreen("tab " + std::to_string(tab));
    const int pendingLive =
        tab == TAB_ROOM ? scenes.getSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE) : 0;

    // Must come after the take-down. When a tab is changed to itself, both steps act on the same
    // slot, and the old layer has to be gone before a new one is built.
    delayedExecution(this, TAB_SHOW_DELAY, [this] { showCurrentLayer(); });

    setHeaderForTab(tab, pendingLive);

    if (shouldShowInterstitial(previous, tab, pendingLive)) {
        Native_AdInterstitialShow();
    }
}

void MainScene::gotoLayer(TabType tab) {
    changeTab(tab);
}

void MainScene::gotoStoryLayer(int story, TabType after) {
    scenes.setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, after);
    scenes.setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, story);
    gotoLayer(TAB_STORY);
}

// The room is kept and merely hidden, so coming back finds the same layer; other tabs go through
// finLayer and are built again by showCurrentLayer.
void MainScene::takeDownLayer(TabType tab) {
    if (tab == TAB_ROOM) {
        if (BaseLayer* const room = getLayer(TAB_ROOM)) {
            room->setVisible(false);
        }
        return;
    }
    finLayer(tab);
}

void MainScene::showCurrentLayer() {
    if (BaseLayer* const current = getCurrentLayer()) {
        current->setVisible(true);
        current->drawRefresh();
    } else {
        initLayer(currentTab, contentRect);
    }
    if (currentTab == TAB_ROOM && getCurrentLayer()) {
        showRoom(static_cast<RoomLayer*>(getCurrentLayer()));
    }
    Native_AdBannerShow();
    // Cleared last: updateTutorial waits for this flag, and by now showRoom has started a pending
    // live.
    tabChanging = false;
}

void MainScene::setHeaderForTab(TabType tab, int pendingLive) {
    const std::string picture = tab == TAB_ROOM && pendingLive > 0
                                    ? getResourceHeaderLiveName(pendingLive)
                                    : getResourceHeaderName(tab);
    headerSprite->setTexture(picture);
}

bool MainScene::shouldShowInterstitial(TabType previous, TabType tab, int pendingLive) const {
    if (tab == previous || !getGameState()->progress().hasStartTutorialEnded()) {
        return false;
    }
    // Coming back from a story or from naming the unit is part of the game's flow, not a break.
    if (previous == TAB_STORY || previous == TAB_UNIT) {
        return false;
    }
    const bool plainRoom = tab == TAB_ROOM && pendingLive <= 0;
    // The range test needs the footer tabs to stay next to each other in TabType, from TAB_LIVE to
    // TAB_COLLECTION.
    const bool footerTab = tab >= TAB_LIVE && tab <= TAB_COLLECTION;
    return plainRoom || footerTab;
}

// Tapping the open tab does nothing, whereas gotoLayer with the same tab goes through a full
// change.
void MainScene::onTabButton(TabType tab) {
    if (currentTab == tab) {
        return;
    }
    changeTab(tab);
    playEffect(TAB_TAP_SOUND);
}

void MainScene::tabRoomCallback(engine::MenuItem*) {
    onTabButton(TAB_ROOM);
}

void MainScene::tabLiveCallback(engine::MenuItem*) {
    onTabButton(TAB_LIVE);
}

void MainScene::tabPowerupCallback(engine::MenuItem*) {
    onTabButton(TAB_POWERUP);
}

void MainScene::tabCollectionCallback(engine::MenuItem*) {
    onTabButton(TAB_COLLECTION);
}
