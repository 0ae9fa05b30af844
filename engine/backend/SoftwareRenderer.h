#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/PixelQuad.h"
#include "engine/backend/PixelRect.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/ResampledBlocks.h"
#include "engine/backend/TexelRuns.h"
#include "engine/backend/UprightQuad.h"
#include "engine/core/Ref.h"

namespace engine {

// Draws everything on the CPU into RGBA textures with premultiplied alpha (source-over blending).
// Scaled or turned pictures are sampled bilinearly, clamped to their source rectangle; pictures
// drawn at their own size are snapped to whole pixels and copied texel for texel. A pixel belongs
// to a quad when its centre does; a centre on an edge goes to the quad right of or below it in
// the frame (see PixelQuad), so shapes laid edge to edge tile without gap or overlap. The frame
// target is its own frame buffer: the design space stretched to the frame buffer's pixels, x and
// y independently; render textures pushed with pushTarget are drawn 1:1 in
// texture pixels. Every target keeps its own clip stack.
class SoftwareRenderer final : public Renderer {
  public:
    // A frame buffer of the design size, a pixel per unit.
    explicit SoftwareRenderer(Size designSize);
    // A frame buffer of framebufferWidth × framebufferHeight pixels showing `designSize`.
    SoftwareRenderer(int framebufferWidth, int framebufferHeight, Size designSize);

    void beginFrame(Color4B clearColor) override;
    // A frame that draws, and clears, only the frame buffer's pixels within `area`: the rest
    // keeps what the frame before left there. `partOfFrameBegun` when another part of the same
    // frame was drawn just before.
    void beginFrameWithin(Color4B clearColor, const PixelRect& area, bool partOfFrameBegun = false);
    void endFrame() override;

    void drawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                     const AffineTransform& transform, Color4B tint, bool flipX,
                     bool flipY) override;
    void drawRect(const Rect& destination, const AffineTransform& transform,
                  Color4B color) override;

    void pushClip(const Rect& rect) override;
    void popClip() override;

    void pushTarget(Texture& target, bool clear, Color4B clearColor) override;
    void popTarget() override;

    // The frame drawn so far (complete after endFrame).
    const Texture& getFramebuffer() const;
    Texture& getFramebuffer();
    Size getDesignSize() const { return designSize_; }

    // Draws every picture the general way: each pixel sampled and blended as it comes, nothing
    // kept from one draw to the next. The fast ways must give the very same bytes; tests hold
    // them against this.
    void setGeneralPathsOnly(bool generalOnly) { generalPathsOnly_ = generalOnly; }

  private:
    // A pixel-space clip: pixels x in [minX, maxX), y in [minY, maxY), rows from the top.
    struct PixelBox {
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool isEmpty() const { return minX >= maxX || minY >= maxY; }
    };
    struct Target {
        Texture* texture = nullptr;
        // Target space (origin bottom left, y up) to pixel space (origin top left, y down).
        AffineTransform toPixels;
        std::vector<PixelBox> clips;
    };

    Target& current() { return targets_.back(); }
    PixelBox currentClip() const;
    Target makeTarget(Texture& texture, Size space) const;

    void fillQuad(const PixelQuad& area, Color4B premultiplied);
    // Fills the pixels of `area` with `source` sampled through the inverse of `texelToPixels`.
    void textureQuad(const Texture& texture, const Rect& source,
                     const AffineTransform& texelToPixels, const PixelQuad& area, Color4B tint);

    // The frame's clear waits for its first draw. An opaque picture covering the whole frame
    // is held back instead of drawn, and dropped when the next draw is another such picture:
    // a screen's background laid over the scene's leaves neither the clear nor the one below.
    struct Cover {
        RefPtr<Texture> texture;
        Rect source;
        AffineTransform texelToPixels;
        PixelQuad area;
        Color4B tint;
    };
    bool coversFrame(const Texture& texture, const Rect& source, Color4B tint,
                     const PixelQuad& area) const;
    // Clears the frame's clip of the frame buffer to the clear colour.
    void clearFrameClip();
    // Clears the frame, or draws the cover held back, before anything else is drawn.
    void startFrameDrawing();
    void drawOrHoldBack(const Texture& texture, const Rect& source,
                        const AffineTransform& texelToPixels, const PixelQuad& area, Color4B tint);

    RefPtr<Texture> framebuffer_;
    bool clearPending_ = false;
    // The frame's own clip, below every pushed one: the whole frame buffer unless a frame began
    // within less.
    PixelBox frameClip_;
    Color4B clearColor_;
    std::optional<Cover> cover_;
    Size designSize_;
    std::vector<Target> targets_;
    UprightQuad upright_;
    ResampledBlocks resampled_;
    TexelRuns texelRuns_;
    bool generalPathsOnly_ = false;
};

}  // namespace engine
