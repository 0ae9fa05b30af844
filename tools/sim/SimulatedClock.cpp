/*
 * Installs a provider that reads now_ through this, so copying is disabled.
 */
#include "tools/sim/SimulatedClock.h"

#include "game/Clock.h"

namespace sim {

SimulatedClock::SimulatedClock(long start) : now_(start) {
    setNowProvider([this] { return now_; });
}

SimulatedClock::~SimulatedClock() {
    resetNowProvider();
}

}  // namespace sim
