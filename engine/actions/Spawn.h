#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions side by side; done when the longest is (never, when one of them never ends).
// Null actions are left out.
class Spawn : public ActionInterval {
  public:
    template <typename... Actions>
    requires(sizeof...(Actions) > 0 &&
             (std::is_constructible_v<RefPtr<FiniteTimeAction>, Actions> &&
              ...)) static RefPtr<Spawn> create(Actions&&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{
            RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...});
    }
    static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    bool init(std::vector<RefPtr<FiniteTimeAction>> actions);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    // Driven by progress (inside another action): moves forward to the time t stands for. One
    // that never ends (it holds an endless action) has no progress to move to and ignores it.
    void update(float t) override;

  private:
    float advance(float dt);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    float consumed_ = 0.0f;
};

}  // namespace engine
