/*
 * Splits a Color4B in two at init: red, green and blue become the node's colour, alpha its
 * opacity. draw then fills the content rectangle with the colour it is handed, so later tints and
 * fades show without touching this class.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/backend/Renderer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create() {
    return makeRef<LayerColor>();
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    return makeRef<LayerColor>(color);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    return makeRef<LayerColor>(color, width, height);
}

bool LayerColor::init(const InitKey& key) {
    return init(key, Color4B(0, 0, 0, 0));
}

bool LayerColor::init(const InitKey& key, const Color4B& color) {
    if (!Layer::init(key)) {
        return false;
    }
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::init(const InitKey& key, const Color4B& color, float width, float height) {
    if (!init(key, color)) {
        return false;
    }
    // Comes after the shorter init, so this size replaces the default one set there.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToTarget,
                      Color4B displayedColor) {
    renderer.drawRect({{0.0f, 0.0f}, getContentSize()}, nodeToTarget, displayedColor);
}

}  // namespace engine
