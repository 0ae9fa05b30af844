#pragma once

// The time the game model sees while a simulation runs. While an instance lives, getNow() answers
// its time instead of the system clock's, so a whole school year passes in a moment.

namespace sim {

class SimulatedClock {
  public:
    explicit SimulatedClock(long start);
    ~SimulatedClock();
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;

    long now() const { return now_; }
    void advance(long seconds) { now_ += seconds; }

  private:
    long now_;
};

}  // namespace sim
