#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class Event;
class Node;
class Touch;

// A listener for one touch at a time. onTouchBegan says whether the listener claims the touch;
// only claimers get the moves, the end and the cancellation of that touch. A swallowing
// listener that claims a touch hides it from every listener after it.
//
// Register it with EventDispatcher, either with a fixed priority or with a node's scene-graph
// priority. A listener belongs to at most one registration.
class EventListenerTouchOneByOne : public Ref {
  public:
    static RefPtr<EventListenerTouchOneByOne> create();
    bool init(const InitKey&) { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    // A disabled listener gets no new touches (touches it already claimed still reach it).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // A scene-graph listener that sees touches before every listener of its node's descendants,
    // though its node draws behind them: for containers that watch drags over their content
    // (scroll views).
    void setPrecedesDescendants(bool precedes) { precedesDescendants_ = precedes; }
    bool precedesDescendants() const { return precedesDescendants_; }

    // The node of a scene-graph registration; null for a fixed priority or none.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    // Paused with its node (Node::pause, or while the node is off the running scene).
    bool isPaused() const { return paused_; }

  private:
    friend class EventDispatcher;

    bool swallowTouches_ = false;
    bool enabled_ = true;
    bool precedesDescendants_ = false;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long registrationOrder_ = 0;
};

}  // namespace engine
