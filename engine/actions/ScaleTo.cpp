/*
 * Scales the target from its scale at start to a fixed end scale, each axis on its own.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(const InitKey&, float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

RefPtr<Action> ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept for the whole run, since update overwrites the target's scale.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // Both axes share t and arrive together: from 1 to 3 on x and 1 to 2 on y, t = 0.5 gives 2 and
    // 1.5.
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

}  // namespace engine
