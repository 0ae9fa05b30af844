#pragma once

#include <limits>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times; each round starts where the last one ended, within the
// same step when the step reaches that far.
//
// With FOREVER it repeats without end: it never finishes and its duration is infinite, which
// lets it close a Sequence ("wait, show, then repeat without end"); a step after it in a
// sequence never starts. As with RepeatForever, a round that takes no time runs at most once
// per step, so an instant body cannot hang the frame.
class Repeat : public ActionInterval {
  public:
    static constexpr unsigned FOREVER = std::numeric_limits<unsigned>::max();

    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times);
    bool init(const InitKey& key, FiniteTimeAction* action, unsigned times);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void stopForDestroyedTarget() override;
    float step(float dt) override;
    // Driven by progress (inside another action): moves forward to the time t stands for. One
    // that never ends has no progress to move to and ignores it.
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    bool endless() const { return times_ == FOREVER; }
    float advance(float dt);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    float consumed_ = 0.0f;
};

}  // namespace engine
