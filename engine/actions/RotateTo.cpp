/*
 * Interpolates the target's rotation from its value at start to a fixed end angle.
 */
#include "engine/actions/RotateTo.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return makeRef<RotateTo>(duration, degrees);
}

bool RotateTo::init(const InitKey&, float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RefPtr<Action> RotateTo::clone() const {
    return create(getDuration(), end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here rather than in init, so the turn begins from whatever angle earlier actions in a
    // sequence left.
    start_ = target->getRotation();
}

void RotateTo::update(float t) {
    target_->setRotation(lerp(start_, end_, t));
}

}  // namespace engine
