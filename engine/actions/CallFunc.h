/*
 * Declares an instant action that carries a callable; clones get a copy, so whatever it captures
 * by reference or pointer stays shared.
 */
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function when reached.
class CallFunc : public ActionInstant {
  public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    bool init(const InitKey& key, std::function<void()> function);

    RefPtr<Action> clone() const override;
    void update(float t) override;

  private:
    std::function<void()> function_;
};

}  // namespace engine
