#pragma once

// One-by-one touch listeners registered in one call, and blockers that keep touches from
// everything under them.
//
// Registration: a priority other than 0 registers with that fixed priority (negative ones come
// before every scene-graph listener); 0 registers with the node's scene-graph priority. The
// dispatcher holds a registered listener; the returned pointer is needed only to remove it.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

using TouchBeganHandler = std::function<bool(engine::Touch*, engine::Event*)>;
using TouchHandler = std::function<void(engine::Touch*, engine::Event*)>;

// began returns whether the listener claims the touch; empty handlers are left out (an empty
// began claims nothing).
engine::RefPtr<engine::EventListenerTouchOneByOne> createSingleTouchListener(
    engine::Node* node, TouchBeganHandler began, TouchHandler moved, TouchHandler ended,
    TouchHandler cancelled, bool swallow, int priority);

// Removes the listener from the event dispatcher; the node it was registered with is not needed.
void destroySingleTouchListener(engine::EventListenerTouchOneByOne* listener, engine::Node* node);

// A swallowing listener that claims every touch and does nothing with it: whatever comes after it
// in the touch order gets no touches until it is removed.
engine::RefPtr<engine::EventListenerTouchOneByOne> stopTouchEventListenerUnder(engine::Node* node,
                                                                               int priority);
// Removes a blocker made by stopTouchEventListenerUnder; a null one is ignored.
void restartTouchEventListenerUnder(engine::Node* node,
                                    engine::EventListenerTouchOneByOne* listener);
