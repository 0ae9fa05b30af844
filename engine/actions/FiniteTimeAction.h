#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with an end: a duration in seconds (0 for instant ones) and a progress value.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }

    // Applies the state at progress t (0 = start, 1 = end) to the target.
    virtual void update(float t) = 0;

  protected:
    FiniteTimeAction() = default;
    void setDuration(float duration) { duration_ = duration; }

  private:
    float duration_ = 0.0f;
};

}  // namespace engine
