#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The steps of a composite action (a sequence or a spawn).
using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

// What a composite's variadic create accepts: at least one step, each convertible to a step.
template <typename... Actions>
concept FiniteTimeActions = sizeof...(Actions) > 0 &&
                            (std::is_constructible_v<RefPtr<FiniteTimeAction>, Actions> && ...);

template <typename... Actions>
ActionList makeActionList(Actions&&... actions) {
    return ActionList{RefPtr<FiniteTimeAction>(std::forward<Actions>(actions))...};
}

// Null steps (a step that could not be made) are left out, so a composite never trips on them.
inline ActionList withoutNullActions(ActionList actions) {
    std::erase_if(actions, [](const RefPtr<FiniteTimeAction>& action) { return !action; });
    return actions;
}

}  // namespace engine
