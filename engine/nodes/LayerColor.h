#pragma once

#include "engine/core/Layer.h"

namespace engine {

// A rectangle of one colour over the node's content, the design size unless given. The colour's
// alpha is the node's opacity, so fades act on it.
class LayerColor : public Layer {
  public:
    // Transparent black, design size.
    static RefPtr<LayerColor> create();
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);

    bool init(const InitKey& key) override;
    bool init(const InitKey& key, const Color4B& color);
    bool init(const InitKey& key, const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override;
};

}  // namespace engine
