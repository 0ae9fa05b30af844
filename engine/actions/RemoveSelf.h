#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent when reached, as the last step of a sequence that fades or
// moves a node away. With `cleanup` (the default) the node's actions, scheduled callbacks and
// touch listeners stop as well, this action's sequence included. The node stays alive until the
// action manager's step of it returns.
class RemoveSelf : public ActionInstant {
  public:
    static RefPtr<RemoveSelf> create(bool cleanup = true);
    bool init(const InitKey& key, bool cleanup);

    RefPtr<Action> clone() const override;
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace engine
