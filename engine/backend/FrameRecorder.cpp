/*
 * Records a frame's draw calls as commands, works out the pixel rectangles where that frame may
 * differ from the last one drawn, and replays the commands into a software renderer once for each
 * rectangle. A frame runs from beginFrame through the draw, clip and target calls to endFrame, and
 * drawChanges then compares, draws and keeps it as the previous frame. The clip stack exists only
 * while recording, to work out which pixels a draw may touch and to stamp it with its clip. Clip
 * and target calls are themselves commands, because each replay has to rebuild that state from the
 * start.
 */
#include "engine/backend/FrameRecorder.h"

#include <cmath>
#include <limits>

#include "engine/backend/SoftwareRenderer.h"

namespace engine {

namespace {

// Pixels snap and sample up to a pixel beyond a draw's exact edges.
constexpr float kBoundsMargin = 2.0f;
// Changes this close together are drawn as one rectangle.
constexpr int kJoinDistance = 16;
// Beyond this share of the frame the whole frame is drawn, in one piece.
constexpr double kWholeFrameShare = 0.6;

// A pixel position rounded by `round` and held to [lowest, highest].
int roundedWithin(float value, int lowest, int highest, float (*round)(float)) {
    // Written as a negation so that NaN also ends here: it fails every comparison, and converting
    // it to int would be undefined.
    if (!(value > static_cast<float>(lowest))) {
        return lowest;
    }
    // Tested before the conversion, since a float beyond the range of int cannot be converted
    // either.
    if (value >= static_cast<float>(highest)) {
        return highest;
    }
    return static_cast<int>(round(value));
}

PixelRect grown(const PixelRect& rect, int by) {
    return {rect.minX - by, rect.minY - by, rect.maxX + by, rect.maxY + by};
}

// Adds `rect` to the list: joined to a rectangle it meets or nears, else apart while there is
// room, else joined to the one it grows least.
void addChanged(std::vector<PixelRect>& rects, const PixelRect& rect) {
    // Commands without bounds, such as clips, and draws wholly outside the frame add nothing. A
    // changed clip still shows up through the draws under it, which carry their own copy of it.
    if (rect.isEmpty()) {
        return;
    }
    for (PixelRect& existing : rects) {
        // With a distance of 16, a rectangle spanning x 0 to 100 is tested as -16 to 116, so one
        // starting at 110 joins it. The union is taken of the ungrown rectangles. The first match
        // wins, and the larger result may now reach others, which joinMeeting settles later.
        if (grown(existing, kJoinDistance).intersects(rect)) {
            existing = existing.united(rect);
            return;
        }
    }
    if (rects.size() < FrameRecorder::MOST_RECTANGLES) {
        rects.push_back(rect);
        return;
    }
    // The list is full, so the cost of each union is the number of pixels it adds, including the
    // gap between the two. On a tie the earlier rectangle is kept.
    std::size_t best = 0;
    long long leastGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const long long growth = rects[i].united(rect).area() - rects[i].area();
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = i;
        }
    }
    rects[best] = rects[best].united(rect);
}

// Joins rectangles that came to meet as they grew.
void joinMeeting(std::vector<PixelRect>& rects) {
    // Starts again from the first pair after every join, because the union may reach a rectangle
    // already passed over. Each join removes one rectangle, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (grown(rects[i], kJoinDistance).intersects(rects[j])) {
                    rects[i] = rects[i].united(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
}

}  // namespace

// The frame is at least one pixel each way. The scales are pixels per design unit (1920 pixels
// over a width of 960 give 2) and read frame_, so it must stay declared before them. A design size
// of zero falls back to a scale of 1.
FrameRecorder::FrameRecorder(int width, int height, Size designSize)
    : frame_{0, 0, std::max(1, width), std::max(1, height)},
      scaleX_(designSize.width > 0.0f ? static_cast<float>(frame_.maxX) / designSize.width : 1.0f),
      scaleY_(designSize.height > 0.0f ? static_cast<float>(frame_.maxY) / designSize.height
                                       : 1.0f) {}

// Leaves the previous frame alone: if a recorded frame is replaced before being drawn, the next
// comparison is still with what the frame buffer really holds.
void FrameRecorder::beginFrame(Color4B clearColor) {
    current_.clear();
    clipStack_.clear();
    clearColor_ = clearColor;
    targetsUsed_ = false;
    recorded_ = false;
}

void FrameRecorder::endFrame() {
    clipStack_.clear();
    recorded_ = true;
}

PixelRect FrameRecorder::pixelBounds(const Rect& destination,
                                     const AffineTransform& transform) const {
    // Both the draw and the clip are widened by the margin before they are intersected, so the
    // result errs towards too many pixels.
    PixelRect bounds = toPixels(transform.applyToRect(destination));
    if (!clipStack_.empty()) {
        bounds = bounds.intersected(toPixels(clipStack_.back()));
    }
    return bounds.isEmpty() ? PixelRect{} : bounds;
}

PixelRect FrameRecorder::toPixels(const Rect& design) const {
    const float height = static_cast<float>(frame_.maxY);
    const auto floor = [](float v) { return std::floor(v); };
    const auto ceil = [](float v) { return std::ceil(v); };
    // Design y grows upwards and pixel rows downwards, so the top edge gives the lowest row. At
    // height 100 and scale 1, y from 10 to 30 becomes rows 68 to 92, margin included. Lower edges
    // round down and upper ones up, so no touched pixel is lost.
    return {
        roundedWithin(design.getMinX() * scaleX_ - kBoundsMargin, 0, frame_.maxX, floor),
        roundedWithin(height - design.getMaxY() * scaleY_ - kBoundsMargin, 0, frame_.maxY, floor),
        roundedWithin(design.getMaxX() * scaleX_ + kBoundsMargin, 0, frame_.maxX, ceil),
        roundedWithin(height - design.getMinY() * scaleY_ + kBoundsMargin, 0, frame_.maxY, ceil)};
}

void FrameRecorder::addDraw(Command command) {
    if (!clipStack_.empty()) {
        command.clipped = true;
        command.clip = clipStack_.back();
    }
    current_.push_back(std::move(command));
}

void FrameRecorder::drawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                                const AffineTransform& transform, Color4B tint, bool flipX,
                                bool flipY) {
    Command command;
    command.kind = Kind::Picture;
    // The reference keeps the texture alive until the replay, even if the caller lets go of it
    // after this call.
    command.texture = RefPtr<Texture>(const_cast<Texture*>(&texture));
    command.picture = &texture;
    // Tells apart two states of one texture, which the address alone cannot.
    command.generation = texture.getGeneration();
    command.source = source;
    command.destination = destination;
    command.transform = transform;
    command.color = tint;
    command.flipX = flipX;
    command.flipY = flipY;
    // Once a target has been pushed, coordinates may belong to a texture rather than the frame.
    // Bounds are not needed then, as the frame is drawn whole and replay ignores them.
    command.bounds = targetsUsed_ ? PixelRect{} : pixelBounds(destination, transform);
    addDraw(std::move(command));
}

void FrameRecorder::drawRect(const Rect& destination, const AffineTransform& transform,
                             Color4B color) {
    Command command;
    command.kind = Kind::Fill;
    command.destination = destination;
    command.transform = transform;
    command.color = color;
    command.bounds = targetsUsed_ ? PixelRect{} : pixelBounds(destination, transform);
    addDraw(std::move(command));
}

void FrameRecorder::pushClip(const Rect& rect) {
    Command command;
    command.kind = Kind::Clip;
    command.destination = rect;
    // The rectangle is recorded as given, not intersected, since the renderer does that itself on
    // replay.
    current_.push_back(std::move(command));
    // The clip in force is the intersection; the renderer intersects the same way.
    Rect clip = rect;
    if (!clipStack_.empty()) {
        const Rect& outer = clipStack_.back();
        const float minX = std::max(outer.getMinX(), rect.getMinX());
        const float minY = std::max(outer.getMinY(), rect.getMinY());
        const float maxX = std::min(outer.getMaxX(), rect.getMaxX());
        const float maxY = std::min(outer.getMaxY(), rect.getMaxY());
        // Clips that do not meet give a size of zero instead of a negative one: an outer clip
        // ending at 100 and an inner one starting at 150 give width 0.
        clip = {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
    }
    clipStack_.push_back(clip);
}

void FrameRecorder::popClip() {
    Command command;
    command.kind = Kind::Unclip;
    current_.push_back(std::move(command));
    // An unmatched pop is still recorded, but must not reach pop_back, which is undefined on an
    // empty vector.
    if (!clipStack_.empty()) {
        clipStack_.pop_back();
    }
}

void FrameRecorder::pushTarget(Texture& target, bool clear, Color4B clearColor) {
    // Drawing into a texture during the frame changes a picture the frame may show: the frame
    // is drawn whole, and so is the next one.
    targetsUsed_ = true;
    Command command;
    command.kind = Kind::Target;
    command.texture = RefPtr<Texture>(&target);
    command.picture = &target;
    command.clear = clear;
    command.color = clearColor;
    current_.push_back(std::move(command));
}

// Does not reset targetsUsed_: the rest of the frame still counts as drawn with targets.
void FrameRecorder::popTarget() {
    Command command;
    command.kind = Kind::Untarget;
    current_.push_back(std::move(command));
}

bool FrameRecorder::same(const Command& a, const Command& b) {
    // The picture is compared by address and never followed, because the kept frame no longer
    // holds its texture. Floats are compared exactly, so the smallest movement counts as a change.
    return a.kind == b.kind && a.picture == b.picture && a.generation == b.generation &&
           a.source == b.source && a.destination == b.destination &&
           a.transform.a == b.transform.a && a.transform.b == b.transform.b &&
           a.transform.c == b.transform.c && a.transform.d == b.transform.d &&
           a.transform.tx == b.transform.tx && a.transform.ty == b.transform.ty &&
           a.color == b.color && a.flipX == b.flipX && a.flipY == b.flipY && a.clear == b.clear &&
           a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) && a.bounds == b.bounds;
}

std::vector<PixelRect> FrameRecorder::changedRectangles() const {
    // A new clear colour can show wherever no draw covers the frame, which no command's bounds
    // would reveal.
    if (!hasPrevious_ || targetsUsed_ || previousTargetsUsed_ ||
        !(clearColor_ == previousClearColor_)) {
        return {frame_};
    }
    std::vector<PixelRect> rects;
    const auto changed = [&](const Command& command) { addChanged(rects, command.bounds); };
    if (current_.size() == previous_.size()) {
        // Commands compared in place: a pixel that no differing pair touches sees the same
        // draws in the same order.
        for (std::size_t i = 0; i < current_.size(); ++i) {
            if (!same(current_[i], previous_[i])) {
                // Both places are needed: the new one to show the draw, the old one to uncover
                // what was behind it.
                changed(current_[i]);
                changed(previous_[i]);
            }
        }
    } else {
        // Draws came or went: what both frames begin and end with is the same, the middle not.
        std::size_t front = 0;
        const std::size_t shorter = std::min(current_.size(), previous_.size());
        while (front < shorter && same(current_[front], previous_[front])) {
            ++front;
        }
        std::size_t back = 0;
        // Stopping at what the front left over keeps a command from being counted at both ends.
        // From A B C to A X B C, front is 1 and back is 2, so only X is marked.
        while (back < shorter - front &&
               same(current_[current_.size() - 1 - back], previous_[previous_.size() - 1 - back])) {
            ++back;
        }
        for (std::size_t i = front; i < current_.size() - back; ++i) {
            changed(current_[i]);
        }
        for (std::size_t i = front; i < previous_.size() - back; ++i) {
            changed(previous_[i]);
        }
    }
    // Also makes the sum below honest: afterwards no two rectangles overlap, so no pixel is
    // counted twice.
    joinMeeting(rects);
    long long area = 0;
    for (PixelRect& rect : rects) {
        rect = rect.intersected(frame_);
        area += rect.area();
    }
    std::erase_if(rects, [](const PixelRect& rect) { return rect.isEmpty(); });
    // For 800 × 600 pixels the limit is 288000; above it, one pass over the whole frame replaces
    // several partial ones.
    if (static_cast<double>(area) > kWholeFrameShare * static_cast<double>(frame_.area())) {
        return {frame_};
    }
    return rects;
}

// Draws that miss the rectangle are skipped, but clip and target commands always run, since the
// pushes and pops must stay paired and later draws depend on them.
void FrameRecorder::replay(Renderer& renderer, const PixelRect& within) const {
    const bool whole = within == frame_;
    for (const Command& command : current_) {
        switch (command.kind) {
            case Kind::Picture:
                if (whole || targetsUsed_ || command.bounds.intersects(within)) {
                    renderer.drawTexture(*command.texture, command.source, command.destination,
                                         command.transform, command.color, command.flipX,
                                         command.flipY);
                }
                break;
            case Kind::Fill:
                if (whole || targetsUsed_ || command.bounds.intersects(within)) {
                    renderer.drawRect(command.destination, command.transform, command.color);
                }
                break;
            case Kind::Clip:
                renderer.pushClip(command.destination);
                break;
            case Kind::Unclip:
                renderer.popClip();
                break;
            case Kind::Target:
                renderer.pushTarget(*command.texture, command.clear, command.color);
                break;
            case Kind::Untarget:
                renderer.popTarget();
                break;
        }
    }
}

std::vector<PixelRect> FrameRecorder::drawChanges(SoftwareRenderer& renderer) {
    std::vector<PixelRect> rects = changedRectangles();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& rect = rects[i];
        // Each rectangle is a complete pass with its own begin and end. The last argument is false
        // for the first and true for those after it. With no rectangles the renderer is not called
        // at all.
        renderer.beginFrameWithin(clearColor_, rect, i > 0);
        replay(renderer, rect);
        renderer.endFrame();
    }
    // The frame kept for comparison holds no picture, so that a picture nothing else holds
    // goes now.
    for (Command& command : current_) {
        // The address and generation stay behind for same to compare.
        command.texture.reset();
    }
    std::swap(previous_, current_);
    // With the list empty, another call before a new frame is recorded would find the old draws
    // gone and have nothing to replay in their place, so callers should check hasFrame first.
    current_.clear();
    previousClearColor_ = clearColor_;
    previousTargetsUsed_ = targetsUsed_;
    hasPrevious_ = true;
    recorded_ = false;
    return rects;
}

}  // namespace engine
