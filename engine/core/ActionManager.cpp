/*
 * Keeps the running actions grouped by node and advances them by each step's time. The groups sit
 * in a vector and are found through a map from node to index, so the two have to change together.
 * Stopping an action only empties its slot, because a step or a stop in progress may be walking
 * the vectors by index; compact() later drops what is empty and corrects the map. Actions run from
 * callbacks with time left in the step are noted in a list, which update() works through after its
 * main pass.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Action.h"
#include "engine/actions/TimeLeftInStep.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

namespace {

// Stays above every finite time left even with the epsilon taken off, so the second test in
// timeForActionRunNow() never refuses an action whose runner was already running before the step.
constexpr float kRunBeforeTheStep = std::numeric_limits<float>::infinity();

// Counts a call that walks elements and slots by index while it lives.
class StoppingScope {
  public:
    explicit StoppingScope(unsigned& depth) : depth_(depth) { ++depth_; }
    ~StoppingScope() { --depth_; }
    StoppingScope(const StoppingScope&) = delete;
    StoppingScope& operator=(const StoppingScope&) = delete;

  private:
    unsigned& depth_;
};

}  // namespace

ActionManager::Element* ActionManager::findElement(const Node* target) {
    const auto found = indexOfTarget_.find(target);
    return found == indexOfTarget_.end() ? nullptr : &elements_[found->second];
}

const ActionManager::Element* ActionManager::findElement(const Node* target) const {
    const auto found = indexOfTarget_.find(target);
    return found == indexOfTarget_.end() ? nullptr : &elements_[found->second];
}

// The paused flag counts only when the node has no live action yet. Otherwise the element keeps
// its own state, so a second action run with paused = false on a held node is held too.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->getTarget()) {
        logLine("an action runs on one node at a time; run a clone of it instead");
        return;
    }
    auto found = indexOfTarget_.find(target);
    if (found == indexOfTarget_.end()) {
        found = indexOfTarget_.emplace(target, elements_.size()).first;
        elements_.push_back({target, paused, {}});
    } else if (Element& existing = elements_[found->second];
               std::none_of(existing.slots.begin(), existing.slots.end(),
                            [](const Slot& slot) { return slot.action; })) {
        // Left over from finished actions.
        existing.paused = paused;
    }
    const std::size_t index = found->second;
    Element& element = elements_[index];
    const float timeLeft = timeForActionRunNow();
    // update() raises step_ before using it, so step numbers start at 1 and 0 marks an action run
    // outside a step, which the next update() need not skip.
    element.slots.push_back({RefPtr<Action>(action), updating_ ? step_ : 0});
    if (timeLeft > 0.0f) {
        runDuringStep_.push_back({index, element.slots.size() - 1, timeLeft});
    }
    // Comes last: element is a reference into a vector and would dangle if the start led to other
    // actions being run.
    action->startWithTarget(target);
}

// If a late action was given 0.5 and its callback fires with 0.2 left, the new action gets 0.2. If
// it fires with all 0.5 still left, the result is 0 and the new action waits for the next step.
// Each link thus gets less time than the one before, which ends the chain.
float ActionManager::timeForActionRunNow() const {
    if (!updating_) {
        return 0.0f;
    }
    const float left = TimeLeftInStep::current();
    if (left <= kTimeEpsilon || left >= timeOfLateStep_ - kTimeEpsilon) {
        return 0.0f;
    }
    return left;
}

// The local reference keeps the action alive through its own stop(). The slot must not be touched
// after that call, since stop() can run or remove actions and so move or erase it.
void ActionManager::stopSlot(Slot& slot, bool targetDestroyed) {
    if (!slot.action) {
        return;
    }
    // Cleared before stop() runs, so that whatever stop() does cannot reach this slot again.
    const RefPtr<Action> action = std::move(slot.action);
    slot.action = nullptr;
    needsCompaction_ = true;
    if (targetDestroyed) {
        action->stopForDestroyedTarget();
    } else {
        action->stop();
    }
}

void ActionManager::stopSlotsOf(std::size_t element, bool targetDestroyed) {
    // Holds compaction back while indices are in use. The size is read anew on each pass, so an
    // action that a stop() adds to this element is stopped as well.
    const StoppingScope scope(stopping_);
    // stop() may run or remove actions; look the element up by index every time.
    for (std::size_t i = 0; i < elements_[element].slots.size(); ++i) {
        stopSlot(elements_[element].slots[i], targetDestroyed);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Element* element = findElement(action->getOriginalTarget());
    if (!element) {
        return;
    }
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].action.get() == action) {
            stopSlot(element->slots[i], false);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* element = findElement(target);
    if (!element) {
        return;
    }
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        Slot& slot = element->slots[i];
        if (slot.action && slot.action->getTag() == tag) {
            stopSlot(slot, false);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    const auto found = indexOfTarget_.find(target);
    if (found == indexOfTarget_.end()) {
        return;
    }
    stopSlotsOf(found->second, false);
    compact();
}

void ActionManager::removeDestroyedTarget(const Node* target) {
    const auto found = indexOfTarget_.find(target);
    if (found == indexOfTarget_.end()) {
        return;
    }
    const std::size_t index = found->second;
    // A step in progress walks past the element without holding the node, and a node made at
    // the same address gets an element of its own.
    indexOfTarget_.erase(found);
    elements_[index].target = nullptr;
    stopSlotsOf(index, true);
    compact();
}

void ActionManager::removeAllActions() {
    {
        const StoppingScope scope(stopping_);
        for (std::size_t e = 0; e < elements_.size(); ++e) {
            stopSlotsOf(e, false);
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) {
        return nullptr;
    }
    for (const Slot& slot : element->slots) {
        if (slot.action && slot.action->getTag() == tag) {
            return slot.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    if (!element) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(element->slots.begin(), element->slots.end(),
                                                  [](const Slot& slot) { return slot.action; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const Element& element : elements_) {
        // An element whose node was destroyed has a null target, which is never a key of the map,
        // and so adds 0.
        count += getNumberOfRunningActionsInTarget(element.target);
    }
    return count;
}

// Does nothing for a node without an element: the pause is not remembered, and a later addAction()
// brings its own flag.
void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = findElement(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = findElement(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt) {
    const bool nested = updating_;
    const float outerLateStep = timeOfLateStep_;
    updating_ = true;
    timeOfLateStep_ = kRunBeforeTheStep;
    ++step_;
    const std::uint64_t thisStep = step_;
    // Only the points where actions fire have time left to give to the actions they run.
    const TimeLeftInStep noneLeft(0.0f);
    // Indices, not references: callbacks may add elements or slots and so move the vectors.
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        if (elements_[e].paused) {
            continue;
        }
        const RefPtr<Node> keepTarget(elements_[e].target);
        for (std::size_t i = 0; i < elements_[e].slots.size(); ++i) {
            const Slot& slot = elements_[e].slots[i];
            if (!slot.action || slot.addedInStep == thisStep) {
                continue;
            }
            stepSlot(e, i, dt);
            if (elements_[e].paused) {
                break;
            }
        }
    }
    stepActionsRunDuringTheStep();
    timeOfLateStep_ = outerLateStep;
    // Restored before compact(), which does nothing while updating_ is set. After a nested
    // update() it stays set, and the outer call compacts.
    updating_ = nested;
    compact();
}

void ActionManager::stepSlot(std::size_t element, std::size_t slot, float dt) {
    const RefPtr<Action> action = elements_[element].slots[slot].action;
    action->step(dt);
    Slot& after = elements_[element].slots[slot];
    // A callback may have stopped the action during step() and left the slot empty; the comparison
    // keeps it from being stopped twice.
    if (after.action == action && action->isDone()) {
        stopSlot(after, false);
    }
}

void ActionManager::stepActionsRunDuringTheStep() {
    // They may run more in turn, which join the end of the list.
    for (std::size_t k = 0; k < runDuringStep_.size(); ++k) {
        const LateStart late = runDuringStep_[k];
        const Element& element = elements_[late.element];
        // A paused entry is skipped and its time is lost when the list is cleared; the action goes
        // on with a later step.
        if (!element.slots[late.slot].action || element.paused) {
            continue;
        }
        const RefPtr<Node> keepTarget(element.target);
        timeOfLateStep_ = late.time;
        stepSlot(late.element, late.slot, late.time);
    }
    runDuringStep_.clear();
}

// Moves the kept elements forward in their old order and corrects the map. With three elements of
// which only the middle one is empty, the last moves from index 2 to 1, its map entry becomes 1,
// and the vector shrinks to 2.
void ActionManager::compact() {
    if (updating_ || stopping_ > 0 || !needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element& element = elements_[i];
        std::erase_if(element.slots, [](const Slot& slot) { return !slot.action; });
        if (element.slots.empty()) {
            if (element.target) {
                indexOfTarget_.erase(element.target);
            }
            continue;
        }
        if (kept != i) {
            elements_[kept] = std::move(element);
            indexOfTarget_[elements_[kept].target] = kept;
        }
        ++kept;
    }
    elements_.resize(kept);
}

}  // namespace engine
