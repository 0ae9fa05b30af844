// Creating the layers of the eye-catch, clear, nickname-list and unit-naming tabs.

#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"
#include "scenes/NicknameLayer.h"
#include "scenes/UnitLayer.h"
#include "story/ClearLayer.h"
#include "story/EyeCatchLayer.h"

// The new layer, the member kept for this tab and the content rectangle all go to addContentLayer,
// whose result is handed back unchanged. The three methods below follow the same pattern.
bool MainScene::initEyeCatch(const engine::Rect& rect) {
    return addContentLayer(EyeCatchLayer::create(), eyeCatchLayer, rect);
}

bool MainScene::initClear(const engine::Rect& rect) {
    return addContentLayer(ClearLayer::create(), clearLayer, rect);
}

bool MainScene::initNickname(const engine::Rect& rect) {
    return addContentLayer(NicknameLayer::create(), nicknameLayer, rect);
}

bool MainScene::initUnit(const engine::Rect& rect) {
    return addContentLayer(UnitLayer::create(), unitLayer, rect);
}
