/*
 * Plays a list of actions in order, one started at a time. Steps and progress updates both go
 * through advance, which hands the remaining time to the current action, stops it once done and
 * starts the next with what is left over. current_ marks the running action and consumed_ the time
 * spent so far, which update subtracts from the time its progress stands for.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<Sequence> Sequence::create(ActionList actions) {
    return makeRef<Sequence>(std::move(actions));
}

bool Sequence::init(const InitKey&, ActionList actions) {
    actions_ = withoutNullActions(std::move(actions));
    float duration = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        duration += action->getDuration();
    }
    return initWithDuration(duration);
}

RefPtr<Action> Sequence::clone() const {
    ActionList copies;
    copies.reserve(actions_.size());
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        copies.push_back(cloneAction(*action));
    }
    return create(std::move(copies));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    consumed_ = 0.0f;
    // An empty sequence starts nothing, and advance gives its whole dt back.
    if (!actions_.empty()) {
        actions_.front()->startWithTarget(target);
    }
}

void Sequence::stop() {
    // Only the current action can be running: advance has stopped the earlier ones and not started
    // the later ones. After the last one, current_ equals the list size.
    if (current_ < actions_.size() && actions_[current_]->getTarget()) {
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::stopForDestroyedTarget() {
    if (current_ < actions_.size() && actions_[current_]->getTarget()) {
        actions_[current_]->stopForDestroyedTarget();
    }
    ActionInterval::stopForDestroyedTarget();
}

float Sequence::step(float dt) {
    return advance(std::max(0.0f, dt));
}

void Sequence::update(float t) {
    if (!std::isfinite(getDuration())) {
        return;
    }
    const float wanted = t >= 1.0f ? getDuration() : t * getDuration();
    // Going back is ignored. At t >= 1 even a zero advance is made, so trailing instant actions
    // still run.
    if (wanted > consumed_ || t >= 1.0f) {
        advance(std::max(0.0f, wanted - consumed_));
    }
}

float Sequence::advance(float dt) {
    if (isDone()) {
        return dt;
    }
    float remaining = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction& action = *actions_[current_];
        const float left = action.step(remaining);
        if (!target_) {
            // Stopped from inside the step (a callback stopped this sequence).
            return 0.0f;
        }
        if (!action.isDone()) {
            consumed_ += remaining;
            return 0.0f;
        }
        // A step of 1.0 over actions of 0.3 and 0.5 s adds 0.3, then 0.5, and returns 0.2.
        consumed_ += remaining - left;
        action.stop();
        remaining = left;
        ++current_;
        if (current_ < actions_.size()) {
            actions_[current_]->startWithTarget(target_);
        }
    }
    setDone();
    return remaining;
}

}  // namespace engine
