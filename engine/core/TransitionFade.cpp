/*
 * Plays the hand-over on a clock: start() schedules update(), which adds up elapsed_, swaps the
 * scenes at half of duration_ and finishes at its end. visit() passes on the scene that swapped_
 * selects and then queues the cover, whose alpha draw() derives from the same elapsed_. swapped_
 * and finished_ only ever turn true, so one object plays one transition.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>
#include <limits>

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

RefPtr<TransitionFade> TransitionFade::create(float duration, Scene* incoming, Color3B color) {
    return makeRef<TransitionFade>(duration, incoming, color);
}

bool TransitionFade::init(const InitKey& key, float duration, Scene* incoming, Color3B color) {
    if (!incoming || !Scene::init(key)) {
        return false;
    }
    incoming_ = RefPtr<Scene>(incoming);
    color_ = color;
    duration_ = std::max(0.0f, duration);
    // The cover goes over everything either scene draws.
    setGlobalZOrder(std::numeric_limits<float>::max());
    return true;
}

void TransitionFade::start(Scene* outgoing) {
    outgoing_ = RefPtr<Scene>(outgoing);
    elapsed_ = 0.0f;
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    elapsed_ += dt;
    // One long step can both swap and finish, and a duration of 0 does so on the first update.
    if (!swapped_ && elapsed_ + kTimeEpsilon >= duration_ * 0.5f) {
        swapScenes();
    }
    if (elapsed_ + kTimeEpsilon >= duration_) {
        finish();
    }
}

void TransitionFade::swapScenes() {
    swapped_ = true;
    // The local reference keeps the old scene alive through onExit() and cleanup(), while
    // getOutgoingScene() already returns null.
    if (RefPtr<Scene> outgoing = std::move(outgoing_)) {
        outgoing_ = nullptr;
        if (outgoing->isRunning()) {
            outgoing->onExit();
        }
        outgoing->cleanup();
    }
    incoming_->onEnter();
}

void TransitionFade::finish() {
    if (finished_) {
        return;
    }
    if (!swapped_) {
        swapScenes();
    }
    // Set before the director is called, so that an onExit() during that call leaves the incoming
    // scene running.
    finished_ = true;
    const RefPtr<TransitionFade> keepAlive(this);
    Director::getInstance().finishTransition(incoming_.get());
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (finished_) {
        return;
    }
    // Ended from outside (the director was reset): neither scene stays on.
    if (outgoing_ && outgoing_->isRunning()) {
        outgoing_->onExit();
    }
    if (incoming_->isRunning()) {
        incoming_->onExit();
    }
}

void TransitionFade::visit(DrawList& list, const AffineTransform& parentToTarget,
                           Color4B parentColor, bool parentCascadesColor,
                           bool parentCascadesOpacity) {
    Scene* shown = swapped_ ? incoming_.get() : outgoing_.get();
    if (shown) {
        shown->visit(list, parentToTarget, parentColor, parentCascadesColor, parentCascadesOpacity);
    }
    // The alpha of 255 is not what shows; draw() replaces it with the cover's.
    list.add(*this, parentToTarget.concat(getNodeToParentTransform()), Color4B(color_, 255));
}

void TransitionFade::draw(Renderer& renderer, const AffineTransform& nodeToTarget,
                          Color4B displayedColor) {
    const float half = duration_ * 0.5f;
    float cover = 1.0f;
    if (half > 0.0f) {
        // With a duration of 2 s, 0.25 s gives a cover of 0.25 and alpha 64; after the swap, 1.5 s
        // gives 0.5 and alpha 128.
        cover = swapped_ ? 1.0f - (elapsed_ - half) / half : elapsed_ / half;
    }
    cover = std::clamp(cover, 0.0f, 1.0f);
    displayedColor.a = static_cast<std::uint8_t>(cover * 255.0f + 0.5f);
    renderer.drawRect(Rect(Vec2(), getContentSize()), nodeToTarget, displayedColor);
}

}  // namespace engine
