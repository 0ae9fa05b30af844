#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target by an offset in `jumps` parabolic hops of the given height; with a zero
// offset it hops in place. Moves made by other actions at the same time add up.
class JumpBy : public ActionInterval {
  public:
    static RefPtr<JumpBy> create(float duration, const Vec2& delta, float height, int jumps);
    bool init(const InitKey& key, float duration, const Vec2& delta, float height, int jumps);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine
