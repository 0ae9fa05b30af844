/*
 * Declares an instant action with no parameters or state, so its init always succeeds.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hides the target.
class Hide : public ActionInstant {
  public:
    static RefPtr<Hide> create();
    bool init(const InitKey&) { return true; }

    RefPtr<Action> clone() const override;
    void update(float t) override;
};

}  // namespace engine
