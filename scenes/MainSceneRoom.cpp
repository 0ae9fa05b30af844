// Creating the room tab's layer.

#include "scenes/MainScene.h"
#include "scenes/RoomLayer.h"

bool MainScene::initRoom(const engine::Rect& rect) {
    return addContentLayer(RoomLayer::create(), roomLayer, rect);
}
