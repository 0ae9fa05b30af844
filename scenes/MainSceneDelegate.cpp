#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

void MainScene::otakuAppearedCallback(GameManager*, int) {}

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
