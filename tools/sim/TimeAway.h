#pragma once

// The model's side of the frames and of the time the player spends away from the game.

#include "tools/sim/SimulatedClock.h"

class GameManager;

namespace sim {

// The frames of one second: the model ticks until a frame changes nothing, which is all that the
// rest of the second's frames would do, since the model's clock has whole seconds. After an
// absence the ticks catch up as the game's do: one fan per frame while the timer lags behind the
// clock, one live point per frame while an hour's recovery is due.
void runFramesOfOneSecond(GameManager& game);

// The player leaves the game for `seconds`: it goes to the background, the clock moves on, and it
// comes back to the foreground. Nothing ticks meanwhile; the next frames catch up.
void spendTimeAway(GameManager& game, SimulatedClock& clock, long seconds);

}  // namespace sim
