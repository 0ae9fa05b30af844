/*
 * Sets up a node of the window's size and passes touches on to virtual handlers. The handlers here
 * do nothing and claim nothing; addTouchListener binds a listener to them, so a subclass's
 * overrides run when the dispatcher calls it.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    return makeRef<Layer>();
}

bool Layer::init(const InitKey&) {
    // Position then means the bottom-left corner, while rotation and scale still pivot on the
    // middle set next.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

// Each call creates and registers another listener, so calling it twice makes the handlers run for
// both registrations.
RefPtr<EventListenerTouchOneByOne> Layer::addTouchListener(bool swallowTouches) {
    RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches);
    // The dispatcher keeps the layer alive while a handler runs and drops the listener with the
    // layer, so `this` outlives every call.
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                        this);
    return listener;
}

}  // namespace engine
