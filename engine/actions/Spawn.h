#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"

namespace engine {

// Runs actions side by side; done when the longest is (never, when one of them never ends).
// Null actions are left out.
class Spawn : public ActionInterval {
  public:
    template <typename... Actions>
    requires FiniteTimeActions<Actions...>
    static RefPtr<Spawn> create(Actions&&... actions) {
        return create(makeActionList(std::forward<Actions>(actions)...));
    }
    static RefPtr<Spawn> create(ActionList actions);
    bool init(const InitKey& key, ActionList actions);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void stopForDestroyedTarget() override;
    float step(float dt) override;
    // Driven by progress (inside another action): moves forward to the time t stands for. One
    // that never ends (it holds an endless action) has no progress to move to and ignores it.
    void update(float t) override;

  private:
    float advance(float dt);

    ActionList actions_;
    float consumed_ = 0.0f;
};

}  // namespace engine
