#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that runs for its duration and shows its progress through update(t), t from 0 to 1.
// The last step applies t = 1 exactly, whatever dt, and hands back the time left over.
// Derived actions set their duration with initWithDuration and override update (and usually
// startWithTarget, to read the target's starting state). An infinite duration makes an action
// that never ends.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done_; }

    // Seconds run since the start. A double holds the sum of float frame steps exactly for weeks
    // of play; a float sum drifts by a fraction of a percent within minutes.
    double getElapsed() const { return elapsed_; }

  protected:
    ActionInterval() = default;
    void setDone() { done_ = true; }
    // Applies the state `elapsed` seconds in, before the end. By default that is update() with
    // the progress the time stands for; an action whose state must follow the time exactly over
    // a long run (a frame animation) reads the time instead, which a float progress cannot carry.
    virtual void updateToElapsed(double elapsed);

  private:
    // The flag first: it fills the room after the base's members, so the double clock costs no
    // size.
    bool done_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
