/*
 * Keeps a small table of integers passed between screens and drives one colour layer that covers
 * the screen for fades. Flags are checked against the table's range before each access, so a bad
 * one never reaches the array. The fade calls do nothing until registerFade has made the layer,
 * and again after unregisterFade. The destructor hands back the touch listeners still held.
 */
#include "scenes/SceneManager.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "ui/NodeCreation.h"
#include "ui/TouchListeners.h"

namespace {

// Twice the design size around the origin: the fade covers the screen however its parent is
// placed within it.
constexpr engine::Size FADE_LAYER_SIZE{1280.0f, 2272.0f};
// Both fades run under this one tag, so that a new fade, fadeOn or fadeOff stops the one still
// running.
constexpr int FADE_ACTION_TAG = 0xFADE;
constexpr std::uint8_t FULL_OPACITY = 255;

}  // namespace

SceneManager::~SceneManager() {
    for (const auto& [node, blocker] : touchBlockers) {
        restartTouchEventListenerUnder(node, blocker);
    }
    restartTouchEventListenerUnder(context, tutorialWaitBlocker);
    destroySingleTouchListener(tutorialPageListener, tutorialPage);
    for (const auto& listener : closingPageListeners) {
        destroySingleTouchListener(listener, nullptr);
    }
}

void SceneManager::setSceneValue(SceneFlag flag, int value) {
    if (isSceneFlag(flag)) {
        sceneValues[flag] = value;
    }
}

void SceneManager::unsetSceneValue(SceneFlag flag) {
    setSceneValue(flag, 0);
}

int SceneManager::getSceneValue(SceneFlag flag) const {
    return isSceneFlag(flag) ? sceneValues[flag] : 0;
}

int SceneManager::popSceneValue(SceneFlag flag) {
    const int value = getSceneValue(flag);
    unsetSceneValue(flag);
    return value;
}

void SceneManager::registerFade(engine::Node* parent, int globalZ) {
    // Runs before the parent check, so a null parent also removes the layer there was.
    unregisterFade();
    if (!parent) {
        return;
    }
    fadeLayer = createLayerColor(parent, {0, 0, 0, 255}, 0, FADE_LAYER_SIZE, {0.5f, 0.5f}, {0, 0});
    fadeLayer->setName("fadeLayer");
    fadeLayer->setGlobalZOrder(static_cast<float>(globalZ));
    fadeLayer->setOpacity(0);
}

void SceneManager::unregisterFade() {
    if (fadeLayer) {
        fadeLayer->removeFromParent();
        fadeLayer = nullptr;
    }
}

void SceneManager::fadeOut(float seconds, const engine::Color3B& color) {
    if (!fadeLayer) {
        return;
    }
    fadeLayer->stopActionByTag(FADE_ACTION_TAG);
    fadeLayer->setColor(color);
    fadeLayer->setOpacity(0);
    // The names cross over: the screen fades out when the layer above it fades in, from opacity 0
    // to opaque.
    fadeLayer->runAction(engine::FadeIn::create(seconds))->setTag(FADE_ACTION_TAG);
}

void SceneManager::fadeIn(float seconds, const engine::Color3B& color) {
    if (!fadeLayer) {
        return;
    }
    fadeLayer->stopActionByTag(FADE_ACTION_TAG);
    fadeLayer->setColor(color);
    fadeLayer->setOpacity(FULL_OPACITY);
    fadeLayer->runAction(engine::FadeOut::create(seconds))->setTag(FADE_ACTION_TAG);
}

// The layer keeps the colour of the last fade, or black before the first.
void SceneManager::fadeOn() {
    if (fadeLayer) {
        fadeLayer->stopActionByTag(FADE_ACTION_TAG);
        fadeLayer->setOpacity(FULL_OPACITY);
    }
}

void SceneManager::fadeOff() {
    if (fadeLayer) {
        fadeLayer->stopActionByTag(FADE_ACTION_TAG);
        fadeLayer->setOpacity(0);
    }
}
