#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::max(0.0f, duration));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    done_ = false;
}

float ActionInterval::step(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += std::max(0.0f, dt);
    const float duration = getDuration();
    if (elapsed_ + kTimeEpsilon >= duration) {
        done_ = true;
        update(1.0f);
        return std::max(0.0f, elapsed_ - duration);
    }
    update(elapsed_ / duration);
    return 0.0f;
}

}  // namespace engine
