/*
 * Declares an interval action that keeps a factor and a starting scale for each axis.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's scale by a factor over the duration.
class ScaleBy : public ActionInterval {
  public:
    // Uses the one factor for both axes.
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    bool init(const InitKey& key, float duration, float factorX, float factorY);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
    // startWithTarget replaces both start values with the target's scale, so it has to run before
    // update.
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

}  // namespace engine
