/*
 * Runs one inner action round after round, carrying the time a finished round leaves over into the
 * next. Both step and update end up in advance, which drives the inner action through its own
 * step. consumed_ records the time spent, so that update can turn absolute progress into a time
 * difference.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TimeEpsilon.h"

namespace engine {

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeRef<Repeat>(action, times);
}

bool Repeat::init(const InitKey&, FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return false;
    }
    inner_ = RefPtr<FiniteTimeAction>(action);
    times_ = times;
    if (endless()) {
        return initWithDuration(std::numeric_limits<float>::infinity());
    }
    // No rounds take no time, even of an endless body (infinity times 0 is not a number).
    return initWithDuration(times == 0 ? 0.0f : action->getDuration() * static_cast<float>(times));
}

RefPtr<Action> Repeat::clone() const {
    // The body is cloned too; sharing it would let both repeats start and stop the same object.
    return create(cloneAction(*inner_), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    consumed_ = 0.0f;
    if (times_ > 0) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (inner_->getTarget()) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::stopForDestroyedTarget() {
    if (inner_->getTarget()) {
        inner_->stopForDestroyedTarget();
    }
    ActionInterval::stopForDestroyedTarget();
}

float Repeat::step(float dt) {
    return advance(std::max(0.0f, dt));
}

void Repeat::update(float t) {
    if (!std::isfinite(getDuration())) {
        return;
    }
    const float wanted = t >= 1.0f ? getDuration() : t * getDuration();
    // Progress that goes back is ignored. At t >= 1 even a zero advance is made, so rounds of no
    // length still run and the action ends.
    if (wanted > consumed_ || t >= 1.0f) {
        advance(std::max(0.0f, wanted - consumed_));
    }
}

float Repeat::advance(float dt) {
    if (isDone()) {
        return dt;
    }
    float remaining = dt;
    while (endless() || completed_ < times_) {
        const float left = inner_->step(remaining);
        // The inner step can stop this action, for example from a callback; it must not restart
        // the body then.
        if (!target_) {
            return 0.0f;
        }
        if (!inner_->isDone()) {
            consumed_ += remaining;
            return 0.0f;
        }
        // With a 0.4 s body and a step of 1.0, two rounds leave 0.6 and then 0.2, which goes to
        // the third.
        consumed_ += remaining - left;
        inner_->stop();
        remaining = left;
        if (!endless()) {
            ++completed_;
        }
        if (endless() || completed_ < times_) {
            inner_->startWithTarget(target_);
        }
        if (endless() && inner_->getDuration() <= kTimeEpsilon) {
            return 0.0f;
        }
    }
    setDone();
    return remaining;
}

}  // namespace engine
