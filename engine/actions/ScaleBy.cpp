/*
 * Scales the target on both axes toward its starting scale times a factor per axis.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(const InitKey&, float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

RefPtr<Action> ScaleBy::clone() const {
    return create(getDuration(), factorX_, factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so rounds compound: a factor of 2 run three times takes a scale of 1 to
    // 8.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // From scale 2 with factor 3 the end is 6, and t = 0.5 gives 4.
    target_->setScale(lerp(startX_, startX_ * factorX_, t), lerp(startY_, startY_ * factorY_, t));
}

}  // namespace engine
