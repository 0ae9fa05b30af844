/*
 * Holds a callable and invokes it from update, ignoring the progress value; with an empty callable
 * the action does nothing.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return makeRef<CallFunc>(std::move(function));
}

bool CallFunc::init(const InitKey&, std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

RefPtr<Action> CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float) {
    if (function_) {
        function_();
    }
}

}  // namespace engine
