/*
 * Turns the target by a fixed angle relative to its rotation at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return makeRef<RotateBy>(duration, degrees);
}

bool RotateBy::init(const InitKey&, float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

RefPtr<Action> RotateBy::clone() const {
    return create(getDuration(), delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Computed from start_, so turns made by others during the run are overwritten. From 30 by 90
    // degrees, t = 0.5 gives 75.
    target_->setRotation(lerp(start_, start_ + delta_, t));
}

}  // namespace engine
