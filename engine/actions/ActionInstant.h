#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action of no duration: its first step applies it (update(1)) and hands all of dt back.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() = default;

  private:
    bool done_ = false;
};

}  // namespace engine
