#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on its target, steps it
// every frame with the frame's dt and stops it when it is done.
//
// Stepping carries time across boundaries: `step(dt)` returns the part of dt the action did not
// need because it finished inside it, so that containers hand it to what comes next.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started, to run on another node.
    virtual RefPtr<Action> clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Ends the action early or after it is done; afterwards it has no target. While the target
    // is being destroyed it runs with no target at all (see stopForDestroyedTarget).
    virtual void stop();
    // Ends the action because its target is being destroyed. The action lets go of the target
    // first (getTarget() and getOriginalTarget() become null) and then runs stop(), so that what
    // stop() does besides still happens (a music fade still pauses the music) but nothing can
    // reach the half-destroyed node. Containers end their running actions this way first.
    virtual void stopForDestroyedTarget();
    // Moves the action on by dt seconds; returns the leftover time once it is done, else 0.
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;

    // The node it runs on while started; null before and after.
    Node* getTarget() const { return target_; }
    // The node it was last started on (kept after stop).
    Node* getOriginalTarget() const { return originalTarget_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  private:
    // First, so that it fills the room the reference count leaves before the pointers: actions are
    // stepped by the thousand each frame and their size shows in the frame time.
    int tag_ = INVALID_TAG;

  protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
};

// clone() with the static type kept.
template <typename T>
RefPtr<T> cloneAction(const T& action) {
    return RefPtr<T>::adopt(static_cast<T*>(action.clone().detach()));
}

}  // namespace engine
