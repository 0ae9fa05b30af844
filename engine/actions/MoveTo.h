#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target in a straight line from where it is to a position.
class MoveTo : public ActionInterval {
  public:
    static RefPtr<MoveTo> create(float duration, const Vec2& position);
    bool init(const InitKey& key, float duration, const Vec2& position);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace engine
