#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its own to the given one.
class FadeTo : public ActionInterval {
  public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    bool init(const InitKey& key, float duration, std::uint8_t opacity);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

}  // namespace engine
