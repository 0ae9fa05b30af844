/*
 * Makes the target invisible in a single step, with no state to copy.
 */
#include "engine/actions/Hide.h"

#include "engine/core/Node.h"

namespace engine {

RefPtr<Hide> Hide::create() {
    return makeRef<Hide>();
}

RefPtr<Action> Hide::clone() const {
    return create();
}

void Hide::update(float) {
    target_->setVisible(false);
}

}  // namespace engine
