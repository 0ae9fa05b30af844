/*
 * Makes the target visible on update; having no settings, it clones by creating another.
 */
#include "engine/actions/Show.h"

#include "engine/core/Node.h"

namespace engine {

RefPtr<Show> Show::create() {
    return makeRef<Show>();
}

RefPtr<Action> Show::clone() const {
    return create();
}

void Show::update(float) {
    target_->setVisible(true);
}

}  // namespace engine
