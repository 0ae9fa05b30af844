// Creating the layers of the eye-catch, clear, nickname-list and unit-naming tabs.

#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

bool MainScene::initEyeCatch(const engine::Rect& rect) {
    return addContentLayer(nullptr, eyeCatchLayer, rect);
}

bool MainScene::initClear(const engine::Rect& rect) {
    return addContentLayer(nullptr, clearLayer, rect);
}

bool MainScene::initNickname(const engine::Rect& rect) {
    return addContentLayer(nullptr, nicknameLayer, rect);
}

bool MainScene::initUnit(const engine::Rect& rect) {
    return addContentLayer(nullptr, unitLayer, rect);
}
