#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    return makeRef<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
