// Creating the story tab's layer.

#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

bool MainScene::initStory(const engine::Rect& rect) {
    return addContentLayer(nullptr, storyLayer, rect);
}
