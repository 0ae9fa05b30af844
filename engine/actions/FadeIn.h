#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to full opacity.
class FadeIn : public FadeTo {
  public:
    static RefPtr<FadeIn> create(float duration);
    bool init(const InitKey& key, float duration) { return FadeTo::init(key, duration, 255); }

    RefPtr<Action> clone() const override;
};

}  // namespace engine
