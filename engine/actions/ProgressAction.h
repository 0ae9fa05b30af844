#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"

namespace engine {

// An interval action whose effect is a function of its progress t (0 to 1), called at every
// step; the last call gets exactly 1.
class ProgressAction : public ActionInterval {
  public:
    static RefPtr<ProgressAction> create(float duration, std::function<void(float t)> function);
    bool init(const InitKey& key, float duration, std::function<void(float t)> function);

    RefPtr<Action> clone() const override;
    void update(float t) override;

  private:
    std::function<void(float)> function_;
};

}  // namespace engine
