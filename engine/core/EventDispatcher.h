#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;
class Scene;

// Hands touches to one-by-one listeners, in this order for a touch that begins:
//   1. scene-graph listeners of the notification node's tree (the overlay above the running
//      scene), front-most node first;
//   2. fixed priorities below 0, lowest first;
//   3. scene-graph listeners of the running scene, front-most node first;
//   4. fixed priorities of 0 and above, lowest first.
// Front-most means the drawing order of the node's tree: global z-order, then the tree order.
// Scene-graph listeners whose node or an ancestor is hidden, or whose node is on neither tree,
// are skipped. Equal fixed priorities go in registration order. Listeners may be added or removed
// inside any handler; a listener removed during a dispatch gets nothing more. The listener and its
// node are kept alive while one of its handlers runs.
class EventDispatcher {
  public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListenerTouchOneByOne* listener, int priority);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    // Removes every scene-graph listener of the node (and, when `recursive`, of its subtree).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    // Scene-graph listeners of the node, in registration order.
    std::vector<EventListenerTouchOneByOne*> getListenersForTarget(const Node* node) const;
    std::size_t getListenerCount() const { return listeners_.size(); }

    // While disabled, new touches reach only the notification node's listeners (the director
    // disables it during scene transitions and while its animation is stopped). Disabling
    // cancels every touch in progress for the other listeners: their onTouchCancelled runs and
    // they hear nothing more of it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The trees whose nodes count as on screen for scene-graph listeners; the director sets
    // them.
    void setRunningScene(Scene* scene) { runningScene_ = scene; }
    void setNotificationNode(Node* node) { notificationNode_ = node; }

    // Told of every touch that begins, before any listener and whether or not dispatching is
    // enabled; it cannot claim or stop the touch. For answers that do not change what a touch
    // does (a mark at the finger). An empty function removes it.
    void setTouchBeganObserver(std::function<void(const Vec2& location)> observer) {
        touchBeganObserver_ = std::move(observer);
    }

    // Delivers a touch in design space. A began for an id already down first cancels the old
    // touch; a move, end or cancel for an unknown id is ignored.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    // Sends onTouchCancelled to every claimer of the touch except `keeper` and forgets them: the
    // keeper takes the touch over (a scroll view that starts scrolling).
    void cancelOtherClaimers(const Touch& touch, const EventListenerTouchOneByOne* keeper);
    // Cancels every touch in progress (the application went to the background).
    void cancelAllTouches();

  private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };

    void dispatchBegan(ActiveTouch& active);
    void dispatchToClaimers(ActiveTouch& active, TouchPhase phase);
    // Takes the touch from the claimers `which` selects and sends them onTouchCancelled.
    void cancelClaimers(ActiveTouch& active,
                        const std::function<bool(const EventListenerTouchOneByOne&)>& which);
    std::vector<RefPtr<EventListenerTouchOneByOne>> listenersInTouchOrder() const;
    // Appends the listeners of `candidates` whose nodes are on screen in `root`'s tree,
    // front-most first.
    void appendInDrawingOrder(const Node& root,
                              const std::vector<RefPtr<EventListenerTouchOneByOne>>& candidates,
                              std::vector<RefPtr<EventListenerTouchOneByOne>>& ordered) const;
    bool isOnScreen(const Node* node) const;
    bool isInNotificationTree(const Node* node) const;
    std::shared_ptr<ActiveTouch> findTouch(int id) const;
    void eraseTouch(const ActiveTouch& active);
    void setPausedForTarget(Node* node, bool recursive, bool paused);

    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners_;
    std::vector<std::shared_ptr<ActiveTouch>> touches_;
    Scene* runningScene_ = nullptr;
    Node* notificationNode_ = nullptr;
    unsigned long long nextRegistrationOrder_ = 1;
    bool enabled_ = true;
    std::function<void(const Vec2&)> touchBeganObserver_;
};

}  // namespace engine
