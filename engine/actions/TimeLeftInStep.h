#pragma once

namespace engine {

// While an action fires at a point inside a frame's step (an instant action, or an interval
// action reaching its end), the time of that step still to come after that point. The action
// manager hands it to the actions that the firing runs, so that a chain of actions, each run from
// the callback of the one before, keeps exact time instead of losing the rest of every frame.
// Outside every such point it is 0: nothing of the step is left to give.
class TimeLeftInStep {
  public:
    // Marks `seconds` as left until the scope ends; scopes nest.
    explicit TimeLeftInStep(float seconds) : outer_(current_) { current_ = seconds; }
    ~TimeLeftInStep() { current_ = outer_; }
    TimeLeftInStep(const TimeLeftInStep&) = delete;
    TimeLeftInStep& operator=(const TimeLeftInStep&) = delete;

    static float current() { return current_; }

  private:
    static inline float current_ = 0.0f;
    float outer_;
};

}  // namespace engine
