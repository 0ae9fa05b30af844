// Seats: which one a fan takes and where it stands.

#include <cmath>

#include "characters/OtakuCharacter.h"
#include "game/GameManager.h"
#include "scenes/RoomLayer.h"

namespace {

constexpr int SEATS_PER_ROW = 16;
constexpr float SEAT_CENTRE_X = 320.0f;
constexpr float SEAT_SPACING_X = 50.0f;
constexpr float FRONT_ROW_Y = 340.0f;
constexpr float ROW_SPACING = 20.0f;
// A live's audience covers the floor down to the corridor.
constexpr float LIVE_ROW_SPACING = 65.0f;

}  // namespace

engine::Vec2 RoomLayer::getOtakuSeatPos(int seat) const {
    const int column = seat % SEATS_PER_ROW;
    const int row = seat / SEATS_PER_ROW;
    // Columns fan out from the centre: even ones to the left, odd ones to the right.
    const float side = column % 2 == 1 ? 1.0f : -1.0f;
    const float x =
        std::trunc(SEAT_CENTRE_X + (static_cast<float>(column / 2) + 0.5f) * SEAT_SPACING_X * side);
    const float y =
        FRONT_ROW_Y - static_cast<float>(row) * (live.isInLive() ? LIVE_ROW_SPACING : ROW_SPACING);
    return {x, y};
}

engine::Vec2 RoomLayer::setOtakuInSeatsRandom(OtakuCharacter* otaku, int seat) {
    if (seat < 0) {
        const int capacity =
            getGameState()->getOtakuLineSizeMax(getGameState()->calendar().getCurrentMonth());
        seat = (lastSeat + 1) % capacity;
        for (int free = 0; free < capacity; ++free) {
            if (!seatTaken[free]) {
                seat = free;
                break;
            }
        }
    }
    seatTaken[seat] = true;
    otaku->setSeatNumber(seat);
    lastSeat = seat;
    return getOtakuSeatPos(seat);
}
