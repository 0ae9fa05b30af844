#pragma once

// Plays the game model alone at simulated time, the way the main scene drives it: the model's
// per-frame tick, the scripted player's operations, the month-clear when the love of a month is
// complete, and the restart at the year's end.
//
// A simulation plays a game model of its own, a new game with the options' seed, and keeps it as
// the run ended. While a simulation lives, the model's clock is the simulated one, so only one
// simulation may live at a time.

#include <vector>

#include "game/GameManager.h"
#include "tools/sim/MonthRecord.h"
#include "tools/sim/ScriptedPlayer.h"
#include "tools/sim/SimulatedClock.h"
#include "tools/sim/SimulationOptions.h"

namespace sim {

class Simulation {
  public:
    explicit Simulation(const SimulationOptions& options);

    // Plays the options' number of school years; one record per month played, in order. The
    // last record is not finished when a month ran into the time cap, which ends the run.
    std::vector<MonthRecord> run();
    // The game as the run left it.
    const GameManager& getGame() const { return game_; }

  private:
    // False when a month ran into the time cap.
    bool playYear(int year, std::vector<MonthRecord>& records);
    MonthRecord playMonth(int year, long yearStart);
    // The frames of one second: the model ticks until a frame changes nothing, which is all that
    // the rest of the second's frames would do, since the model's clock has whole seconds.
    void runFramesOfOneSecond();

    SimulationOptions options_;
    SimulatedClock clock_;
    GameManager game_;
    ScriptedPlayer player_;
};

}  // namespace sim
