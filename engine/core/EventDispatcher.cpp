/*
 * Routes each touch to the listeners that want it. A touch that begins is offered to the listeners
 * in order, and those whose onTouchBegan returns true become its claimers; its later moves, end or
 * cancellation go to them alone. `listeners_` holds the registrations and `touches_` the touches
 * in progress, found by id. Handlers may add, remove or cancel things while a dispatch runs, so
 * the loops that call them work on copies and check the live state again before each call.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

using ListenerPtr = RefPtr<EventListenerTouchOneByOne>;

// Climbs the parents, so a root counts as part of its own subtree and a null node belongs to none.
bool isInSubtree(const Node* node, const Node* root) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == root) {
            return true;
        }
    }
    return false;
}

// Nodes of a tree in drawing order, visible ones only. A node in `late` is listed after its
// subtree, so that it comes before its descendants once the order is reversed.
void collectDrawingOrder(const Node& node, const std::unordered_set<const Node*>& late,
                         std::vector<const Node*>& order) {
    // A hidden node takes its whole subtree out of the order.
    if (!node.isVisible()) {
        return;
    }
    const bool isLate = late.contains(&node);
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by local z-order. With children at -1, 0 and 2 the order
    // is -1, the node, 0, 2; for a late node it is -1, 0, 2, the node.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawingOrder(*children[i], late, order);
    }
    if (!isLate) {
        order.push_back(&node);
    }
    for (; i < children.size(); ++i) {
        collectDrawingOrder(*children[i], late, order);
    }
    if (isLate) {
        order.push_back(&node);
    }
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (!listener || !node) {
        return;
    }
    if (listener->registered_) {
        logLine("a touch listener can be registered only once");
        return;
    }
    listener->registered_ = true;
    // Takes over the node's present state, so a listener added to a paused node gets no new touch
    // until it is resumed.
    listener->paused_ = node->isPaused();
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registrationOrder_ = nextRegistrationOrder_++;
    listeners_.push_back(ListenerPtr(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener,
                                                        int priority) {
    if (!listener) {
        return;
    }
    if (listener->registered_) {
        logLine("a touch listener can be registered only once");
        return;
    }
    listener->registered_ = true;
    listener->paused_ = false;
    // The null node marks a fixed-priority listener. Pausing or removing by node therefore passes
    // it by, and so does the on-screen check.
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registrationOrder_ = nextRegistrationOrder_++;
    listeners_.push_back(ListenerPtr(listener));
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (!listener || !listener->registered_) {
        return;
    }
    // Cleared before the erase because a dispatch in progress may still hold this listener in its
    // own copy; it tests `registered_` and skips it. The listener may be registered again
    // afterwards.
    listener->registered_ = false;
    listener->node_ = nullptr;
    // Erased last: the vector may hold the only reference.
    const ListenerPtr keep(listener);
    std::erase_if(listeners_, [listener](const ListenerPtr& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) {
        return;
    }
    // Gathered first, since each removal erases from `listeners_` and would upset a walk over it.
    std::vector<ListenerPtr> matching;
    for (const ListenerPtr& listener : listeners_) {
        const Node* owner = listener->node_;
        if (owner && (owner == node || (recursive && isInSubtree(owner, node)))) {
            matching.push_back(listener);
        }
    }
    for (const ListenerPtr& listener : matching) {
        removeEventListener(listener.get());
    }
}

void EventDispatcher::removeAllEventListeners() {
    const std::vector<ListenerPtr> all = listeners_;
    for (const ListenerPtr& listener : all) {
        removeEventListener(listener.get());
    }
    // Touches in progress are forgotten without any onTouchCancelled call.
    touches_.clear();
}

// Pausing holds back new touches only: a listener that has already claimed one still gets its
// moves, end or cancellation.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    for (const ListenerPtr& listener : listeners_) {
        const Node* owner = listener->node_;
        if (owner && (owner == node || (recursive && isInSubtree(owner, node)))) {
            listener->paused_ = paused;
        }
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::getListenersForTarget(
    const Node* node) const {
    std::vector<EventListenerTouchOneByOne*> result;
    for (const ListenerPtr& listener : listeners_) {
        // Fixed-priority listeners have a null node, so without the second test a null argument
        // would match them all.
        if (listener->node_ == node && node) {
            result.push_back(listener.get());
        }
    }
    return result;
}

// Disabling cancels the claims held outside the notification tree, those of fixed-priority
// listeners included. A touch also claimed inside that tree lives on with the claimers left; one
// with none left is dropped, so its later moves are ignored.
void EventDispatcher::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        return;
    }
    // Copied because the cancel handlers may change `touches_`; the shared pointers also keep each
    // touch alive during its handlers.
    const auto touches = touches_;
    for (const auto& active : touches) {
        cancelClaimers(*active, [this](const EventListenerTouchOneByOne& listener) {
            return !isInNotificationTree(listener.node_);
        });
        if (active->claimers.empty()) {
            eraseTouch(*active);
        }
    }
}

// Requires a non-null node. Each ancestor must be visible, and the topmost must be the
// notification node or, while enabled, the running scene; a detached tree thus fails.
bool EventDispatcher::isOnScreen(const Node* node) const {
    const Node* n = node;
    for (; n->getParent(); n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    if (!n->isVisible()) {
        return false;
    }
    return n == notificationNode_ || (enabled_ && n == runningScene_);
}

bool EventDispatcher::isInNotificationTree(const Node* node) const {
    return node && notificationNode_ && isInSubtree(node, notificationNode_);
}

// Ranks the visible nodes of one tree by drawing order, then appends the candidates from the
// highest rank down, so what is drawn last is asked first.
void EventDispatcher::appendInDrawingOrder(const Node& root,
                                           const std::vector<ListenerPtr>& candidates,
                                           std::vector<ListenerPtr>& ordered) const {
    std::unordered_set<const Node*> late;
    for (const ListenerPtr& listener : candidates) {
        // Kept per node: one listener asking to precede the descendants moves up the other
        // listeners of its node as well.
        if (listener->precedesDescendants_) {
            late.insert(listener->node_);
        }
    }
    std::vector<const Node*> drawing;
    collectDrawingOrder(root, late, drawing);
    // Global z-order outweighs the position in the tree; equal values keep the tree order because
    // the sort is stable.
    std::stable_sort(drawing.begin(), drawing.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    std::unordered_map<const Node*, std::size_t> rank;
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        rank[drawing[i]] = i;
    }
    // Listeners off screen, or of another tree, have no rank and are left out.
    std::vector<ListenerPtr> inTree;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(inTree),
                 [&](const ListenerPtr& l) { return rank.contains(l->node_); });
    // Also stable, so several listeners on one node keep the order in which they were registered.
    std::stable_sort(inTree.begin(), inTree.end(), [&](const ListenerPtr& a, const ListenerPtr& b) {
        return rank.at(a->node_) > rank.at(b->node_);
    });
    ordered.insert(ordered.end(), inTree.begin(), inTree.end());
}

// The order is: notification tree, negative fixed priorities, running scene, remaining fixed
// priorities. With listeners at 3, -1, 0 and -5, the sequence is -5, -1, the scene's, 0, 3.
std::vector<ListenerPtr> EventDispatcher::listenersInTouchOrder() const {
    std::vector<ListenerPtr> before;
    std::vector<ListenerPtr> sceneGraph;
    std::vector<ListenerPtr> after;
    for (const ListenerPtr& listener : listeners_) {
        if (listener->node_) {
            sceneGraph.push_back(listener);
        } else if (listener->fixedPriority_ < 0) {
            before.push_back(listener);
        } else {
            after.push_back(listener);
        }
    }
    const auto byPriority = [](const ListenerPtr& a, const ListenerPtr& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    std::vector<ListenerPtr> ordered;
    if (!sceneGraph.empty() && notificationNode_) {
        appendInDrawingOrder(*notificationNode_, sceneGraph, ordered);
    }
    // While disabled, only the notification tree's listeners take part; fixed priorities are left
    // out too.
    if (!enabled_) {
        return ordered;
    }
    ordered.insert(ordered.end(), before.begin(), before.end());
    if (!sceneGraph.empty() && runningScene_) {
        appendInDrawingOrder(*runningScene_, sceneGraph, ordered);
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

std::shared_ptr<EventDispatcher::ActiveTouch> EventDispatcher::findTouch(int id) const {
    for (const auto& active : touches_) {
        if (active->touch.getId() == id) {
            return active;
        }
    }
    return nullptr;
}

// Compares the object, not the id, because a new touch may already be using the same id.
void EventDispatcher::eraseTouch(const ActiveTouch& active) {
    std::erase_if(touches_, [&](const auto& t) { return t.get() == &active; });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    std::shared_ptr<ActiveTouch> active = findTouch(id);
    if (phase == TouchPhase::Began) {
        // The observer hears of a beginning even while dispatching is disabled.
        if (touchBeganObserver_) {
            touchBeganObserver_(location);
        }
        // The id began again without an end, so the earlier touch is closed for its claimers
        // first.
        if (active) {
            dispatchToClaimers(*active, TouchPhase::Cancelled);
        }
        // Nothing could receive the touch. As it isn't recorded, its moves and end are ignored
        // below.
        if (!enabled_ && !notificationNode_) {
            return;
        }
        active = std::make_shared<ActiveTouch>(ActiveTouch{Touch(id, location), {}});
        // Recorded before the handlers run, so that one calling cancelOtherClaimers() can find the
        // touch by its id.
        touches_.push_back(active);
        dispatchBegan(*active);
        return;
    }
    if (!active) {
        return;
    }
    if (active->touch.getLocation() != location) {
        active->touch.moveTo(location);
    }
    dispatchToClaimers(*active, phase);
}

void EventDispatcher::dispatchBegan(ActiveTouch& active) {
    // The order is fixed when the touch begins: a listener added by a handler waits for the next
    // touch.
    for (const ListenerPtr& listener : listenersInTouchOrder()) {
        // Earlier handlers may have removed, disabled or hidden this one.
        if (!listener->registered_ || !listener->enabled_ || listener->paused_ ||
            !listener->onTouchBegan) {
            continue;
        }
        const RefPtr<Node> keepNode(listener->node_);
        if (keepNode && !isOnScreen(keepNode.get())) {
            continue;
        }
        Event event(keepNode.get());
        // Called through a copy, so the handler may replace or clear its own callback while it
        // runs.
        const auto began = listener->onTouchBegan;
        const bool claimed = began(&active.touch, &event);
        // A listener that removed itself in its handler gets no claim. Without swallowing, the
        // loop goes on and several listeners can claim the same touch.
        if (claimed && listener->registered_) {
            active.claimers.push_back(listener);
            if (listener->swallowTouches_) {
                break;
            }
        }
    }
}

void EventDispatcher::dispatchToClaimers(ActiveTouch& active, TouchPhase phase) {
    // Keeps the record alive should a handler drop the touch from `touches_`; `active` is only a
    // reference.
    const std::shared_ptr<ActiveTouch> keepTouch = findTouch(active.touch.getId());
    const std::vector<ListenerPtr> claimers = active.claimers;
    for (const ListenerPtr& listener : claimers) {
        // An earlier handler in this loop may have cancelled this claim, in which case the
        // listener has already had its cancellation.
        const bool stillClaims = std::find(active.claimers.begin(), active.claimers.end(),
                                           listener) != active.claimers.end();
        if (!stillClaims || !listener->registered_) {
            continue;
        }
        std::function<void(Touch*, Event*)> handler;
        switch (phase) {
            case TouchPhase::Moved:
                handler = listener->onTouchMoved;
                break;
            case TouchPhase::Ended:
                handler = listener->onTouchEnded;
                break;
            case TouchPhase::Cancelled:
                handler = listener->onTouchCancelled;
                break;
            case TouchPhase::Began:
                break;
        }
        if (!handler) {
            continue;
        }
        const RefPtr<Node> keepNode(listener->node_);
        Event event(keepNode.get());
        handler(&active.touch, &event);
    }
    // Erased after the handlers, so that they can still look the touch up by id.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        eraseTouch(active);
    }
}

// With claimers A, B and C and B as keeper, A and C are cancelled and B goes on alone. A null
// keeper cancels them all; an unknown touch does nothing.
void EventDispatcher::cancelOtherClaimers(const Touch& touch,
                                          const EventListenerTouchOneByOne* keeper) {
    if (const std::shared_ptr<ActiveTouch> active = findTouch(touch.getId())) {
        cancelClaimers(*active, [keeper](const EventListenerTouchOneByOne& listener) {
            return &listener != keeper;
        });
    }
}

// Withdraws the matching claims before calling any handler, so a nested cancellation can't notify
// a listener twice. The touch stays in `touches_` even without claimers, and the caller must keep
// it alive during the call.
void EventDispatcher::cancelClaimers(
    ActiveTouch& active, const std::function<bool(const EventListenerTouchOneByOne&)>& which) {
    std::vector<ListenerPtr> cancelled;
    std::erase_if(active.claimers, [&](const ListenerPtr& l) {
        if (!which(*l)) {
            return false;
        }
        cancelled.push_back(l);
        return true;
    });
    for (const ListenerPtr& listener : cancelled) {
        if (!listener->registered_ || !listener->onTouchCancelled) {
            continue;
        }
        const RefPtr<Node> keepNode(listener->node_);
        Event event(keepNode.get());
        const auto handler = listener->onTouchCancelled;
        handler(&active.touch, &event);
    }
}

void EventDispatcher::cancelAllTouches() {
    const auto touches = touches_;
    for (const auto& active : touches) {
        dispatchToClaimers(*active, TouchPhase::Cancelled);
    }
    // Also drops any touch that a cancel handler began meanwhile.
    touches_.clear();
}

}  // namespace engine
