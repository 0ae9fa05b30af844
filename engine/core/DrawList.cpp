/*
 * Collects one command per add, with the node's transform, color, global z-order and clip index,
 * and replays them in flush. Commands hold bare node pointers, so the nodes must stay alive until
 * flush has run. flush ends by emptying the list, which leaves it ready for the next visit.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

#include "engine/backend/Renderer.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Rectangles that don't meet give a zero size, not a negative one: x spans 0 to 100 and 150 to 200
// yield 100 - 150 = -50, clamped to 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}  // namespace

void DrawList::clear() {
    commands_.clear();
    clips_.clear();
    clipStack_.clear();
    needsSort_ = false;
}

void DrawList::add(Node& node, const AffineTransform& nodeToTarget, Color4B displayedColor) {
    const float globalZ = node.getGlobalZOrder();
    if (globalZ != 0.0f) {
        needsSort_ = true;
    }
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    commands_.push_back({&node, nodeToTarget, displayedColor, globalZ, clip});
}

void DrawList::pushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clipStack_.empty()) {
        clip = intersection(clips_[static_cast<std::size_t>(clipStack_.back())], rect);
    }
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::popClip() {
    // The rect itself stays in clips_, since commands already added refer to it by index.
    if (!clipStack_.empty()) {
        clipStack_.pop_back();
    }
}

void DrawList::flush(Renderer& renderer) {
    if (needsSort_) {
        std::stable_sort(commands_.begin(), commands_.end(),
                         [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    }
    // The renderer holds one of these clips at a time, as each stored rect already includes its
    // outer ones.
    int activeClip = -1;
    for (const Command& command : commands_) {
        if (command.clip != activeClip) {
            if (activeClip != -1) {
                renderer.popClip();
            }
            if (command.clip != -1) {
                renderer.pushClip(clips_[static_cast<std::size_t>(command.clip)]);
            }
            activeClip = command.clip;
        }
        command.node->draw(renderer, command.nodeToTarget, command.color);
    }
    if (activeClip != -1) {
        renderer.popClip();
    }
    clear();
}

}  // namespace engine
