/*
 * Keeps the clock of timed actions: step() adds up the time, turns it into progress for update()
 * and, at the end, applies 1 and returns the unused time.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/actions/TimeLeftInStep.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::max(0.0f, duration));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

float ActionInterval::step(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += std::max(0.0f, dt);
    const double duration = getDuration();
    // The tolerance can end the action slightly early, hence the clamp of the leftover at zero. A
    // step of 0.5 s into a 0.3 s action returns 0.2.
    if (elapsed_ + kTimeEpsilon >= duration) {
        done_ = true;
        const float leftover = static_cast<float>(std::max(0.0, elapsed_ - duration));
        // Whatever the end runs starts at the end, with the rest of the step.
        const TimeLeftInStep left(leftover);
        update(1.0f);
        return leftover;
    }
    updateToElapsed(elapsed_);
    return 0.0f;
}

void ActionInterval::updateToElapsed(double elapsed) {
    // The duration is above zero here, since step() ends a zero-length action at once.
    update(static_cast<float>(elapsed / getDuration()));
}

}  // namespace engine
