#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"

namespace engine {

// Runs actions one after the other. Each starts when the one before it ends, within the same
// step if the step reaches that far, so instant actions fire at their exact point and a step
// longer than several actions runs them all, in order. Null actions are left out.
// The last action may be one that never ends (Repeat with Repeat::FOREVER, an endless Animate):
// the sequence then never ends either, and its duration is infinite.
class Sequence : public ActionInterval {
  public:
    template <typename... Actions>
    requires FiniteTimeActions<Actions...>
    static RefPtr<Sequence> create(Actions&&... actions) {
        return create(makeActionList(std::forward<Actions>(actions)...));
    }
    static RefPtr<Sequence> create(ActionList actions);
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
    std::size_t current_ = 0;
    float consumed_ = 0.0f;
};

}  // namespace engine
