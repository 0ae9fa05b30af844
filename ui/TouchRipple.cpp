/*
 * Hooks an observer for beginning touches into the event dispatcher, and for each touch adds a
 * short-lived sprite to the running scene. The sprite grows and fades through actions, then
 * removes itself, so no list of rings is kept.
 */
#include "ui/TouchRipple.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "ui/NodeCreation.h"

namespace {

constexpr float RIPPLE_START_SCALE = 0.3f;
constexpr float RIPPLE_SECONDS = 0.35f;

}  // namespace

void installTouchRipple() {
    engine::Director::getInstance().getEventDispatcher().setTouchBeganObserver(
        [](const engine::Vec2& location) { showTouchRipple(location); });
}

void uninstallTouchRipple() {
    // An empty function replaces the observer; rings already spreading finish on their own.
    engine::Director::getInstance().getEventDispatcher().setTouchBeganObserver({});
}

void showTouchRipple(const engine::Vec2& point) {
    engine::Scene* const scene = engine::Director::getInstance().getRunningScene();
    if (!scene) {
        return;
    }
    // The raw pointer stays valid because the scene, as parent, holds the sprite.
    engine::Sprite* const ring = createSprite(scene, TOUCH_RIPPLE_PICTURE, 0, {0.5f, 0.5f},
                                              scene->convertToNodeSpace(point));
    ring->setGlobalZOrder(TOUCH_RIPPLE_GLOBAL_Z);
    ring->setScale(RIPPLE_START_SCALE);
    // Growth and fade share one duration, so the ring is fully faded when RemoveSelf runs.
    ring->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(RIPPLE_SECONDS, 1.0f),
                              engine::FadeOut::create(RIPPLE_SECONDS)),
        engine::RemoveSelf::create()));
}
