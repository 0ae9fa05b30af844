/*
 * Creates and copies the fade that ends at opacity 255.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

RefPtr<FadeIn> FadeIn::create(float duration) {
    return makeRef<FadeIn>(duration);
}

RefPtr<Action> FadeIn::clone() const {
    return create(getDuration());
}

}  // namespace engine
