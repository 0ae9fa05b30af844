#pragma once

// Plays the game model alone at simulated time, the way the main scene drives it: the model's
// per-frame tick, the scripted player's operations, the month-clear when the love of a month is
// complete, and the restart at the year's end.
//
// A simulation plays a game model of its own, a new game with the options' seed, and keeps it as
// the run ended. While a simulation lives, the model's clock is the simulated one and the rules
// read the options' tables, so only one simulation may live at a time.
//
// With play sessions the player leaves the game when a session's play time is over and comes
// back at the next session's start: the game goes to the background, the clock moves on by the
// time away, and on the return the model's tick catches up as it does after any absence (the
// corridor fills, one fan per 10 s of absence, up to its capacity; a live point comes back per
// hour away).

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
    // The rules read the game's own tables again.
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays the options' number of school years; one record per month played, in order. The
    // last record is not finished when a month ran into the time cap, which ends the run.
    std::vector<MonthRecord> run();
    // The game as the run left it.
    const GameManager& getGame() const { return game_; }

  private:
    // False when a month ran into the time cap.
    bool playYear(int year, std::vector<MonthRecord>& records);
    MonthRecord playMonth(int year, const PlayMoment& yearStart);
    // One second of play is over; at the end of a session the player leaves until the next.
    void passOneSecondOfPlay();
    PlayMoment now() const { return {playSeconds_, clock_.now()}; }

    SimulationOptions options_;
    SimulatedClock clock_;
    // Play since the run began, and within the current session.
    long playSeconds_ = 0;
    long sessionPlayed_ = 0;
    GameManager game_;
    ScriptedPlayer player_;
};

}  // namespace sim
