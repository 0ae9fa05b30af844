#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise) over the duration.
class RotateBy : public ActionInterval {
  public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    bool init(const InitKey& key, float duration, float degrees);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace engine
