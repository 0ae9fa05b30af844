#include <utility>

#include "scenes/BaseLayer.h"
#include "scenes/LiveLayer.h"
#include "scenes/MainScene.h"

namespace {

constexpr int Z_CONTENT_LAYER = 2;

}  // namespace

BaseLayer* const* MainScene::layerSlot(TabType tab) const {
    switch (tab) {
        case TAB_ROOM:
            return &roomLayer;
        case TAB_LIVE:
            return &liveLayer;
        case TAB_POWERUP:
            return &powerupLayer;
        case TAB_COLLECTION:
            return &collectionLayer;
        case TAB_PROFILE:
            return &profileLayer;
        case TAB_STORY:
            return &storyLayer;
        case TAB_NICKNAME:
            return &nicknameLayer;
        case TAB_UNIT:
            return &unitLayer;
        case TAB_CLEAR:
            return &clearLayer;
        case TAB_EYE_CATCH:
            return &eyeCatchLayer;
        case TAB_NONE:
            break;
    }
    return nullptr;
}

BaseLayer** MainScene::layerSlot(TabType tab) {
    return const_cast<BaseLayer**>(std::as_const(*this).layerSlot(tab));
}

BaseLayer* MainScene::getLayer(TabType tab) const {
    BaseLayer* const* const slot = layerSlot(tab);
    return slot ? *slot : nullptr;
}

BaseLayer* MainScene::getCurrentLayer() const {
    return getLayer(currentTab);
}

bool MainScene::initLayer(TabType tab, const engine::Rect& rect) {
    switch (tab) {
        case TAB_ROOM:
            return initRoom(rect);
        case TAB_LIVE:
            return initLive(rect);
        case TAB_POWERUP:
            return initPowerup(rect);
        case TAB_COLLECTION:
            return initCollection(rect);
        case TAB_PROFILE:
            return initProfile(rect);
        case TAB_STORY:
            return initStory(rect);
        case TAB_NICKNAME:
            return initNickname(rect);
        case TAB_UNIT:
            return initUnit(rect);
        case TAB_CLEAR:
            return initClear(rect);
        case TAB_EYE_CATCH:
            return initEyeCatch(rect);
        case TAB_NONE:
            break;
    }
    return false;
}

void MainScene::finLayer(TabType tab) {
    BaseLayer** const slot = layerSlot(tab);
    if (!slot || !*slot) {
        return;
    }
    // The footer's layers registered listeners and scheduled work of their own; the others are
    // simply dropped.
    if (tab <= TAB_COLLECTION) {
        (*slot)->finLayer();
    }
    (*slot)->removeFromParent();
    *slot = nullptr;
}

bool MainScene::addContentLayer(engine::RefPtr<BaseLayer> layer, BaseLayer*& slot,
                                const engine::Rect& rect) {
    if (!layer) {
        return false;
    }
    slot = layer.get();
    layer->initLayer(this, rect);
    addChild(layer, Z_CONTENT_LAYER);
    return true;
}

// The content layers join the game one by one; until a tab has its layer class, its creation
// passes none and the tab shows nothing.

bool MainScene::initLive(const engine::Rect& rect) {
    return addContentLayer(LiveLayer::create(), liveLayer, rect);
}

bool MainScene::initPowerup(const engine::Rect& rect) {
    return addContentLayer(nullptr, powerupLayer, rect);
}

bool MainScene::initCollection(const engine::Rect& rect) {
    return addContentLayer(nullptr, collectionLayer, rect);
}

bool MainScene::initProfile(const engine::Rect& rect) {
    return addContentLayer(nullptr, profileLayer, rect);
}
