/*
 * Draws filled rectangles and textured quads on the CPU into the texture on top of a stack of
 * targets, whose bottom entry is the framebuffer. Each target carries its own transform to pixels
 * and its own stack of clip boxes. Beginning a frame merely notes that a clear is due;
 * startFrameDrawing carries it out once something needs the pixels. A texture that would hide the
 * whole framebuffer is held back and, when drawn, takes the place of the clear. Upright textures
 * go to upright_, others are sampled bilinearly here. endFrame settles what is still pending and
 * drops leftover targets and clips.
 */
#include "engine/backend/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/assets/PixelMath.h"
#include "engine/backend/PixelLanes.h"
#include "engine/backend/PixelQuad.h"
#include "engine/backend/PixelSpans.h"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little,
              "packed pixel arithmetic expects the alpha byte in the top bits");

using lanes::Pixels;
using pixel::premultiply;
using spans::loadTexel;

// Red lands in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a. Each argument must already be within 0 to 255, or it spills into the next channel.
inline std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

constexpr float kAxisEpsilon = 1e-6f;

// Scaled and mirrored transforms pass as well, since the signs and sizes of a and d are not looked
// at. A quarter turn does not: its b and c are far from zero.
bool isAxisAligned(const AffineTransform& m) {
    return std::fabs(m.b) < kAxisEpsilon && std::fabs(m.c) < kAxisEpsilon;
}

// A float held to [lowest, highest] and then made an integer: positions from a damaged sheet or
// a wild transform can lie far beyond any int.
inline int clampedToInt(float value, int lowest, int highest) {
    // Written as a negation so that NaN, for which each comparison is false, also ends at `lowest`
    // and never reaches the cast.
    if (!(value > static_cast<float>(lowest))) {
        return lowest;
    }
    if (value >= static_cast<float>(highest)) {
        return highest;
    }
    return static_cast<int>(value);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Size designSize)
    : SoftwareRenderer(static_cast<int>(std::lround(designSize.width)),
                       static_cast<int>(std::lround(designSize.height)), designSize) {}

// A size of zero or less still gives a framebuffer of one pixel. The framebuffer's target is
// pushed at once, because currentClip and the drawing methods read the top of the stack without
// checking that there is one.
SoftwareRenderer::SoftwareRenderer(int framebufferWidth, int framebufferHeight, Size designSize)
    : framebuffer_(Texture::create(std::max(1, framebufferWidth), std::max(1, framebufferHeight))),
      designSize_(designSize) {
    targets_.push_back(makeTarget(*framebuffer_, designSize_));
    frameClip_ = {0, 0, framebuffer_->getWidth(), framebuffer_->getHeight()};
}

// Maps a space with y upwards to rows counted downwards. With a space 100 high on a texture 200
// high, sy is 2: y = 0 maps to 200, the bottom edge, and y = 100 to 0. The target keeps a plain
// pointer, so the texture must outlive its stay on the stack.
SoftwareRenderer::Target SoftwareRenderer::makeTarget(Texture& texture, Size space) const {
    Target target;
    target.texture = &texture;
    const float width = static_cast<float>(texture.getWidth());
    const float height = static_cast<float>(texture.getHeight());
    // A space without extent gets scale 1 instead of a division by zero.
    const float sx = space.width > 0.0f ? width / space.width : 1.0f;
    const float sy = space.height > 0.0f ? height / space.height : 1.0f;
    target.toPixels = {sx, 0.0f, 0.0f, -sy, 0.0f, height};
    return target;
}

// The innermost clip is enough by itself, since pushClip has already cut it to the one around it.
// The frame's area bounds the framebuffer alone; a pushed target without clips is open to its full
// size.
SoftwareRenderer::PixelBox SoftwareRenderer::currentClip() const {
    const Target& target = targets_.back();
    if (!target.clips.empty()) {
        return target.clips.back();
    }
    if (targets_.size() == 1) {
        return frameClip_;
    }
    return {0, 0, target.texture->getWidth(), target.texture->getHeight()};
}

void SoftwareRenderer::beginFrame(Color4B clearColor) {
    beginFrameWithin(clearColor, {0, 0, framebuffer_->getWidth(), framebuffer_->getHeight()});
}

// Touches no pixels yet. Targets, clips and a held-back cover left from before are dropped, and
// the clear is left to startFrameDrawing.
void SoftwareRenderer::beginFrameWithin(Color4B clearColor, const PixelRect& area,
                                        bool partOfFrameBegun) {
    targets_.clear();
    targets_.push_back(makeTarget(*framebuffer_, designSize_));
    clearColor_ = clearColor;
    clearPending_ = true;
    cover_.reset();
    // Another part of the same frame does not age what is kept for later frames again.
    if (!partOfFrameBegun) {
        resampled_.beginFrame();
        texelRuns_.beginFrame();
    }
    const int width = framebuffer_->getWidth();
    const int height = framebuffer_->getHeight();
    // Later row loops trust these bounds without checking them again. On a 640 by 480 framebuffer
    // an area from (-5, 10) to (700, 50) becomes (0, 10) to (640, 50).
    frameClip_ = {std::clamp(area.minX, 0, width), std::clamp(area.minY, 0, height),
                  std::clamp(area.maxX, 0, width), std::clamp(area.maxY, 0, height)};
}

const Texture& SoftwareRenderer::getFramebuffer() const {
    // Only a renderer that began a frame has anything pending, and beginFrame is not const.
    if (clearPending_) {
        // A caller that reads the framebuffer in the middle of a frame must find the clear or the
        // held-back cover already in it.
        const_cast<SoftwareRenderer*>(this)->startFrameDrawing();
    }
    return *framebuffer_;
}

Texture& SoftwareRenderer::getFramebuffer() {
    startFrameDrawing();
    return *framebuffer_;
}

// Tells whether this draw would replace all pixels of the framebuffer, which makes the clear
// needless. It measures against the whole framebuffer, not against frameClip_, so the answer also
// holds when just a part of the frame is drawn.
bool SoftwareRenderer::coversFrame(const Texture& texture, const Rect& source, Color4B tint,
                                   const PixelQuad& area) const {
    // A pending clear means that nothing of this frame has been drawn yet. Translucency, a clip or
    // a slanted edge would let the clear colour show through, and a pushed target is not the
    // framebuffer at all.
    if (!clearPending_ || !texture.isOpaque() || tint.a != 255 || targets_.size() != 1 ||
        !targets_.back().clips.empty() || !area.isAxisAlignedBox()) {
        return false;
    }
    // Only a source inside the picture is sure to give a texel to every pixel.
    const Size size = texture.getContentSize();
    if (!(source.getMinX() >= 0.0f && source.getMinY() >= 0.0f && source.getMaxX() <= size.width &&
          source.getMaxY() <= size.height && source.size.width >= 1.0f &&
          source.size.height >= 1.0f)) {
        return false;
    }
    const int width = framebuffer_->getWidth();
    const int height = framebuffer_->getHeight();
    const PixelQuad::Span columns = area.columnsWithin(0, width);
    const PixelQuad::Span rows = area.rowsWithin(0, height);
    return columns.begin == 0 && columns.end == width && rows.begin == 0 && rows.end == height;
}

// Must run while the framebuffer is still the current target and has no clips, because textureQuad
// draws the cover into whatever target and clip are current. Calls after the first in a frame
// return at once.
void SoftwareRenderer::startFrameDrawing() {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    if (!cover_) {
        clearFrameClip();
        return;
    }
    // Moved to a local first, so that the member is empty again while the local copy still holds
    // the texture for the draw.
    const Cover cover = std::move(*cover_);
    cover_.reset();
    textureQuad(*cover.texture, cover.source, cover.texelToPixels, cover.area, cover.tint);
}

void SoftwareRenderer::clearFrameClip() {
    if (frameClip_.minX == 0 && frameClip_.minY == 0 &&
        frameClip_.maxX == framebuffer_->getWidth() &&
        frameClip_.maxY == framebuffer_->getHeight()) {
        framebuffer_->clear(clearColor_);
        return;
    }
    // An empty box could have a negative width, which must not reach the fill below.
    if (frameClip_.isEmpty()) {
        return;
    }
    // The framebuffer holds premultiplied colour: a channel of 200 at alpha 128 is stored as about
    // 100.
    const std::uint32_t pattern =
        pack(premultiply(clearColor_.r, clearColor_.a), premultiply(clearColor_.g, clearColor_.a),
             premultiply(clearColor_.b, clearColor_.a), clearColor_.a);
    std::uint8_t* const data = framebuffer_->getData();
    const int pitch = framebuffer_->getPitch();
    for (int row = frameClip_.minY; row < frameClip_.maxY; ++row) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels and
        // minX after it. Pixels outside the box keep what an earlier frame left there.
        std::fill_n(
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * pitch) +
                frameClip_.minX,
            frameClip_.maxX - frameClip_.minX, pattern);
    }
}

void SoftwareRenderer::endFrame() {
    // A frame in which nothing was drawn still gets its clear here, and a cover nothing was drawn
    // over is painted now. This comes before the resize, which needs at least the framebuffer's
    // target on the stack.
    startFrameDrawing();
    targets_.resize(1);
    targets_.front().clips.clear();
}

void SoftwareRenderer::pushClip(const Rect& rect) {
    // Done before the clip is pushed, or a held-back cover would be cut to the new clip and leave
    // the rest of the framebuffer stale.
    startFrameDrawing();
    // The pixels a rectangle drawn here would cover, so a clip and a fill agree on their edges.
    const PixelQuad area(rect, current().toPixels);
    // Cutting to the outer clip keeps nested clips within each other: inside columns 0 to 100, a
    // clip from 50 to 150 becomes 50 to 100.
    const PixelBox outer = currentClip();
    const PixelQuad::Span columns = area.columnsWithin(outer.minX, outer.maxX);
    const PixelQuad::Span rows = area.rowsWithin(outer.minY, outer.maxY);
    PixelBox box{columns.begin, rows.begin, columns.end, rows.end};
    if (box.isEmpty()) {
        // An empty clip is pushed all the same, so that nothing is drawn under it and the matching
        // popClip removes the right entry.
        box = {0, 0, 0, 0};
    }
    current().clips.push_back(box);
}

// Reaches just the clips of the current target; one pop too many does nothing.
void SoftwareRenderer::popClip() {
    if (!current().clips.empty()) {
        current().clips.pop_back();
    }
}

void SoftwareRenderer::pushTarget(Texture& target, bool clear, Color4B clearColor) {
    // Has to come before the push: afterwards the held-back cover would be painted into the new
    // target instead of the framebuffer.
    startFrameDrawing();
    targets_.push_back(makeTarget(target, target.getContentSize()));
    if (clear) {
        target.clear(clearColor);
    }
}

void SoftwareRenderer::popTarget() {
    // The framebuffer's target stays at the bottom whatever the number of pops.
    if (targets_.size() > 1) {
        targets_.pop_back();
    }
}

void SoftwareRenderer::drawRect(const Rect& destination, const AffineTransform& transform,
                                Color4B color) {
    // Returns before startFrameDrawing, so an invisible rectangle does not force the clear and a
    // later full-frame texture can still replace it.
    if (color.a == 0 || destination.size.width <= 0.0f || destination.size.height <= 0.0f) {
        return;
    }
    startFrameDrawing();
    const Color4B premultiplied{premultiply(color.r, color.a), premultiply(color.g, color.a),
                                premultiply(color.b, color.a), color.a};
    fillQuad(PixelQuad(destination, current().toPixels.concat(transform)), premultiplied);
}

// Expects `color` premultiplied, as drawRect prepares it. An opaque colour overwrites the span
// directly; any other is blended over what is there.
void SoftwareRenderer::fillQuad(const PixelQuad& area, Color4B color) {
    Texture& target = *current().texture;
    const PixelBox clip = currentClip();
    std::uint8_t* const data = target.getData();
    const int pitch = target.getPitch();
    const std::uint32_t pattern = pack(color.r, color.g, color.b, color.a);
    const Pixels source = lanes::splat(pattern);
    area.forEachRowSpan(
        clip.minX, clip.minY, clip.maxX, clip.maxY, [&](int row, int begin, int end) {
            std::uint8_t* d = data + static_cast<std::ptrdiff_t>(row) * pitch +
                              static_cast<std::ptrdiff_t>(begin) * 4;
            if (color.a == 255) {
                std::fill_n(reinterpret_cast<std::uint32_t*>(d), end - begin, pattern);
                return;
            }
            spans::layOver(d, end - begin, spans::Tint{}, [&](int, int) { return source; });
        });
}

void SoftwareRenderer::drawTexture(const Texture& texture, const Rect& source,
                                   const Rect& destination, const AffineTransform& transform,
                                   Color4B tint, bool flipX, bool flipY) {
    if (tint.a == 0 || source.size.width <= 0.0f || source.size.height <= 0.0f ||
        destination.size.width <= 0.0f || destination.size.height <= 0.0f) {
        return;
    }
    // Texel (u, v), v downwards, to node space.
    const float scaleX = destination.size.width / source.size.width;
    // Along x, a source from 5 to 15 drawn to 100 to 120 has scale 2 and offset 100 - 2 * 5 = 90,
    // so texel 5 lands on 100 and 15 on 120. Flipped, the scale is -2 and the offset 130, and the
    // two ends change places. Along y the unflipped scale is the negative one, because v runs down
    // and node space up.
    const float scaleY = destination.size.height / source.size.height;
    const float a = flipX ? -scaleX : scaleX;
    const float d = flipY ? scaleY : -scaleY;
    const float originX = flipX ? destination.getMaxX() : destination.getMinX();
    const float originY = flipY ? destination.getMinY() : destination.getMaxY();
    const AffineTransform texelToNode{
        a, 0.0f, 0.0f, d, originX - a * source.getMinX(), originY - d * source.getMinY()};
    const AffineTransform nodeToPixels = current().toPixels.concat(transform);
    AffineTransform texelToPixels = nodeToPixels.concat(texelToNode);
    // Mirrored pictures count too, as the absolute scale is compared. The tolerance absorbs float
    // error from chained transforms: 1e-4 over 1000 texels is a tenth of a pixel.
    if (isAxisAligned(texelToPixels) && std::fabs(std::fabs(texelToPixels.a) - 1.0f) < 1e-4f &&
        std::fabs(std::fabs(texelToPixels.d) - 1.0f) < 1e-4f) {
        // Drawn at its own size: snapped to whole pixels, so pictures and text stay crisp
        // wherever they stand, and every texel is copied instead of filtered.
        texelToPixels.a = texelToPixels.a < 0.0f ? -1.0f : 1.0f;
        texelToPixels.d = texelToPixels.d < 0.0f ? -1.0f : 1.0f;
        texelToPixels.tx = std::round(texelToPixels.tx);
        texelToPixels.ty = std::round(texelToPixels.ty);
        // The area is built from the snapped transform, not from the destination, so the covered
        // pixels shift together with the texels.
        drawOrHoldBack(texture, source, texelToPixels, PixelQuad(source, texelToPixels), tint);
        return;
    }
    // The covered pixels follow the destination's own corners, so pictures laid edge to edge
    // meet exactly as rectangles do.
    drawOrHoldBack(texture, source, texelToPixels, PixelQuad(destination, nodeToPixels), tint);
}

// A further covering texture replaces the one held back, which is then never drawn. What is held
// is the texture itself, not a copy of its pixels, so changes made to them before
// startFrameDrawing show in the frame.
void SoftwareRenderer::drawOrHoldBack(const Texture& texture, const Rect& source,
                                      const AffineTransform& texelToPixels, const PixelQuad& area,
                                      Color4B tint) {
    if (coversFrame(texture, source, tint, area)) {
        cover_ = Cover{RefPtr<Texture>(const_cast<Texture*>(&texture)), source, texelToPixels, area,
                       tint};
        return;
    }
    startFrameDrawing();
    textureQuad(texture, source, texelToPixels, area, tint);
}

void SoftwareRenderer::textureQuad(const Texture& texture, const Rect& source,
                                   const AffineTransform& texelToPixels, const PixelQuad& area,
                                   Color4B tint) {
    const int width = texture.getWidth();
    const int height = texture.getHeight();
    // The 1e-3 slack keeps rounding error from taking in a neighbouring texel: a source from
    // 3.9995 to 8.0005 still gives texels 4 to 7. A source wholly outside the texture ends with
    // lowest above highest, for instance `width` against `width - 1`, and is rejected below.
    const int lowestU = clampedToInt(std::floor(source.getMinX() + 1e-3f), 0, width);
    const int highestU = clampedToInt(std::ceil(source.getMaxX() - 1e-3f) - 1.0f, -1, width - 1);
    const int lowestV = clampedToInt(std::floor(source.getMinY() + 1e-3f), 0, height);
    const int highestV = clampedToInt(std::ceil(source.getMaxY() - 1e-3f) - 1.0f, -1, height - 1);
    // A transform that flattens the picture to a line or a point has no inverse to sample through.
    const float det = texelToPixels.a * texelToPixels.d - texelToPixels.b * texelToPixels.c;
    if (lowestU > highestU || lowestV > highestV || std::fabs(det) < 1e-12f) {
        return;
    }
    const spans::Tint t = spans::tintOf(tint);
    Texture& target = *current().texture;
    const PixelBox clip = currentClip();
    std::uint8_t* const out = target.getData();
    const int outPitch = target.getPitch();
    const AffineTransform inverse = texelToPixels.inverted();

    if (isAxisAligned(texelToPixels)) {
        upright_.draw(texture, {lowestU, highestU, lowestV, highestV}, inverse, area,
                      {out, outPitch, clip.minX, clip.minY, clip.maxX, clip.maxY}, t,
                      generalPathsOnly_ ? UprightQuad::Way::General : UprightQuad::Way::Fastest,
                      resampled_, texelRuns_);
        return;
    }

    const std::uint8_t* const in = texture.getData();
    const int inPitch = texture.getPitch();
    // Any other transform: walk the covered span of each row, stepping the texel position in
    // 48.16 fixed point. Positions and steps are held to ±2^30 texels first: far beyond any
    // picture, yet a row of the widest target cannot step past the 64 bits.
    constexpr float kOne = 65536.0f;
    constexpr float kFarthest = 1073741824.0f;
    const auto toFixed = [&](float texels) {
        return static_cast<std::int64_t>(
            std::llround(std::clamp(texels, -kFarthest, kFarthest) * kOne));
    };
    // One pixel to the right moves the sample by inverse.a in u and inverse.b in v; both change
    // along a row when the picture is rotated.
    const std::int64_t stepU = toFixed(inverse.a);
    const std::int64_t stepV = toFixed(inverse.b);
    // Samples whose four texels all lie inside the source rectangle.
    const auto interiorColumns = static_cast<std::uint64_t>(highestU - lowestU);
    const auto interiorRows = static_cast<std::uint64_t>(highestV - lowestV);
    const auto clampIndex = [](std::int64_t v, int lo, int hi) {
        return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
    };
    area.forEachRowSpan(
        clip.minX, clip.minY, clip.maxX, clip.maxY, [&](int row, int begin, int end) {
            // Samples are taken at pixel centres, and the 0.5 subtracted below puts whole numbers
            // on texel centres. Unscaled and unmoved, pixel 3 gives 3.5 - 0.5 = 3: texel 3 with no
            // weight on its neighbour.
            const float px = static_cast<float>(begin) + 0.5f;
            const float py = static_cast<float>(row) + 0.5f;
            const float u = inverse.a * px + inverse.c * py + inverse.tx - 0.5f;
            const float v = inverse.b * px + inverse.d * py + inverse.ty - 0.5f;
            std::int64_t fixedU = toFixed(u);
            std::int64_t fixedV = toFixed(v);
            std::uint8_t* d = out + static_cast<std::ptrdiff_t>(row) * outPitch +
                              static_cast<std::ptrdiff_t>(begin) * 4;
            // The position is carried from one group of n pixels to the next through the captured
            // fixedU and fixedV, so this relies on the groups being requested once each, from left
            // to right.
            spans::layOver(d, end - begin, t, [&](int, int n) {
                Pixels p00{}, p10{}, p01{}, p11{}, wx{}, wy{};
                for (int k = 0; k < n; ++k, fixedU += stepU, fixedV += stepV) {
                    // The shift rounds down for negative positions too: -0.25 is -16384 in fixed
                    // point, which gives texel -1 and weight 192, three quarters of the way to
                    // texel 0.
                    const std::int64_t u0 = fixedU >> 16;
                    const std::int64_t v0 = fixedV >> 16;
                    wx[k] = static_cast<std::uint32_t>((fixedU >> 8) & 0xff);
                    wy[k] = static_cast<std::uint32_t>((fixedV >> 8) & 0xff);
                    const std::uint8_t* top;
                    const std::uint8_t* bottom;
                    std::ptrdiff_t x0;
                    std::ptrdiff_t x1;
                    // As unsigned numbers, positions below the lowest texel wrap to huge values,
                    // so one comparison checks both ends. With texels 4 to 7 the limit is 3, which
                    // admits 4 to 6 and leaves room for the neighbour at u0 + 1.
                    if (static_cast<std::uint64_t>(u0 - lowestU) < interiorColumns &&
                        static_cast<std::uint64_t>(v0 - lowestV) < interiorRows) {
                        top = in + v0 * inPitch;
                        bottom = top + inPitch;
                        x0 = u0 * 4;
                        x1 = x0 + 4;
                    } else {
                        // On the rim the neighbours are clamped to the source rectangle.
                        top = in + static_cast<std::ptrdiff_t>(clampIndex(v0, lowestV, highestV)) *
                                       inPitch;
                        bottom = in + static_cast<std::ptrdiff_t>(
                                          clampIndex(v0 + 1, lowestV, highestV)) *
                                          inPitch;
                        // Beyond the edge both columns become the same texel, so the rim repeats
                        // its own colour and nothing from next to the source rectangle in the
                        // sheet bleeds in.
                        x0 = clampIndex(u0, lowestU, highestU) * 4;
                        x1 = clampIndex(u0 + 1, lowestU, highestU) * 4;
                    }
                    p00[k] = loadTexel(top + x0);
                    p10[k] = loadTexel(top + x1);
                    p01[k] = loadTexel(bottom + x0);
                    p11[k] = loadTexel(bottom + x1);
                }
                // wx weights the right column against the left within both rows, then wy weights
                // the lower row against the upper.
                const lanes::Channels columnWeight = lanes::perPixel(wx);
                return lanes::mix(lanes::mix(p00, p10, columnWeight),
                                  lanes::mix(p01, p11, columnWeight), lanes::perPixel(wy));
            });
        });
}

}  // namespace engine
