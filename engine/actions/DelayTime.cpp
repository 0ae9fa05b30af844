/*
 * Makes and copies a wait; the base class does all the timing.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float duration) {
    return makeRef<DelayTime>(duration);
}

RefPtr<Action> DelayTime::clone() const {
    return create(getDuration());
}

void DelayTime::update(float) {}

}  // namespace engine
