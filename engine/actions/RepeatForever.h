#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs an action again and again, each round starting where the last ended. A round that
// takes no time runs at most once per step, so an instant body cannot hang the frame.
class RepeatForever : public Action {
  public:
    static RefPtr<RepeatForever> create(FiniteTimeAction* action);
    bool init(const InitKey& key, FiniteTimeAction* action);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void stopForDestroyedTarget() override;
    float step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
