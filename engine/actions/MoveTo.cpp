/*
 * Moves the target between the position read at start and a fixed end position.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return makeRef<MoveTo>(duration, position);
}

bool MoveTo::init(const InitKey&, float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

RefPtr<Action> MoveTo::clone() const {
    return create(getDuration(), end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Computed from the two endpoints alone, so position changes made by others during the run are
    // overwritten at the next update.
    target_->setPosition(lerp(start_, end_, t));
}

}  // namespace engine
