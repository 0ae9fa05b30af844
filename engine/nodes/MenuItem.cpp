/*
 * Holds a callback and two flags that a menu drives from touches. activate checks only the enabled
 * flag and the callback, not whether the item is selected.
 */
#include "engine/nodes/MenuItem.h"

namespace engine {

RefPtr<MenuItem> MenuItem::create(Callback callback) {
    return makeRef<MenuItem>(std::move(callback));
}

bool MenuItem::init(const InitKey& key) {
    return init(key, Callback());
}

bool MenuItem::init(const InitKey&, Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // The callback may remove this item from its parent and release the last other reference.
    const RefPtr<MenuItem> keepAlive(this);
    // A copy: the callback may replace itself.
    const Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace engine
