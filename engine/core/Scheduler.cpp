/*
 * Steps node updates and timed callbacks, kept in two vectors in the order they were added.
 * Callbacks may schedule, unschedule or start another step, so nothing is erased while a step
 * runs: removal only marks an entry, and compact() drops the marked ones when the outermost step
 * ends, or at once outside a step. New entries carry the number of the current step, which makes
 * that step pass over them. Entries hold plain node pointers, so a node has to be unscheduled
 * before it is destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

// An entry already present keeps its own paused state, whatever `paused` says. One marked as
// removed does not count, so a node unscheduled and scheduled again within a step gets a new entry
// at the end.
void Scheduler::scheduleUpdate(Node* target, bool paused) {
    for (const UpdateEntry& entry : updates_) {
        if (entry.target == target && !entry.removed) {
            return;
        }
    }
    updates_.push_back({target, paused, false, stampForNewEntry()});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target && !entry.removed) {
            entry.removed = true;
            needsCompaction_ = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // A replacement starts afresh, with no elapsed time or calls, and moves to the end of the
    // order.
    unschedule(key, target);
    Timer timer;
    timer.callback = std::move(callback);
    timer.target = target;
    timer.key = key;
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.repeat = repeat;
    // resumeTarget() ignores a null target, so a callback of no node that started paused could
    // never be resumed.
    timer.paused = paused && target != nullptr;
    timer.addedInStep = stampForNewEntry();
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (Timer& timer : timers_) {
        if (!timer.removed && timer.target == target && timer.key == key) {
            timer.removed = true;
            needsCompaction_ = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        return !timer.removed && timer.target == target && timer.key == key;
    });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) {
            entry.removed = true;
            needsCompaction_ = true;
        }
    }
    for (Timer& timer : timers_) {
        if (timer.target == target) {
            timer.removed = true;
            needsCompaction_ = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry& entry : updates_) {
        entry.removed = true;
    }
    for (Timer& timer : timers_) {
        timer.removed = true;
    }
    needsCompaction_ = true;
    if (!updating_) {
        compact();
    }
}

// step() passes over paused entries, so a timer gathers no time while paused and later goes on
// from its old `elapsed`.
void Scheduler::pauseTarget(const Node* target) {
    if (!target) {
        return;
    }
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) {
            entry.paused = true;
        }
    }
    for (Timer& timer : timers_) {
        if (timer.target == target) {
            timer.paused = true;
        }
    }
}

void Scheduler::resumeTarget(const Node* target) {
    if (!target) {
        return;
    }
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) {
            entry.paused = false;
        }
    }
    for (Timer& timer : timers_) {
        if (timer.target == target) {
            timer.paused = false;
        }
    }
}

void Scheduler::update(float dt) {
    step(dt, nullptr);
}

void Scheduler::updateSubtree(float dt, const Node& root) {
    step(dt, &root);
}

void Scheduler::step(float dt, const Node* root) {
    // Walks up the parents in search of `root`. A null target has no parents to walk, so it is
    // outside whenever a root is given.
    const auto outside = [root](const Node* target) {
        if (!root) {
            return false;
        }
        for (const Node* n = target; n; n = n->getParent()) {
            if (n == root) {
                return false;
            }
        }
        return true;
    };
    // A callback may start a step of its own. The inner step has to leave `updating_` set, or it
    // would compact the vectors while the outer loop still relies on its indices.
    const bool nested = updating_;
    updating_ = true;
    ++step_;
    // Indices, not references: callbacks may append entries and so move the vectors.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        const UpdateEntry& entry = updates_[i];
        if (entry.removed || entry.paused || entry.addedInStep == step_ || outside(entry.target)) {
            continue;
        }
        const RefPtr<Node> keepAlive(entry.target);
        keepAlive->update(dt);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& timer = timers_[i];
        if (timer.removed || timer.paused || timer.addedInStep == step_ || outside(timer.target)) {
            continue;
        }
        runTimer(i, dt);
    }
    updating_ = nested;
    if (!updating_) {
        compact();
    }
}

// Adds the step's time, then fires for as long as enough of it is left. With a delay of 0.5, an
// interval of 0.1 and a step of 0.7, the callback runs three times and receives 0.5, 0.1 and 0.1.
void Scheduler::runTimer(std::size_t index, float dt) {
    const RefPtr<Node> keepAlive(timers_[index].target);
    timers_[index].elapsed += dt;
    while (true) {
        Timer& timer = timers_[index];
        const bool first = timer.timesFired == 0;
        const float wait = first && timer.delay > 0.0f ? timer.delay : timer.interval;
        float passed = 0.0f;
        if (wait <= 0.0f) {
            // Every step: fire once with the time of the step.
            passed = timer.elapsed;
            timer.elapsed = 0.0f;
        } else if (timer.elapsed + kTimeEpsilon >= wait) {
            passed = wait;
            // The epsilon lets a timer fire slightly early, which would otherwise leave a negative
            // rest.
            timer.elapsed = std::max(0.0f, timer.elapsed - wait);
        } else {
            return;
        }
        ++timer.timesFired;
        // `repeat` counts the calls after the first: with 2, the third call is the last.
        const bool last = timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat;
        if (last) {
            timer.removed = true;
            needsCompaction_ = true;
        }
        // Moved out while it runs: a callback that schedules more may move the vector.
        Callback callback = std::move(timer.callback);
        callback(passed);
        // Looked up again because the callback may have moved the vector. The index still fits, as
        // nothing is erased during a step.
        Timer& after = timers_[index];
        after.callback = std::move(callback);
        if (last || after.removed || after.paused || wait <= 0.0f) {
            return;
        }
    }
}

void Scheduler::compact() {
    if (!needsCompaction_) {
        return;
    }
    // Cleared first, so that a removal made by a destructor further down can set it again.
    needsCompaction_ = false;
    std::erase_if(updates_, [](const UpdateEntry& entry) { return entry.removed; });
    // A callback may hold the last reference to a node whose destructor unschedules its own
    // timers and so comes back here: the removed timers leave the list first and are destroyed
    // only once the list is whole again.
    std::vector<Timer> removed;
    std::vector<Timer> kept;
    kept.reserve(timers_.size());
    for (Timer& timer : timers_) {
        (timer.removed ? removed : kept).push_back(std::move(timer));
    }
    timers_ = std::move(kept);
}

}  // namespace engine
