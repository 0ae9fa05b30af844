/*
 * Ties three tabs to their layer classes, so that the main scene can open these screens by tab.
 */
#include "story/StoryContentLayers.h"

#include "scenes/MainScene.h"
#include "story/ClearLayer.h"
#include "story/EyeCatchLayer.h"
#include "story/StoryLayer.h"

void registerStoryContentLayers() {
    MainScene::registerContentLayer<StoryLayer>(TAB_STORY);
    MainScene::registerContentLayer<ClearLayer>(TAB_CLEAR);
    MainScene::registerContentLayer<EyeCatchLayer>(TAB_EYE_CATCH);
}
