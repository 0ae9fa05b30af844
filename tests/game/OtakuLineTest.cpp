/*
 * Follows a tapped fan through the game: it leaves the corridor, joins the line, brings love and
 * raises the tap counter of its kind. The tests place fans with forced appearances, so neither
 * timer nor chance gets in the way. Others check how long the line may grow, which kinds may fill
 * it, and how bonuses change the love of a tap. Rare kinds are the ordinary numbers plus
 * RARE_OTAKU_OFFSET.
 */
#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using OtakuLineTest = GameManagerTest;

TEST_F(OtakuLineTest, ATapMovesTheFanFromTheCorridorIntoTheLine) {
    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    game->appearOneOtaWithType(FAN_GIRL_STUDENT, true);
    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    // Both flags start as true, so reading false afterwards proves that the call wrote them.
    bool levelUp = true;
    bool overflow = true;
    // 0 means that a fan left. The first of the two boys goes, so the girl moves up to index 0.
    // His 20 love is far below April's need of 500, hence no level-up.
    EXPECT_EQ(game->disappearOneOta(FAN_BOY_STUDENT, &levelUp, &overflow), 0);
    EXPECT_FALSE(levelUp);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 2);
    EXPECT_EQ(game->crowd().getAppearingOtakuType(0), FAN_GIRL_STUDENT);
    EXPECT_EQ(game->crowd().getAppearingOtakuType(1), FAN_BOY_STUDENT);
    EXPECT_EQ(game->calendar().getLove(), 20);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 1);
    EXPECT_EQ(game->crowd().getOtakuAtLinePos(0), FAN_BOY_STUDENT);
    EXPECT_EQ(game->crowd().getOtakuAtLinePos(1), -1);
    EXPECT_EQ(game->getTotalOtakuTapNum(FAN_BOY_STUDENT), 1);
}

TEST_F(OtakuLineTest, TappingAFanThatIsNotInTheCorridorChangesNothing) {
    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    // 1 reports that no such fan was there; love, line and counters must then stay as they were.
    EXPECT_EQ(game->disappearOneOta(FAN_GIRL_STUDENT), 1);
    EXPECT_EQ(game->crowd().getAppearingOtaNum(), 1);
    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 0);
    EXPECT_EQ(game->getTotalOtakuTapNum(), 0);
    game->clearOtaku();
    EXPECT_EQ(game->deleteOneOta(FAN_BOY_STUDENT), 1);
}

TEST_F(OtakuLineTest, TheNinthFanOfAprilPushesTheOldestOut) {
    for (int i = 0; i < 8; ++i) {
        // The girl goes in first as a marker: once she is pushed out, a boy stands at index 0. The
        // corridor holds one fan at a time here, so index 0 is the fan just added.
        game->appearOneOtaWithType(i == 0 ? FAN_GIRL_STUDENT : FAN_BOY_STUDENT, true);
        bool overflow = true;
        game->disappearOneOta(game->crowd().getAppearingOtakuType(0), nullptr, &overflow);
        EXPECT_FALSE(overflow);
    }
    EXPECT_EQ(game->crowd().getOtakuAtLinePos(0), FAN_GIRL_STUDENT);
    game->appearOneOtaWithType(FAN_BOY_STUDENT, true);
    bool overflow = false;
    game->disappearOneOta(FAN_BOY_STUDENT, nullptr, &overflow);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(game->crowd().getOtakuLineSize(), 8);
    EXPECT_EQ(game->crowd().getOtakuAtLinePos(0), FAN_BOY_STUDENT);
}

TEST_F(OtakuLineTest, LineCapacityGrowsWithTheMonthUpToMarch) {
    const int months[] = {-1, 0, 1, 5, 11, 12, 13};
    // The line gains eight places a month, 8 * (month + 1): month 5 gives 48 and month 11 gives
    // 96. Months below 0 count as 0 and those above 11 as 11.
    const int capacities[] = {8, 8, 16, 48, 96, 96, 96};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(game->getOtakuLineSizeMax(months[i]), capacities[i]) << months[i];
    }
}

TEST_F(OtakuLineTest, FillingTheLineSeatsOnlyBoughtKindsAndTappedRareKinds) {
    startFromSaved(*game, {{"month", MONTH_JUNE}});
    setSavedFlag(*game, "hasBoughtFanType", FAN_GIRL_STUDENT, true);
    game->fullfillOtakuLine();
    ASSERT_EQ(game->crowd().getOtakuLineSize(), 24);
    for (int i = 0; i < 24; ++i) {
        const int kind = game->crowd().getOtakuAtLinePos(i);
        EXPECT_TRUE(kind == FAN_BOY_STUDENT || kind == FAN_GIRL_STUDENT) << kind;
    }

    game->crowd().clearLine();
    // One tap is enough to admit this rare kind to the line, although its ordinary form has not
    // been bought.
    game->addTotalOtakuTapNum(FAN_FIRE_BRIGADE + RARE_OTAKU_OFFSET);
    bool rareSeated = false;
    // Seating is random, so one full line may lack the rare fan. Up to 20 lines are drawn, and the
    // loop ends once it has been seen.
    for (int round = 0; round < 20 && !rareSeated; ++round) {
        game->crowd().clearLine();
        game->fullfillOtakuLine();
        for (int i = 0; i < game->crowd().getOtakuLineSize(); ++i) {
            const int kind = game->crowd().getOtakuAtLinePos(i);
            EXPECT_TRUE(kind == FAN_BOY_STUDENT || kind == FAN_GIRL_STUDENT ||
                        kind == FAN_FIRE_BRIGADE + RARE_OTAKU_OFFSET)
                << kind;
            rareSeated = rareSeated || kind == FAN_FIRE_BRIGADE + RARE_OTAKU_OFFSET;
        }
    }
    EXPECT_TRUE(rareSeated);
}

TEST_F(OtakuLineTest, TapCountersOfOrdinaryAndRareKinds) {
    game->addTotalOtakuTapNum(FAN_TEACHER);
    game->addTotalOtakuTapNum(FAN_TEACHER + RARE_OTAKU_OFFSET);
    game->addTotalOtakuTapNum(FAN_POPULAR_IDOL + RARE_OTAKU_OFFSET);
    game->addTotalOtakuTapNum(AD_CHARACTER_OTAKU_KIND);
    EXPECT_EQ(savedInt(*game, "totalOtakuTapNum4"), 1);
    // Rare counters follow the ten ordinary ones, so a rare kind is stored at its number less 10:
    // 24 goes to counter 14 and 29 to counter 19.
    EXPECT_EQ(savedInt(*game, "totalOtakuTapNum14"), 1);
    EXPECT_EQ(savedInt(*game, "totalOtakuTapNum19"), 1);
    EXPECT_TRUE(game->isRareOtakuOpen(FAN_TEACHER + RARE_OTAKU_OFFSET));
    EXPECT_FALSE(game->isRareOtakuOpen(FAN_INSIDER + RARE_OTAKU_OFFSET));
    EXPECT_EQ(game->getTotalRareOtakuTapNum(), 2);
    // The total includes rare taps: one ordinary and two rare. The advertising character is
    // counted nowhere.
    EXPECT_EQ(game->getTotalOtakuTapNum(), 3);
    EXPECT_EQ(game->getTotalOtakuTapNum(AD_CHARACTER_OTAKU_KIND), 0);
}

TEST_F(OtakuLineTest, LoveOfATapWithBonuses) {
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT), 20);
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_BOY_STUDENT + RARE_OTAKU_OFFSET), 600);
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTCARD, true);
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTER, true);
    // The numbers fit a base of 70 with 30 percent from the two goods: 70 * 1.3 = 91. Two restarts
    // add 200 percent to that sum, giving 70 * 3.3 = 231, so the percentages are added and not
    // multiplied together.
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_OLD_NEIGHBOUR), 91);
    startFromSaved(*game, {{"unitGenerationNum", 2}});
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(FAN_OLD_NEIGHBOUR), 231);
    EXPECT_EQ(game->getLoveOfOtakuWithBonus(AD_CHARACTER_OTAKU_KIND), 0);
}

TEST_F(OtakuLineTest, KindConversions) {
    EXPECT_TRUE(game->isRareOtaku(20));
    EXPECT_FALSE(game->isRareOtaku(19));
    EXPECT_TRUE(game->isNormalOtaku(9));
    EXPECT_EQ(game->getNormalOtakuType(27), 7);
    EXPECT_EQ(game->getNormalOtakuType(7), 7);
    EXPECT_EQ(game->getRareOtakuType(FAN_OTAKU_GIRL), 27);
    // A kind that is already rare comes back unchanged instead of gaining the offset twice.
    EXPECT_EQ(game->getRareOtakuType(FanType(27)), 27);
    // The start tutorial has not ended here, yet the answer is true: this query follows the
    // purchase of the ordinary kind, while getRareAppearPercentage() also waits for the tutorial.
    EXPECT_TRUE(game->canAppearRareOtaku(20));
    EXPECT_FALSE(game->canAppearRareOtaku(21));
}
