#pragma once

#include <memory>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;
class Scene;

// Hands touches to one-by-one listeners, in this order for a touch that begins:
//   1. fixed priorities below 0, lowest first;
//   2. scene-graph listeners, front-most node first (the drawing order: global z-order, then
//      the tree order), skipping those whose node or an ancestor is hidden or whose node is not
//      on the running scene;
//   3. fixed priorities of 0 and above, lowest first.
// Equal fixed priorities go in registration order. Listeners may be added or removed inside any
// handler; a listener removed during a dispatch gets nothing more. The listener and its node are
// kept alive while one of its handlers runs.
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

    // While disabled, new touches are ignored (scene transitions disable it).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The scene whose tree counts as on screen for scene-graph listeners; the director sets it.
    void setRunningScene(Scene* scene) { runningScene_ = scene; }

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
    std::vector<RefPtr<EventListenerTouchOneByOne>> listenersInTouchOrder() const;
    bool isOnScreen(const Node* node) const;
    std::shared_ptr<ActiveTouch> findTouch(int id) const;
    void eraseTouch(const ActiveTouch& active);
    void setPausedForTarget(Node* node, bool recursive, bool paused);

    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners_;
    std::vector<std::shared_ptr<ActiveTouch>> touches_;
    Scene* runningScene_ = nullptr;
    unsigned long long nextRegistrationOrder_ = 1;
    bool enabled_ = true;
};

}  // namespace engine
