#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of a tree the director can run: design-size content, anchored in the middle,
// positioned by its bottom-left corner.
class Scene : public Node {
  public:
    static RefPtr<Scene> create();
    bool init(const InitKey& key) override;
};

}  // namespace engine
