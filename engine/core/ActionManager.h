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
// An action run before a step advances by that step's full dt. One run during a step, from the
// callback of an action that fires at a point inside it (an instant action such as a CallFunc,
// or an interval action reaching its end), starts at that point: once the actions already
// running have stepped, it advances by the time of the step left after the point, so that
// actions chained from callbacks keep exact time. It starts with the next step instead when
// no time is left after the point, or when it would get as much time as the action whose
// callback ran it (that action was run in this step too and no time has passed since): a chain
// of actions that take no time thus moves on by one link per frame and never hangs the frame.
// Actions run at any other moment of a step start with the next step. A finished action is
// stopped and dropped. Stopping or running actions inside an action's callback is safe; the
// node and the action are kept alive while the action steps. Stopping an action may release
// other nodes, and with them their actions, even while actions are being stopped.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    // The target is being destroyed: ends its actions without letting them reach it
    // (Action::stopForDestroyedTarget) and forgets the node at once, so that nothing later in
    // this step takes hold of it again.
    void removeDestroyedTarget(const Node* target);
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
    // An action run from a callback during a step, and the time of that step it still gets.
    struct LateStart {
        std::size_t element;
        std::size_t slot;
        float time;
    };
    struct Element {
        Node* target = nullptr;
        bool paused = false;
        std::vector<Slot> slots;
    };

    Element* findElement(const Node* target);
    const Element* findElement(const Node* target) const;
    void stopSlot(Slot& slot, bool targetDestroyed);
    void stopSlotsOf(std::size_t element, bool targetDestroyed);
    float timeForActionRunNow() const;
    void stepSlot(std::size_t element, std::size_t slot, float dt);
    void stepActionsRunDuringTheStep();
    void compact();

    std::vector<Element> elements_;
    std::unordered_map<const Node*, std::size_t> indexOfTarget_;
    // In the order run. Indices stay valid during a step: slots and elements are only dropped
    // between steps, and a slot only ever holds the action it was made for, or none.
    std::vector<LateStart> runDuringStep_;
    // The time given to the action stepping now when it was itself run during this step;
    // infinite for the actions that were running before the step.
    float timeOfLateStep_ = 0.0f;
    std::uint64_t step_ = 0;
    bool updating_ = false;
    // How many calls are stopping actions by index. Compaction waits for the outermost one:
    // a stop can release another node, whose actions go in a nested call.
    unsigned stopping_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
