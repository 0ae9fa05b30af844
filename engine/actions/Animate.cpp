#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/nodes/Sprite.h"

namespace engine {

namespace {

// A float delay and float frame steps can add up a hair short of a boundary (three steps of
// 0.1 s against a delay of 0.3 s); this share of a slot keeps a frame that is due exactly at a
// step from being shown one step late.
constexpr double kSlotTolerance = 1e-4;

}  // namespace

RefPtr<Animate> Animate::create(Animation* animation) {
    return makeRef<Animate>(animation);
}

bool Animate::init(const InitKey&, Animation* animation) {
    if (!animation) {
        return false;
    }
    animation_ = RefPtr<Animation>(animation);
    if (animation->isEndless()) {
        return initWithDuration(std::numeric_limits<float>::infinity());
    }
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

RefPtr<Action> Animate::clone() const {
    return create(animation_.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? RefPtr<SpriteFrame>(sprite_->getSpriteFrame()) : nullptr;
    anyShown_ = false;
}

void Animate::stop() {
    // No target: the sprite is being destroyed and is past showing anything.
    if (target_ && sprite_ && animation_->getRestoreOriginalFrame()) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    sprite_ = nullptr;
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!std::isfinite(getDuration())) {
        return;
    }
    // The end is the last slot, also for an animation of no length.
    showSlotAt(t >= 1.0f ? std::numeric_limits<double>::infinity()
                         : static_cast<double>(t) * getDuration());
}

void Animate::updateToElapsed(double elapsed) {
    showSlotAt(elapsed);
}

std::size_t Animate::slotAt(double seconds, std::size_t slots) const {
    // Slots are counted from the start, up to the last one of a finite animation; the slot within
    // the pass is that count modulo the slots of a pass.
    const double last = animation_->isEndless()
                            ? std::numeric_limits<double>::infinity()
                            : static_cast<double>(slots) * std::max(1u, animation_->getLoops()) - 1;
    const double delay = animation_->getDelayPerUnit();
    const double count =
        delay > 0.0 ? std::min(last, std::floor(seconds / delay + kSlotTolerance)) : last;
    if (!std::isfinite(count)) {
        // An endless animation of no length stays on its last slot.
        return slots - 1;
    }
    return static_cast<std::size_t>(static_cast<std::uint64_t>(std::max(0.0, count)) % slots);
}

void Animate::showSlotAt(double seconds) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) {
        return;
    }
    const std::size_t slot = slotAt(seconds, frames.size());
    if (anyShown_ && slot == shownSlot_) {
        return;
    }
    shownSlot_ = slot;
    anyShown_ = true;
    // A missing frame keeps its time; the sprite holds what it showed before.
    if (frames[slot]) {
        sprite_->setSpriteFrame(frames[slot].get());
    }
}

}  // namespace engine
