/*
 * Moves the target along a straight offset with parabolic hops added on the y axis, remembering
 * the position it last wrote so that outside moves are kept.
 */
#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Lerp.h"
#include "engine/core/Node.h"

namespace engine {

RefPtr<JumpBy> JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(const InitKey&, float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // Zero and negative counts become one hop.
    jumps_ = std::max(1, jumps);
    return initWithDuration(duration);
}

RefPtr<Action> JumpBy::clone() const {
    return create(getDuration(), delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void JumpBy::update(float t) {
    start_ += target_->getPosition() - previous_;
    // Each hop is the parabola 4h·f·(1 − f) over its share f of the time.
    const float hop = t >= 1.0f ? 0.0f : std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With height 50 and 2 jumps, t = 0.25 gives hop 0.5 and a lift of 4 · 50 · 0.5 · 0.5 = 50,
    // the peak of the first hop.
    const Vec2 offset = lerp(Vec2(), delta_, t) + Vec2(0.0f, 4.0f * height_ * hop * (1.0f - hop));
    const Vec2 position = start_ + offset;
    target_->setPosition(position);
    previous_ = position;
}

}  // namespace engine
