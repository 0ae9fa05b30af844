/*
 * Passes news from the game model on to the room or live layer. A layer that does not exist is
 * skipped, so the news is not kept for it. Going to the background also ends a running
 * advertisement.
 */
#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"

void MainScene::otakuAppearedCallback(GameManager*, int kind) {
    if (BaseLayer* const room = getLayer(TAB_ROOM)) {
        // The cast relies on the factory registered for TAB_ROOM making a RoomLayer.
        static_cast<RoomLayer*>(room)->createOtakuInCorridor(kind);
    }
}

void MainScene::livePointRecoveredCallback(GameManager*) {
    if (BaseLayer* const live = getLayer(TAB_LIVE)) {
        live->drawRefresh();
    }
}

void MainScene::onEnterBackgroundCallback(GameManager*) {
    // The advertisement lasts at most until the player leaves the application.
    if (drovekBannerShown) {
        unsetDrovekBanner();
    }
}

void MainScene::onEnterForegroundCallback(GameManager*) {}
