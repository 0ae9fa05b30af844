#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::Element* ActionManager::findElement(const Node* target) {
    const auto found = indexOfTarget_.find(target);
    return found == indexOfTarget_.end() ? nullptr : &elements_[found->second];
}

const ActionManager::Element* ActionManager::findElement(const Node* target) const {
    const auto found = indexOfTarget_.find(target);
    return found == indexOfTarget_.end() ? nullptr : &elements_[found->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->getTarget()) {
        logLine("an action runs on one node at a time; run a clone of it instead");
        return;
    }
    Element* element = findElement(target);
    if (!element) {
        indexOfTarget_[target] = elements_.size();
        elements_.push_back({target, paused, {}});
        element = &elements_.back();
    } else if (std::none_of(element->slots.begin(), element->slots.end(),
                            [](const Slot& slot) { return slot.action; })) {
        // Left over from a node that went away during this step, or from finished actions.
        element->paused = paused;
    }
    element->slots.push_back({RefPtr<Action>(action), updating_ ? step_ : 0});
    action->startWithTarget(target);
}

void ActionManager::stopSlot(Slot& slot) {
    if (!slot.action) {
        return;
    }
    // Cleared before stop() runs, so that whatever stop() does cannot reach this slot again.
    const RefPtr<Action> action = std::move(slot.action);
    slot.action = nullptr;
    needsCompaction_ = true;
    action->stop();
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
            stopSlot(element->slots[i]);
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
            stopSlot(slot);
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
    const std::size_t index = found->second;
    // stop() may run or remove actions; look the element up by index every time.
    for (std::size_t i = 0; i < elements_[index].slots.size(); ++i) {
        stopSlot(elements_[index].slots[i]);
    }
    compact();
}

void ActionManager::removeAllActions() {
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        for (std::size_t i = 0; i < elements_[e].slots.size(); ++i) {
            stopSlot(elements_[e].slots[i]);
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
        count += getNumberOfRunningActionsInTarget(element.target);
    }
    return count;
}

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
    updating_ = true;
    ++step_;
    const std::uint64_t thisStep = step_;
    // Indices, not references: callbacks may add elements or slots and so move the vectors.
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        if (elements_[e].paused) {
            continue;
        }
        const RefPtr<Node> keepTarget(elements_[e].target);
        for (std::size_t i = 0; i < elements_[e].slots.size(); ++i) {
            Slot& slot = elements_[e].slots[i];
            if (!slot.action || slot.addedInStep == thisStep) {
                continue;
            }
            const RefPtr<Action> action = slot.action;
            action->step(dt);
            Slot& after = elements_[e].slots[i];
            if (after.action == action && action->isDone()) {
                stopSlot(after);
            }
            if (elements_[e].paused) {
                break;
            }
        }
    }
    updating_ = nested;
    compact();
}

void ActionManager::compact() {
    if (updating_ || !needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element& element = elements_[i];
        std::erase_if(element.slots, [](const Slot& slot) { return !slot.action; });
        if (element.slots.empty()) {
            indexOfTarget_.erase(element.target);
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
