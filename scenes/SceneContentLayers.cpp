#include "scenes/SceneContentLayers.h"

#include "scenes/MainScene.h"
#include "scenes/NicknameLayer.h"
#include "scenes/PowerupLayer.h"
#include "scenes/RoomLayer.h"
#include "scenes/UnitLayer.h"

void registerSceneContentLayers() {
    MainScene::registerContentLayer<RoomLayer>(TAB_ROOM);
    MainScene::registerContentLayer<PowerupLayer>(TAB_POWERUP);
    MainScene::registerContentLayer<NicknameLayer>(TAB_NICKNAME);
    MainScene::registerContentLayer<UnitLayer>(TAB_UNIT);
}
