/*
 * Runs a list of child actions at the same time and ends when the last of them does. Whether
 * driven by time through step or by progress through update, the work happens in advance, which
 * hands the same time to each child that still has a target. A child is stopped as soon as it is
 * done, and one without a target is passed over from then on. consumed_ holds the time played so
 * far, so that update can turn a progress into the time still missing.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<Spawn> Spawn::create(ActionList actions) {
    return makeRef<Spawn>(std::move(actions));
}

bool Spawn::init(const InitKey&, ActionList actions) {
    actions_ = withoutNullActions(std::move(actions));
    // Children of 1, 3 and 2 seconds give 3; an empty list gives 0.
    float duration = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        duration = std::max(duration, action->getDuration());
    }
    return initWithDuration(duration);
}

RefPtr<Action> Spawn::clone() const {
    ActionList copies;
    copies.reserve(actions_.size());
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        copies.push_back(cloneAction(*action));
    }
    return create(std::move(copies));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    consumed_ = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        if (action->getTarget()) {
            action->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::stopForDestroyedTarget() {
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        if (action->getTarget()) {
            action->stopForDestroyedTarget();
        }
    }
    ActionInterval::stopForDestroyedTarget();
}

float Spawn::step(float dt) {
    return advance(std::max(0.0f, dt));
}

void Spawn::update(float t) {
    if (!std::isfinite(getDuration())) {
        return;
    }
    const float wanted = t >= 1.0f ? getDuration() : t * getDuration();
    // With a duration of 4 and 1 second consumed, t = 0.5 wants 2 and advances by 1. A progress
    // that goes back is ignored. At t = 1 advance runs even with no time missing, so the children
    // get their last step.
    if (wanted > consumed_ || t >= 1.0f) {
        advance(std::max(0.0f, wanted - consumed_));
    }
}

float Spawn::advance(float dt) {
    if (isDone()) {
        return dt;
    }
    bool allDone = true;
    // The time left after the last of them ended: the smallest leftover among those that end now.
    float leftover = dt;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        if (!action->getTarget()) {
            continue;
        }
        const float left = action->step(dt);
        // A child's step can end this action too; with the target gone, no further child may be
        // stepped.
        if (!target_) {
            return 0.0f;
        }
        if (action->isDone()) {
            action->stop();
            leftover = std::min(leftover, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        consumed_ += dt;
        return 0.0f;
    }
    // With dt 0.5 and children that leave 0.3 and 0.1, leftover is 0.1 and 0.4 is consumed.
    consumed_ += dt - leftover;
    setDone();
    return leftover;
}

}  // namespace engine
