#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"

namespace engine {

namespace {

// Frame boundaries computed from float progress land a hair early or late; this keeps a frame
// that is due exactly at a step from being shown one step late.
constexpr float kFrameTolerance = 1e-4f;

}  // namespace

RefPtr<Animate> Animate::create(Animation* animation) {
    return makeRef<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        return false;
    }
    animation_ = RefPtr<Animation>(animation);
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
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    sprite_ = nullptr;
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) {
        return;
    }
    const std::size_t perLoop = frames.size();
    const std::size_t total = perLoop * std::max(1u, animation_->getLoops());
    const float position = t * static_cast<float>(total) + kFrameTolerance;
    const std::size_t step =
        std::min(total - 1, static_cast<std::size_t>(std::max(0.0f, std::floor(position))));
    const std::size_t index = step % perLoop;
    if (!anyShown_ || index != shownIndex_) {
        sprite_->setSpriteFrame(frames[index].get());
        shownIndex_ = index;
        anyShown_ = true;
    }
}

}  // namespace engine
