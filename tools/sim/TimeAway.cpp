/*
 * Ticks the model through a second's frames and moves the clock while the game is in the
 * background.
 */
#include "tools/sim/TimeAway.h"

#include <tuple>

#include "game/GameManager.h"

namespace sim {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;

// What a frame of the model's tick can change.
auto getTickState(const GameManager& game) {
    return std::make_tuple(game.crowd().getAppearingOtaNum(), game.getLastOtaAppearedTime(),
                           game.lives().getLivePoint(),
                           game.lives().getLastLivePointRecoveredTime());
}

}  // namespace

void runFramesOfOneSecond(GameManager& game) {
    // At most 60 frames run per call, so a longer catch-up goes on in the next second.
    for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
        const auto before = getTickState(game);
        game.update(FRAME_SECONDS);
        if (getTickState(game) == before) {
            return;
        }
    }
}

void spendTimeAway(GameManager& game, SimulatedClock& clock, long seconds) {
    game.onEnterBackground();
    // The clock moves between the two calls, so the model leaves at the old time and returns at
    // the new one.
    clock.advance(seconds);
    game.onEnterForeground();
}

}  // namespace sim
