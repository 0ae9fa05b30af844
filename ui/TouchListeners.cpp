/*
 * Creates touch listeners, registers them with the director's event dispatcher and removes them
 * again. A blocker is an ordinary listener made by the same function with fixed settings, so it is
 * removed in the same way. Nothing is remembered here: the caller has to keep the returned pointer
 * to undo a registration.
 */
#include "ui/TouchListeners.h"

#include <utility>

#include "engine/core/Director.h"

namespace {

engine::EventDispatcher& eventDispatcher() {
    return engine::Director::getInstance().getEventDispatcher();
}

}  // namespace

engine::RefPtr<engine::EventListenerTouchOneByOne> createSingleTouchListener(
    engine::Node* node, TouchBeganHandler began, TouchHandler moved, TouchHandler ended,
    TouchHandler cancelled, bool swallow, int priority) {
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
        engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    listener->onTouchCancelled = std::move(cancelled);
    listener->setSwallowTouches(swallow);
    // 0 works as a marker for scene-graph order, so it can't be asked for as a fixed priority.
    // With any other value node is not used.
    if (priority != 0) {
        eventDispatcher().addEventListenerWithFixedPriority(listener, priority);
    } else {
        eventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }
    return listener;
}

void destroySingleTouchListener(engine::EventListenerTouchOneByOne* listener,
                                [[maybe_unused]] engine::Node* node) {
    if (listener) {
        eventDispatcher().removeEventListener(listener);
    }
}

engine::RefPtr<engine::EventListenerTouchOneByOne> stopTouchEventListenerUnder(engine::Node* node,
                                                                               int priority) {
    // Both parts are needed: returning true claims the touch, and the swallow flag then keeps it
    // from later listeners. The empty handlers leave the rest of the touch without effect.
    return createSingleTouchListener(
        node, [](engine::Touch*, engine::Event*) { return true; }, {}, {}, {}, true, priority);
}

void restartTouchEventListenerUnder(engine::Node* node,
                                    engine::EventListenerTouchOneByOne* listener) {
    // The listener alone identifies the registration; node is merely passed along.
    destroySingleTouchListener(listener, node);
}
