#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times; each round starts where the last one ended, within the
// same step when the step reaches that far.
class Repeat : public ActionInterval {
  public:
    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    // Driven by progress (inside another action): moves forward to the time t stands for.
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    float advance(float dt);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    float consumed_ = 0.0f;
};

}  // namespace engine
