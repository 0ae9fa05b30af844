#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

// Steps the running actions of every node, once per frame, in the order the nodes got their
// first action and then in the order the actions were run. It holds the actions, not the
// nodes: a node that goes away takes its actions with it.
//
// An action run before a step advances by that step's full dt; one run during a step (from
// another action's callback) starts with the next step. A finished action is stopped and
// dropped. Stopping or running actions inside an action's callback is safe; the node and the
// action are kept alive while the action steps.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

  private:
    struct Slot {
        RefPtr<Action> action;
        std::uint64_t addedInStep = 0;
    };
    struct Element {
        Node* target = nullptr;
        bool paused = false;
        std::vector<Slot> slots;
    };

    Element* findElement(const Node* target);
    const Element* findElement(const Node* target) const;
    void stopSlot(Slot& slot);
    void compact();

    std::vector<Element> elements_;
    std::unordered_map<const Node*, std::size_t> indexOfTarget_;
    std::uint64_t step_ = 0;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
