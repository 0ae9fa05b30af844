#pragma once

#include "engine/backend/Renderer.h"

namespace engine {

// Draws nothing: for logic tests that need sizes and timing but no pixels.
class NullRenderer final : public Renderer {
  public:
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    void drawTexture(const Texture&, const Rect&, const Rect&, const AffineTransform&, Color4B,
                     bool, bool) override {}
    void drawRect(const Rect&, const AffineTransform&, Color4B) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void pushTarget(Texture&, bool, Color4B) override {}
    void popTarget() override {}
};

}  // namespace engine
