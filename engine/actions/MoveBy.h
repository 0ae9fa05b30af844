#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target by an offset. Moves made by other actions at the same time add up.
class MoveBy : public ActionInterval {
  public:
    static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    bool init(const InitKey& key, float duration, const Vec2& delta);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine
