/*
 * Keeps the context and the rectangle that derived layers build on. init clears both and initLayer
 * fills them; getGame, getGameState and getScenes then reach everything through the context, so
 * initLayer or setContext has to come before them.
 */
#include "scenes/BaseLayer.h"

#include "game/Game.h"
#include "scenes/MainScene.h"

bool BaseLayer::init(const engine::InitKey& key) {
    if (!engine::Layer::init(key)) {
        return false;
    }
    context = nullptr;
    rect = engine::Rect();
    return true;
}

bool BaseLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    // Goes through the virtual setContext, so a derived override runs before the layer is placed.
    setContext(scene);
    rect = layerRect;
    setPosition(rect.origin);
    setContentSize(rect.size);
    return true;
}

void BaseLayer::finLayer() {}

void BaseLayer::setContext(MainScene* scene) {
    context = scene;
}

MainScene* BaseLayer::getContext() const {
    return context;
}

Game& BaseLayer::getGame() const {
    return context->getGame();
}

GameManager* BaseLayer::getGameState() const {
    return &getGame().state();
}

SceneManager& BaseLayer::getScenes() const {
    return context->getScenes();
}

void BaseLayer::drawRefresh() {}

bool BaseLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void BaseLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void BaseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void BaseLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}
