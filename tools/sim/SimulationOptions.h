#pragma once

// How a simulation is played.

#include <cstdint>
#include <optional>

#include "tools/sim/BalanceTables.h"
#include "tools/sim/BuyingStrategy.h"

namespace sim {

// A player who comes back to the game now and then: a session of play starts every period and
// lasts its play time; between sessions the game is in the background.
struct PlaySessions {
    long playSeconds = 5 * 60;
    long periodSeconds = 3 * 3600;
};

struct SimulationOptions {
    // School years, each ended by the restart at the year's end.
    int years = 1;
    // Taps per simulated second while a fan waits in the corridor.
    double tapsPerSecond = 2.0;
    BuyingStrategy strategy = BuyingStrategy::Cheapest;
    // Whether the player takes the room's advertising offers and watches their videos.
    bool watchesVideos = false;
    // Seeds both of the game's random sources.
    std::uint32_t seed = 1;
    // A month still short of its love after this much play is reported as not finished and ends
    // the run: the player can neither go on nor restart.
    long monthTimeCapSeconds = 30L * 24 * 3600;
    // None: continuous play, the player never leaves the game.
    std::optional<PlaySessions> sessions;
    // The tables the rules read during the run; none: the game's own.
    std::optional<BalanceTables> tables;
};

}  // namespace sim
