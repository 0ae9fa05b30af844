// Creating the room tab's layer.

#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

bool MainScene::initRoom(const engine::Rect& rect) {
    return addContentLayer(nullptr, roomLayer, rect);
}
