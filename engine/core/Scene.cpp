/*
 * Sets up a new scene at the director's window size, so the director must know that size before
 * create().
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() {
    return makeRef<Scene>();
}

bool Scene::init(const InitKey&) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
