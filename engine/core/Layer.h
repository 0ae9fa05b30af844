#pragma once

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"

namespace engine {

class Event;
class Touch;

// A full-screen node: design-size content, anchored in the middle, positioned by its bottom-left
// corner (the anchor is ignored for the position). Screens and colour layers derive from it.
//
// A layer that handles touches overrides the four handlers below and wires them up once with
// addTouchListener; until then they receive nothing.
class Layer : public Node {
  public:
    static RefPtr<Layer> create();
    bool init(const InitKey& key) override;

    // One-by-one handlers: onTouchBegan says whether the layer claims the touch (by default it
    // does not); only a claimed touch brings the other three.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Registers a one-by-one listener, with this layer's scene-graph priority, that calls the
    // handlers above; it goes away with the layer's cleanup. Returns it for further settings or
    // for removing it early.
    RefPtr<EventListenerTouchOneByOne> addTouchListener(bool swallowTouches);
};

}  // namespace engine
