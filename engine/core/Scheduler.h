#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame updates of nodes and timed callbacks. Each step first runs the scheduled updates
// (in the order they were scheduled), then the timed callbacks (likewise). A timer carries
// leftover time over: a 0.1 s timer stepped by 1 s fires ten times in that step, in order.
// Scheduling and unscheduling inside any callback is safe; what is scheduled during a step
// starts with the next one. The target node is kept alive while its callback runs.
class Scheduler {
  public:
    static constexpr unsigned REPEAT_FOREVER = ~0u;
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->update(dt) every step. Scheduling it again changes nothing.
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    // Calls `callback` every `interval` seconds (0: once every step, with the step's dt),
    // `repeat` + 1 times, the first time after `delay` seconds when it is positive. The
    // callback receives the time since its previous call. A callback with the same target and
    // key replaces the earlier one. `target` may be null for callbacks of no node; they are
    // never paused.
    void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // Everything of the target, its update included.
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    // A step of only the updates and timers whose target is `root` or one of its descendants;
    // the others, callbacks of no node included, wait. The director steps its notification node
    // this way while the running scene is frozen.
    void updateSubtree(float dt, const Node& root);

  private:
    struct UpdateEntry {
        Node* target = nullptr;
        bool paused = false;
        bool removed = false;
        std::uint64_t addedInStep = 0;
    };
    struct Timer {
        Callback callback;
        Node* target = nullptr;
        std::string key;
        float interval = 0.0f;
        float delay = 0.0f;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        float elapsed = 0.0f;
        bool paused = false;
        bool removed = false;
        std::uint64_t addedInStep = 0;
    };

    // Steps everything when `root` is null.
    void step(float dt, const Node* root);
    void runTimer(std::size_t index, float dt);
    void compact();
    std::uint64_t stampForNewEntry() const { return updating_ ? step_ : 0; }

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::uint64_t step_ = 0;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
