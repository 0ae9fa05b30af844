#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to transparent.
class FadeOut : public FadeTo {
  public:
    static RefPtr<FadeOut> create(float duration);
    bool init(const InitKey& key, float duration) { return FadeTo::init(key, duration, 0); }

    RefPtr<Action> clone() const override;
};

}  // namespace engine
