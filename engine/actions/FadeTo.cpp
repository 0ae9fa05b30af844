/*
 * Interpolates the target's opacity from the value read at start to a fixed end value.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return makeRef<FadeTo>(duration, opacity);
}

bool FadeTo::init(const InitKey&, float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

RefPtr<Action> FadeTo::clone() const {
    return create(getDuration(), end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a repeated fade begins its second round from the opacity the first
    // one left.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(lerpByte(start_, end_, t));
}

}  // namespace engine
