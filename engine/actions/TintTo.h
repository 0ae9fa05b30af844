#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Color.h"

namespace engine {

// Changes the target's colour from its own to the given one.
class TintTo : public ActionInterval {
  public:
    static RefPtr<TintTo> create(float duration, const Color3B& color);
    static RefPtr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    bool init(const InitKey& key, float duration, const Color3B& color);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B end_;
    Color3B start_;
};

}  // namespace engine
