#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target from its rotation to the given angle (degrees, clockwise), the plain way
// between the two numbers: from 350 to 10 it turns back through 340 degrees.
class RotateTo : public ActionInterval {
  public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    bool init(const InitKey& key, float duration, float degrees);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace engine
