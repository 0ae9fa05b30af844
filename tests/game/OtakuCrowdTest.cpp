/*
 * Checks the two lists of waiting fans without a game around them: the corridor, where fans appear
 * and are tapped, and the line they join. Both keep their order of arrival, so the oldest fan is
 * at index 0.
 */
#include "game/OtakuCrowd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

TEST(OtakuCrowdTest, TheCorridorLetsOutTheFirstFanOfTheTappedKind) {
    OtakuCrowd crowd;
    // Kind 23 is the rare form of kind 3, yet a tap on 3 must match the exact number and take the
    // 3 at the front.
    crowd.setCorridor({3, 23, 3, 0});
    EXPECT_TRUE(crowd.leaveCorridor(3));
    EXPECT_THAT(crowd.getCorridor(), ElementsAre(23, 3, 0));
    EXPECT_FALSE(crowd.leaveCorridor(5)) << "no fan of the kind: nothing leaves";
    EXPECT_THAT(crowd.getCorridor(), ElementsAre(23, 3, 0));
    crowd.appearInCorridor(7);
    EXPECT_EQ(crowd.getAppearingOtaNum(), 4);
    EXPECT_EQ(crowd.getAppearingOtakuType(3), 7);
}

TEST(OtakuCrowdTest, AnIndexOutsideEitherListReadsAsNoFan) {
    OtakuCrowd crowd;
    crowd.setCorridor({1});
    crowd.setLine({2});
    // Both lists hold one fan, so 1 is the first index past the end.
    for (const int index : {-1, 1, 100}) {
        EXPECT_EQ(crowd.getAppearingOtakuType(index), -1) << index;
        EXPECT_EQ(crowd.getOtakuAtLinePos(index), -1) << index;
    }
}

TEST(OtakuCrowdTest, ARareFanIsSeenInTheCorridorOnlyWhileItWaits) {
    OtakuCrowd crowd;
    crowd.setCorridor({0, 9});
    EXPECT_FALSE(crowd.isRareOtakuAppearing());
    // Kind 29 is rare because rare kinds start at 20; the ordinary 9 above did not count.
    crowd.appearInCorridor(29);
    EXPECT_TRUE(crowd.isRareOtakuAppearing());
    crowd.leaveCorridor(29);
    EXPECT_FALSE(crowd.isRareOtakuAppearing());
}

// A full line lets its oldest fan go for the new one, and says so.
TEST(OtakuCrowdTest, AFullLineLetsItsOldestFanGo) {
    OtakuCrowd crowd;
    EXPECT_FALSE(crowd.addOtakuToLine(1, 2));
    EXPECT_FALSE(crowd.addOtakuToLine(2, 2));
    EXPECT_TRUE(crowd.addOtakuToLine(3, 2));
    EXPECT_THAT(crowd.getLine(), ElementsAre(2, 3));
    crowd.clearLine();
    EXPECT_EQ(crowd.getOtakuLineSize(), 0);
}
