/*
 * Detaches the target from its parent on update, handing on the cleanup flag given at creation;
 * the progress value plays no part.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace engine {

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return makeRef<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(const InitKey&, bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RefPtr<Action> RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::update(float) {
    target_->removeFromParent(cleanup_);
}

}  // namespace engine
