#pragma once

// How a simulation is played.

#include <cstdint>

#include "tools/sim/BuyingStrategy.h"

namespace sim {

struct SimulationOptions {
    // School years, each ended by the restart at the year's end.
    int years = 1;
    // Taps per simulated second while a fan waits in the corridor.
    double tapsPerSecond = 2.0;
    BuyingStrategy strategy = BuyingStrategy::Cheapest;
    // Seeds both of the game's random sources.
    std::uint32_t seed = 1;
    // A month still short of its love after this long is reported as not finished and ends the
    // run: the player can neither go on nor restart.
    long monthTimeCapSeconds = 30L * 24 * 3600;
};

}  // namespace sim
