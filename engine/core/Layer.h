#pragma once

#include "engine/core/Node.h"

namespace engine {

// A full-screen node: design-size content, anchored in the middle, positioned by its bottom-left
// corner (the anchor is ignored for the position). Screens and colour layers derive from it.
class Layer : public Node {
  public:
    static RefPtr<Layer> create();
    bool init() override;
};

}  // namespace engine
