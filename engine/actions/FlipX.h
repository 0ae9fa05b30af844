#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Sets whether the target is mirrored horizontally.
class FlipX : public ActionInstant {
  public:
    static RefPtr<FlipX> create(bool flipped);
    bool init(const InitKey& key, bool flipped);

    RefPtr<Action> clone() const override;
    void update(float t) override;

  private:
    bool flipped_ = false;
};

}  // namespace engine
