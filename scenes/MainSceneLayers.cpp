/*
 * Creates and removes the content layer of each tab. A static table shared by all main scenes
 * holds one factory per tab, and each scene keeps a plain pointer to the layer made from it. A
 * factory must be registered before initLayer is called for its tab.
 */
#include <utility>

#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"

namespace {

constexpr int Z_CONTENT_LAYER = 2;

bool isTab(TabType tab) {
    return tab >= 0 && tab < TAB_TYPE_COUNT;
}

// A static inside a function is built on first use, so factories can be registered even during
// static initialisation.
std::array<MainScene::ContentLayerFactory, TAB_TYPE_COUNT>& contentLayerFactories() {
    static std::array<MainScene::ContentLayerFactory, TAB_TYPE_COUNT> factories;
    return factories;
}

}  // namespace

void MainScene::registerContentLayer(TabType tab, ContentLayerFactory factory) {
    if (isTab(tab)) {
        contentLayerFactories()[tab] = std::move(factory);
    }
}

BaseLayer* MainScene::getLayer(TabType tab) const {
    return isTab(tab) ? contentLayers[tab] : nullptr;
}

BaseLayer* MainScene::getCurrentLayer() const {
    return getLayer(currentTab);
}

bool MainScene::initLayer(TabType tab, const engine::Rect& rect) {
    if (!isTab(tab) || !contentLayerFactories()[tab]) {
        return false;
    }
    // This reference keeps the layer alive until addChild takes it; contentLayers holds only a
    // plain pointer. The tab should have no layer at this point, since the old pointer would be
    // overwritten while the old layer stayed a child.
    const engine::RefPtr<BaseLayer> layer = contentLayerFactories()[tab]();
    if (!layer) {
        return false;
    }
    contentLayers[tab] = layer.get();
    layer->initLayer(this, rect);
    addChild(layer, Z_CONTENT_LAYER);
    return true;
}

void MainScene::finLayer(TabType tab) {
    BaseLayer* const layer = getLayer(tab);
    if (!layer) {
        return;
    }
    // The footer's layers registered listeners and scheduled work of their own; the others are
    // simply dropped.
    if (tab <= TAB_COLLECTION) {
        layer->finLayer();
    }
    // Removal can destroy the layer, so its own clean-up comes before this and the pointer is
    // cleared right after.
    layer->removeFromParent();
    contentLayers[tab] = nullptr;
}
