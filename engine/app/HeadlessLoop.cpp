/*
 * Runs the shared director by hand instead of from a window's clock. The constructor installs a
 * renderer in the director, touches wait in the director's queue, and each stepped frame is one
 * pass of its main loop. The background flag pairs the two notifications, so a repeated call sends
 * nothing.
 */
#include "engine/app/HeadlessLoop.h"

#include "engine/app/Application.h"
#include "engine/assets/ImageIO.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

using Phase = EventDispatcher::TouchPhase;

Director& director() {
    return Director::getInstance();
}

}  // namespace

// The director gets a plain pointer to a renderer owned by this object, so the loop must outlive
// every frame drawn through it.
HeadlessLoop::HeadlessLoop(Application& application, Drawing drawing) : application_(application) {
    if (drawing == Drawing::Software) {
        software_ = std::make_unique<SoftwareRenderer>(application.getDesignSize());
        director().setRenderer(software_.get());
    } else {
        director().setRenderer(&null_);
    }
}

HeadlessLoop::~HeadlessLoop() {
    Renderer* mine = software_ ? static_cast<Renderer*>(software_.get()) : &null_;
    // Another loop may have installed its own renderer since; that one is left in place.
    if (director().getRenderer() == mine) {
        director().setRenderer(nullptr);
    }
}

bool HeadlessLoop::launch() {
    return application_.applicationDidFinishLaunching();
}

void HeadlessLoop::touchBegan(Vec2 location, int id) {
    director().queueTouch(Phase::Began, id, location);
}

void HeadlessLoop::touchMoved(Vec2 location, int id) {
    director().queueTouch(Phase::Moved, id, location);
}

void HeadlessLoop::touchEnded(Vec2 location, int id) {
    director().queueTouch(Phase::Ended, id, location);
}

void HeadlessLoop::touchCancelled(Vec2 location, int id) {
    director().queueTouch(Phase::Cancelled, id, location);
}

void HeadlessLoop::tap(Vec2 location) {
    touchBegan(location);
    // This frame delivers the press before the release is queued, so the two reach the game in
    // separate frames.
    stepFrames(1);
    touchEnded(location);
    stepFrames(1);
}

void HeadlessLoop::stepFrames(long count, float dt) {
    for (long i = 0; i < count; ++i) {
        if (frameListener_) {
            frameListener_(dt);
        }
        director().mainLoop(dt);
    }
}

void HeadlessLoop::stepFrames(long count) {
    stepFrames(count, static_cast<float>(director().getAnimationInterval()));
}

std::uint64_t HeadlessLoop::getFrameCount() const {
    return director().getTotalFrames();
}

void HeadlessLoop::enterBackground() {
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    // Touches are cancelled first, so the game has no finger down by the time it is told to save.
    director().getEventDispatcher().cancelAllTouches();
    application_.applicationDidEnterBackground();
}

void HeadlessLoop::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    application_.applicationWillEnterForeground();
}

void HeadlessLoop::quit() {
    // Does nothing more when already in the background, so the game hears the notification once.
    enterBackground();
}

const Texture* HeadlessLoop::getFramebuffer() const {
    return software_ ? &software_->getFramebuffer() : nullptr;
}

bool HeadlessLoop::saveScreenshot(const std::string& path) const {
    const Texture* frame = getFramebuffer();
    // A null frame ends the test before it is dereferenced.
    return frame && ImageIO::savePng(*frame, path);
}

}  // namespace engine
