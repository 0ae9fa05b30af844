/*
 * Passes the progress of an interval action to a stored callable.
 */
#include "engine/actions/ProgressAction.h"

namespace engine {

RefPtr<ProgressAction> ProgressAction::create(float duration,
                                              std::function<void(float t)> function) {
    return makeRef<ProgressAction>(duration, std::move(function));
}

bool ProgressAction::init(const InitKey&, float duration, std::function<void(float t)> function) {
    function_ = std::move(function);
    return initWithDuration(duration);
}

RefPtr<Action> ProgressAction::clone() const {
    // The callable is copied, so captured pointers and references lead both actions to the same
    // objects.
    return create(getDuration(), function_);
}

void ProgressAction::update(float t) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (function_) {
        function_(t);
    }
}

}  // namespace engine
