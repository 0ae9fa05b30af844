/*
 * Checks where fans sit and who gets which seat. Seat numbers map to fixed positions, rebuilding
 * fills the seats from zero, and a newcomer either takes over an occupied seat or gets the lowest
 * free one. The room remembers the seat given last, and the tests read it after each step.
 */
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "tests/scenes/room_test_support.h"

namespace {

using State = OtakuCharacter::OtakuState;

TEST_F(RoomTest, SeatsFanOutFromTheCentreInRowsTwentyApart) {
    // The columns alternate around 295 in steps of 50, right before left: column 1 is 345, column
    // 2 is 245, column 15 is 295 + 8 * 50 = 695.
    const float columnXs[] = {295, 345, 245, 395, 195, 445, 145, 495,
                              95,  545, 45,  595, -5,  645, -55, 695};
    for (int column = 0; column < 16; ++column) {
        EXPECT_EQ(room->getOtakuSeatPos(column), engine::Vec2(columnXs[column], 340.0f))
            << "column " << column;
    }
    EXPECT_EQ(room->getOtakuSeatPos(16), engine::Vec2(295.0f, 320.0f));
    // Seat 95 is 5 * 16 + 15: the sixth row, 340 - 5 * 20 = 240, and the last column.
    EXPECT_EQ(room->getOtakuSeatPos(95), engine::Vec2(695.0f, 240.0f));
}

TEST_F(RoomTest, RebuildingSeatsTheLineAndPutsTheCorridorInItsArea) {
    rebuildRoom(MONTH_MAY, 5, 16);

    ASSERT_EQ(seatedFans().size(), 16u);
    for (const OtakuCharacter* fan : seatedFans()) {
        EXPECT_EQ(fan->getPosition(), room->getOtakuSeatPos(fan->getSeatNumber()));
        EXPECT_EQ(fan->getState(), State::Seated);
    }
    ASSERT_EQ(corridorFans().size(), 5u);
    for (const OtakuCharacter* fan : corridorFans()) {
        EXPECT_TRUE(RoomLayer::CORRIDOR_RECT.containsPoint(fan->getPosition()));
    }
    EXPECT_EQ(room->getLastSeat(), 15);
}

TEST_F(RoomTest, TheSeventeenthFanInMayTakesSeatZeroWhileItsOccupantFadesOut) {
    rebuildRoom(MONTH_MAY, 1, 16);
    OtakuCharacter* occupant = nullptr;
    for (OtakuCharacter* fan : seatedFans()) {
        if (fan->getSeatNumber() == 0) {
            occupant = fan;
        }
    }
    ASSERT_NE(occupant, nullptr);
    // Leaving ends with removal from the room. This reference keeps the occupant alive so that its
    // missing parent can still be read.
    const engine::RefPtr<OtakuCharacter> keepOccupant(occupant);
    OtakuCharacter* const newcomer = corridorFans().front();

    room->otakuTapCallback(newcomer);

    EXPECT_EQ(newcomer->getSeatNumber(), 0);
    EXPECT_EQ(newcomer->getSeatPos(), room->getOtakuSeatPos(0));
    EXPECT_EQ(room->getLastSeat(), 0);
    EXPECT_EQ(occupant->getState(), State::Leaving);
    step(2.9f);
    EXPECT_NE(occupant->getParent(), nullptr) << "the fade takes 3 s";
    step(0.2f);
    EXPECT_EQ(occupant->getParent(), nullptr);
}

TEST_F(RoomTest, AFreeSeatIsAlwaysTheLowestOneWhateverWasGivenLast) {
    rebuildRoom(MONTH_MAY, 0, 3);
    const engine::RefPtr<OtakuCharacter> fan = OtakuCharacter::create();
    room->setOtakuInSeatsRandom(fan.get(), 10);
    ASSERT_EQ(room->getLastSeat(), 10);

    // A seat number of -1 asks for a free seat. Seats 0 to 2 are filled by the rebuild, so 3 is
    // given, not 11, the one after the last.
    EXPECT_EQ(room->setOtakuInSeatsRandom(fan.get(), -1), room->getOtakuSeatPos(3));
    EXPECT_EQ(fan->getSeatNumber(), 3);
    EXPECT_TRUE(room->isSeatTaken(3));
}

}  // namespace
