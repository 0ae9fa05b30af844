#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// What nodes draw through. Coordinates handed in are node space; `transform` takes them to the
// space of the current target, whose origin is its bottom-left corner (design space for the
// frame, texture pixels for a render texture). Backends: software (offscreen and window), null.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The frame: a design-size target, cleared to `clearColor`.
    virtual void beginFrame(Color4B clearColor) = 0;
    virtual void endFrame() = 0;

    // Draws the texel rectangle `source` of `texture` (origin top left, as in the image file) onto
    // the node-space rectangle `destination`. `tint` multiplies the texels; its alpha is opacity.
    virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                             const AffineTransform& transform, Color4B tint, bool flipX,
                             bool flipY) = 0;
    // Fills the node-space rectangle `destination` with `color` (straight alpha).
    virtual void drawRect(const Rect& destination, const AffineTransform& transform,
                          Color4B color) = 0;

    // Restricts drawing to `rect` (in the current target's space), intersected with any clip
    // already in force; popClip restores the previous one.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Draws into `target` until popTarget; clears it first when `clear` is set.
    virtual void pushTarget(Texture& target, bool clear, Color4B clearColor) = 0;
    virtual void popTarget() = 0;
};

}  // namespace engine
