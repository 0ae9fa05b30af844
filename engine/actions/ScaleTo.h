#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target from its scale to the given one.
class ScaleTo : public ActionInterval {
  public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    bool init(const InitKey& key, float duration, float scaleX, float scaleY);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float endX_ = 1.0f;
    float endY_ = 1.0f;
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

}  // namespace engine
