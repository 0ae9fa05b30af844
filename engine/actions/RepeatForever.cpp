/*
 * Restarts an inner action whenever it finishes, feeding it the time left over from the step. The
 * loop in step ends when a round is still running, when this action has lost its target, or after
 * a round of practically no length.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(FiniteTimeAction* action) {
    return makeRef<RepeatForever>(action);
}

bool RepeatForever::init(const InitKey&, FiniteTimeAction* action) {
    if (!action) {
        return false;
    }
    inner_ = RefPtr<FiniteTimeAction>(action);
    return true;
}

RefPtr<Action> RepeatForever::clone() const {
    return create(cloneAction(*inner_));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) {
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::stopForDestroyedTarget() {
    if (inner_->getTarget()) {
        inner_->stopForDestroyedTarget();
    }
    Action::stopForDestroyedTarget();
}

float RepeatForever::step(float dt) {
    float remaining = std::max(0.0f, dt);
    while (true) {
        const float left = inner_->step(remaining);
        if (!target_ || !inner_->isDone()) {
            return 0.0f;
        }
        inner_->stop();
        inner_->startWithTarget(target_);
        // Such a round uses up next to no time, so looping on might never end; the leftover is
        // dropped and the restarted action waits for the next step.
        if (inner_->getDuration() <= kTimeEpsilon) {
            return 0.0f;
        }
        remaining = left;
    }
}

}  // namespace engine
