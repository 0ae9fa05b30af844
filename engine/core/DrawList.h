#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;
class Renderer;

// The draw commands of one visit, collected in tree order and then drawn sorted by global
// z-order (stable, so equal values keep the tree order). Each command remembers the clip in
// force where it was collected, so a clipped subtree stays clipped whatever its global z-order.
// Reused from frame to frame, it allocates only while it grows.
class DrawList {
  public:
    void clear();
    void add(Node& node, const AffineTransform& nodeToTarget, Color4B displayedColor);
    // `rect` in target space; intersected with the clip already in force.
    void pushClip(const Rect& rect);
    void popClip();
    // Draws every command through the renderer, setting its clips around them.
    void flush(Renderer& renderer);
    std::size_t size() const { return commands_.size(); }

  private:
    struct Command {
        Node* node = nullptr;
        AffineTransform nodeToTarget;
        Color4B color;
        float globalZ = 0.0f;
        int clip = -1;
    };

    std::vector<Command> commands_;
    std::vector<Rect> clips_;
    std::vector<int> clipStack_;
    bool needsSort_ = false;
};

}  // namespace engine
