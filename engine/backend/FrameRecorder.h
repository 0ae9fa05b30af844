#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/PixelRect.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Ref.h"

namespace engine {

class SoftwareRenderer;

// Stands in for a window's frame renderer: it keeps the draws of each frame instead of drawing
// them, compares them with the frame drawn before (the same pictures at the same generations,
// the same rectangles, transforms, colours and clips, in the same order), and then draws
// through the software renderer only the pixels that may differ. A frame in which nothing
// changed draws nothing at all. Render targets pushed during a frame make it drawn whole.
class FrameRecorder final : public Renderer {
  public:
    // Beyond this many separate changed rectangles the nearest are drawn as one.
    static constexpr std::size_t MOST_RECTANGLES = 8;

    // For a frame buffer of `width` × `height` pixels showing `designSize`.
    FrameRecorder(int width, int height, Size designSize);

    void beginFrame(Color4B clearColor) override;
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

    // A frame was recorded since the last drawChanges.
    bool hasFrame() const { return recorded_; }
    // The frame buffer's pixels where the frame recorded may differ from the last one drawn
    // (the whole frame before the first); empty when nothing changed.
    std::vector<PixelRect> changedRectangles() const;
    // Draws the recorded frame into `renderer` (whose frame buffer holds the last frame drawn)
    // within the changed rectangles, which it returns, and keeps it to compare the next one with.
    std::vector<PixelRect> drawChanges(SoftwareRenderer& renderer);

  private:
    enum class Kind : std::uint8_t { Picture, Fill, Clip, Unclip, Target, Untarget };
    struct Command {
        Kind kind = Kind::Fill;
        // Held while the frame is drawn; the frame kept for comparison holds no picture.
        RefPtr<Texture> texture;
        const Texture* picture = nullptr;
        std::uint64_t generation = 0;
        Rect source;
        Rect destination;
        AffineTransform transform;
        Color4B color;
        bool flipX = false;
        bool flipY = false;
        bool clear = false;
        // The clip in force (design space) when `clipped`.
        bool clipped = false;
        Rect clip;
        // The frame buffer pixels the command may touch.
        PixelRect bounds;
    };
    static bool same(const Command& a, const Command& b);
    void addDraw(Command command);
    void replay(Renderer& renderer, const PixelRect& within) const;
    // The pixels a draw may touch, within the clip in force.
    PixelRect pixelBounds(const Rect& destination, const AffineTransform& transform) const;
    // A design-space rectangle's pixels, with a margin, within the frame buffer.
    PixelRect toPixels(const Rect& design) const;

    PixelRect frame_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    std::vector<Command> current_;
    std::vector<Command> previous_;
    std::vector<Rect> clipStack_;
    Color4B clearColor_;
    Color4B previousClearColor_;
    bool recorded_ = false;
    bool hasPrevious_ = false;
    bool targetsUsed_ = false;
    bool previousTargetsUsed_ = false;
};

}  // namespace engine
