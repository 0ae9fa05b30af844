#include "game/GameManager.h"
#include "platform/Native.h"
#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

bool MainScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    BaseLayer* const current = getCurrentLayer();
    return current && current->onTouchBegan(touch, event);
}

void MainScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (BaseLayer* const current = getCurrentLayer()) {
        current->onTouchMoved(touch, event);
    }
}

void MainScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (BaseLayer* const current = getCurrentLayer()) {
        current->onTouchEnded(touch, event);
    }
}

void MainScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (BaseLayer* const current = getCurrentLayer()) {
        current->onTouchCancelled(touch, event);
    }
}

void MainScene::update(float dt) {
    elapsedTime += dt;
    // The host's answers become callbacks before the model moves on, so that a frame sees them.
    Native_CheckPollingAll();
    getGameState()->update(dt);
    // Content layers are not scheduled by themselves.
    if (BaseLayer* const current = getCurrentLayer()) {
        current->update(dt);
    }
    updateTutorial(dt);
}
