#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"

void MainScene::otakuAppearedCallback(GameManager*, int kind) {
    if (roomLayer) {
        static_cast<RoomLayer*>(roomLayer)->createOtakuInCorridor(kind);
    }
}

void MainScene::livePointRecoveredCallback(GameManager*) {
    if (liveLayer) {
        liveLayer->drawRefresh();
    }
}

void MainScene::onEnterBackgroundCallback(GameManager*) {
    // The advertisement lasts at most until the player leaves the application.
    if (drovekBannerShown) {
        unsetDrovekBanner();
    }
}

void MainScene::onEnterForegroundCallback(GameManager*) {}
