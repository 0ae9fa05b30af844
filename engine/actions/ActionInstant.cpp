#include "engine/actions/ActionInstant.h"

#include <algorithm>

#include "engine/actions/TimeLeftInStep.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

float ActionInstant::step(float dt) {
    if (!done_) {
        done_ = true;
        // It fires at the start of what is left of the step: all of dt.
        const TimeLeftInStep left(std::max(0.0f, dt));
        update(1.0f);
    }
    return dt;
}

}  // namespace engine
