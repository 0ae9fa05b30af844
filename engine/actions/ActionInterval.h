#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that runs for its duration and shows its progress through update(t), t from 0 to 1.
// The last step applies t = 1 exactly, whatever dt, and hands back the time left over.
// Derived actions set their duration with initWithDuration and override update (and usually
// startWithTarget, to read the target's starting state).
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }

    // Seconds run since the start.
    float getElapsed() const { return elapsed_; }

  protected:
    ActionInterval() = default;
    void setDone() { done_ = true; }

  private:
    float elapsed_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
