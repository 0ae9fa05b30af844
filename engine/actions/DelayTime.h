/*
 * Declares an interval action that is set up from a duration alone and adds no state to its base.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits for its duration.
class DelayTime : public ActionInterval {
  public:
    static RefPtr<DelayTime> create(float duration);
    bool init(const InitKey&, float duration) { return initWithDuration(duration); }

    RefPtr<Action> clone() const override;
    void update(float t) override;
};

}  // namespace engine
