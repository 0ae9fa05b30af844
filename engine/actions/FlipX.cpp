/*
 * Sets the target's horizontal flip to a stored flag rather than toggling it, so running it twice
 * changes nothing more.
 */
#include "engine/actions/FlipX.h"

#include "engine/core/Node.h"

namespace engine {

RefPtr<FlipX> FlipX::create(bool flipped) {
    return makeRef<FlipX>(flipped);
}

bool FlipX::init(const InitKey&, bool flipped) {
    flipped_ = flipped;
    return true;
}

RefPtr<Action> FlipX::clone() const {
    return create(flipped_);
}

void FlipX::update(float) {
    target_->setFlippedX(flipped_);
}

}  // namespace engine
