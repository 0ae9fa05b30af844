#include "engine/core/Director.h"

#include "engine/backend/Renderer.h"
#include "engine/core/TransitionFade.h"

namespace engine {

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still find their managers.
    static Director* const instance = new Director();
    return *instance;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    nextScene_ = RefPtr<Scene>(scene);
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (scene) {
        nextScene_ = RefPtr<Scene>(scene);
    }
}

void Director::replaceScene(Scene* scene, float duration, Color3B color) {
    replaceScene(TransitionFade::create(duration, scene, color));
}

Scene* Director::getTouchableScene() const {
    return dynamic_cast<TransitionFade*>(runningScene_.get()) ? nullptr : runningScene_.get();
}

void Director::exitScene(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}

void Director::setNextScene() {
    RefPtr<Scene> incoming = std::move(nextScene_);
    nextScene_ = nullptr;
    if (incoming == runningScene_) {
        return;
    }
    if (auto* running = dynamic_cast<TransitionFade*>(runningScene_.get())) {
        // A new scene was asked for mid-transition: the transition's own scene takes over first.
        const RefPtr<TransitionFade> keep(running);
        running->finish();
    }
    RefPtr<Scene> outgoing = runningScene_;
    auto* transition = dynamic_cast<TransitionFade*>(incoming.get());
    if (outgoing && !transition) {
        exitScene(outgoing.get());
    }
    runningScene_ = incoming;
    eventDispatcher_.setRunningScene(getTouchableScene());
    if (transition) {
        eventDispatcher_.cancelAllTouches();
        eventDispatcher_.setEnabled(false);
        transition->start(outgoing.get());
    }
    incoming->onEnter();
}

void Director::finishTransition(Scene* incoming) {
    RefPtr<Scene> transition = runningScene_;
    runningScene_ = RefPtr<Scene>(incoming);
    eventDispatcher_.setRunningScene(incoming);
    eventDispatcher_.setEnabled(true);
    if (transition) {
        exitScene(transition.get());
    }
}

void Director::queueTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& location) {
    queuedTouches_.push_back({phase, id, location});
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        queuedTouches_.clear();
        return;
    }
    deltaTime_ = dt;
    if (nextScene_) {
        setNextScene();
    }
    deliveringTouches_.swap(queuedTouches_);
    for (const QueuedTouch& touch : deliveringTouches_) {
        eventDispatcher_.dispatchTouch(touch.phase, touch.id, touch.location);
    }
    deliveringTouches_.clear();
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
    }
    if (renderer_) {
        drawScene(*renderer_);
    }
    ++totalFrames_;
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame(clearColor_);
    if (runningScene_) {
        runningScene_->visit(drawList_, AffineTransform::identity(), Color4B(255, 255, 255, 255),
                             false, false);
        drawList_.flush(renderer);
    }
    renderer.endFrame();
}

void Director::reset() {
    nextScene_ = nullptr;
    if (RefPtr<Scene> running = std::move(runningScene_)) {
        runningScene_ = nullptr;
        exitScene(running.get());
    }
    eventDispatcher_.setRunningScene(nullptr);
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    drawList_.clear();
    queuedTouches_.clear();
    renderer_ = nullptr;
    clearColor_ = Color4B(0, 0, 0, 255);
    designSize_ = Size(640.0f, 1136.0f);
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    deltaTime_ = 0.0f;
    paused_ = false;
    animating_ = true;
    endRequested_ = false;
}

}  // namespace engine
