/*
 * Creates and copies the fade that ends at opacity 0.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

RefPtr<FadeOut> FadeOut::create(float duration) {
    return makeRef<FadeOut>(duration);
}

RefPtr<Action> FadeOut::clone() const {
    return create(getDuration());
}

}  // namespace engine
