// Creating the story tab's layer.

#include "scenes/MainScene.h"
#include "story/StoryLayer.h"

bool MainScene::initStory(const engine::Rect& rect) {
    return addContentLayer(StoryLayer::create(), storyLayer, rect);
}
