/*
 * Moves the engine from scene to scene and drives each frame. Requests are parked in `nextScene_`
 * and turned into `runningScene_` by setNextScene(), while a fade hands over to its incoming scene
 * through finishTransition(). Both then tell the event dispatcher which tree may receive touches,
 * so that field, the dispatcher's scene and the touch gate have to change together. mainLoop()
 * runs touches, updates and drawing in a fixed order, with a side path that steps the notification
 * tree alone while the scene is frozen.
 */
#include "engine/core/Director.h"

#include <chrono>

#include "engine/assets/TextureCache.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/TransitionFade.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Visits a node before its children. The child lists are being walked meanwhile, so `visit` must
// not add or remove nodes.
template <typename Visit>
void forEachNode(Node& root, const Visit& visit) {
    visit(root);
    for (const RefPtr<Node>& child : root.getChildren()) {
        forEachNode(*child, visit);
    }
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still find their managers.
    static Director* const instance = new Director();
    return *instance;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // With a scene already running, the call becomes an ordinary replacement that waits for the
    // next frame.
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    nextScene_ = RefPtr<Scene>(scene);
    setNextScene();
}

// The latest request wins: a second call before the next frame drops the scene of the first. Null
// leaves a pending request alone.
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

// A scene that is no longer running skips onExit but is still cleaned up. The pictures are only
// marked for release, because the caller still holds the scene here and its nodes may hold
// textures.
void Director::exitScene(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
    releasePictures_ = true;
}

void Director::setNextScene() {
    // Emptied before any callback runs, so a replaceScene() made from onExit or onEnter below is
    // kept for the next frame instead of being overwritten.
    RefPtr<Scene> incoming = std::move(nextScene_);
    nextScene_ = nullptr;
    if (incoming == runningScene_) {
        return;
    }
    if (auto* running = dynamic_cast<TransitionFade*>(runningScene_.get())) {
        // A new scene was asked for mid-transition: the transition's own scene takes over first.
        const RefPtr<TransitionFade> keep(running);
        // `keep` holds the transition until finish() has returned, even if `runningScene_` lets go
        // of it on the way.
        running->finish();
    }
    // Read after finish(), so that this is the scene the old transition ended on, not the
    // transition itself.
    RefPtr<Scene> outgoing = runningScene_;
    auto* transition = dynamic_cast<TransitionFade*>(incoming.get());
    // An incoming fade still has to show the outgoing scene, so that scene is handed to start()
    // below instead of being exited here.
    if (outgoing && !transition) {
        exitScene(outgoing.get());
    }
    runningScene_ = incoming;
    eventDispatcher_.setRunningScene(getTouchableScene());
    // Disabling cancels the outgoing scene's touches in progress.
    updateTouchGate();
    if (transition) {
        transition->start(outgoing.get());
    }
    incoming->onEnter();
}

// Installs the new scene before the transition exits, so callbacks run by that exit already see
// `incoming` as the running scene. The local reference keeps the transition alive until its
// cleanup is done.
void Director::finishTransition(Scene* incoming) {
    RefPtr<Scene> transition = runningScene_;
    runningScene_ = RefPtr<Scene>(incoming);
    eventDispatcher_.setRunningScene(incoming);
    updateTouchGate();
    if (transition) {
        exitScene(transition.get());
    }
}

void Director::updateTouchGate() {
    const bool transition = dynamic_cast<TransitionFade*>(runningScene_.get()) != nullptr;
    eventDispatcher_.setEnabled(animating_ && !transition);
}

void Director::stopAnimation() {
    animating_ = false;
    updateTouchGate();
}

void Director::startAnimation() {
    animating_ = true;
    updateTouchGate();
}

void Director::setNotificationNode(Node* node) {
    if (node == notificationNode_.get()) {
        return;
    }
    // Checked before the current node is exited, so a refused node leaves the present one in
    // place. Null passes and simply removes it.
    if (node && node->getParent()) {
        logLine("the notification node must not have a parent");
        return;
    }
    exitNotificationNode();
    notificationNode_ = RefPtr<Node>(node);
    eventDispatcher_.setNotificationNode(node);
    if (node) {
        node->onEnter();
    }
}

void Director::exitNotificationNode() {
    if (RefPtr<Node> previous = std::move(notificationNode_)) {
        // Both references are cleared before the callbacks, so onExit and cleanup find no
        // notification node set; `previous` keeps the node alive through them.
        notificationNode_ = nullptr;
        eventDispatcher_.setNotificationNode(nullptr);
        if (previous->isRunning()) {
            previous->onExit();
        }
        previous->cleanup();
    }
}

void Director::queueTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& location) {
    queuedTouches_.push_back({phase, id, location});
}

void Director::deliverQueuedTouches() {
    // Swapping lets handlers queue touches while this loop runs: they land in the other vector and
    // wait for the next frame.
    deliveringTouches_.swap(queuedTouches_);
    for (const QueuedTouch& touch : deliveringTouches_) {
        eventDispatcher_.dispatchTouch(touch.phase, touch.id, touch.location);
    }
    deliveringTouches_.clear();
}

void Director::mainLoop(float dt) {
    // Such a frame isn't counted, and a pending scene stays in `nextScene_` until the animation
    // starts again.
    if (!animating_ && !notificationNode_) {
        queuedTouches_.clear();
        lastFrameTiming_ = {totalFrames_, 0.0, 0.0, false};
        return;
    }
    const Clock::time_point start = Clock::now();
    deltaTime_ = dt;
    if (animating_ && nextScene_) {
        setNextScene();
    }
    deliverQueuedTouches();
    if (animating_ && !paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
    } else if (notificationNode_) {
        stepNotificationTree(dt);
    }
    // Splits the frame's cost in two: scene switch, touches and updates before this point, drawing
    // and picture release after it.
    const Clock::time_point updated = Clock::now();
    if (renderer_) {
        drawScene(*renderer_);
    }
    if (releasePictures_) {
        // At the end of the frame, when what the left screen's nodes held has gone with them.
        releasePictures_ = false;
        TextureCache::getInstance().removeUnusedTextures();
    }
    // Recorded before the counter goes up, so the first full frame reports 0.
    lastFrameTiming_ = {totalFrames_, secondsBetween(start, updated),
                        secondsBetween(updated, Clock::now()), renderer_ != nullptr};
    ++totalFrames_;
}

void Director::stepNotificationTree(float dt) {
    // Held because a callback in the step may replace or remove the notification node.
    const RefPtr<Node> root = notificationNode_;
    scheduler_.updateSubtree(dt, *root);
    // The action manager steps the actions of every node not paused, so the scene's are held
    // around the step.
    holdSceneActions(true);
    actionManager_.update(dt);
    holdSceneActions(false);
}

void Director::holdSceneActions(bool hold) {
    if (!runningScene_) {
        return;
    }
    const auto apply = [this, hold](Node& node) {
        if (hold) {
            actionManager_.pauseTarget(&node);
        } else if (!node.isPaused()) {
            actionManager_.resumeTarget(&node);
        }
    };
    forEachNode(*runningScene_, apply);
    if (const auto* transition = dynamic_cast<TransitionFade*>(runningScene_.get())) {
        // Either scene may be null, for example the outgoing one when the first scene ever run is
        // a fade.
        for (Scene* scene : {transition->getOutgoingScene(), transition->getIncomingScene()}) {
            if (scene) {
                forEachNode(*scene, apply);
            }
        }
    }
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame(clearColor_);
    // One flush per tree: global z-orders sort within a tree, so nothing of the scene (a
    // transition's cover included) can rise above the notification node.
    for (Node* root : {static_cast<Node*>(runningScene_.get()), notificationNode_.get()}) {
        if (root) {
            root->visit(drawList_, AffineTransform::identity(), Color4B(255, 255, 255, 255), false,
                        false);
            drawList_.flush(renderer);
        }
    }
    renderer.endFrame();
}

// Exits the scene and the notification node while listeners, actions and callbacks still exist,
// then wipes those.
void Director::reset() {
    nextScene_ = nullptr;
    if (RefPtr<Scene> running = std::move(runningScene_)) {
        runningScene_ = nullptr;
        exitScene(running.get());
    }
    exitNotificationNode();
    eventDispatcher_.setRunningScene(nullptr);
    eventDispatcher_.removeAllEventListeners();
    // Opened directly, since updateTouchGate() would still read the old `animating_` here.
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
    lastFrameTiming_ = {};
    deltaTime_ = 0.0f;
    paused_ = false;
    animating_ = true;
    endRequested_ = false;
    // Has to come after exitScene(), which raises the flag.
    releasePictures_ = false;
}

}  // namespace engine
