#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    static RefPtr<Show> create();
    bool init(const InitKey&) { return true; }

    RefPtr<Action> clone() const override;
    void update(float t) override;
};

}  // namespace engine
