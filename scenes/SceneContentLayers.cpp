/*
 * Ties seven tabs of the main scene to the layer classes that fill them. The classes are template
 * arguments, so their headers must be included here; a further screen needs both its include and
 * its own registration line.
 */
#include "scenes/SceneContentLayers.h"

#include "scenes/CollectionLayer.h"
#include "scenes/LiveLayer.h"
#include "scenes/MainScene.h"
#include "scenes/NicknameLayer.h"
#include "scenes/PowerupLayer.h"
#include "scenes/ProfileLayer.h"
#include "scenes/RoomLayer.h"
#include "scenes/UnitLayer.h"

void registerSceneContentLayers() {
    MainScene::registerContentLayer<RoomLayer>(TAB_ROOM);
    MainScene::registerContentLayer<LiveLayer>(TAB_LIVE);
    MainScene::registerContentLayer<PowerupLayer>(TAB_POWERUP);
    MainScene::registerContentLayer<CollectionLayer>(TAB_COLLECTION);
    MainScene::registerContentLayer<ProfileLayer>(TAB_PROFILE);
    MainScene::registerContentLayer<NicknameLayer>(TAB_NICKNAME);
    MainScene::registerContentLayer<UnitLayer>(TAB_UNIT);
}
