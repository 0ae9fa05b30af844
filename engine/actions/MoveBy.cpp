/*
 * Moves the target by an offset while letting position changes from elsewhere add to it.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
    return makeRef<MoveBy>(duration, delta);
}

bool MoveBy::init(const InitKey&, float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

RefPtr<Action> MoveBy::clone() const {
    return create(getDuration(), delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Equal to start_ at first, so no outside move is seen until something else really moves the
    // target.
    previous_ = start_;
}

void MoveBy::update(float t) {
    // Whatever else moved the target since the last update shifts the path along.
    start_ += target_->getPosition() - previous_;
    const Vec2 position = start_ + lerp(Vec2(), delta_, t);
    target_->setPosition(position);
    // Must match what was just written, or the next update would take this action's own move for
    // an outside one.
    previous_ = position;
}

}  // namespace engine
