/*
 * Checks how experience turns into fame and how fame decides rank, nickname, jacket and the true
 * ending. Most tests build a Fame with fameOf and read the derived values, which come from
 * thresholds that count as reached when fame equals them. Ranks go on past 30, but the nicknames
 * end there.
 */
#include "game/Fame.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Fame as finished months give it: a tenth of their need.
Fame fameOf(int fame) {
    // addFameWithExp divides by ten, so the factor here cancels it. The product is an int, which
    // limits fame to 214748364.
    Fame made;
    made.addFameWithExp(fame * 10);
    return made;
}

}  // namespace

TEST(FameTest, NoFameIsRankOneWithTheFirstNicknameAndJacket) {
    const Fame fame;
    EXPECT_EQ(fame.getFame(), 0);
    EXPECT_EQ(fame.getCurrentRank(), 1);
    EXPECT_EQ(fame.getCurrentNicknameType(), 0);
    EXPECT_EQ(fame.getCurrentJacketType(), 0);
    EXPECT_FALSE(fame.checkReachedTrueEnd());
}

TEST(FameTest, ATenthOfTheExperienceBecomesFame) {
    Fame fame;
    EXPECT_EQ(fame.addFameWithExp(509), 50);
    // The division drops its remainder for good: 509 gives 50 and loses 9. If that 9 were kept,
    // another 9 would make 18 and raise fame to 51.
    EXPECT_EQ(fame.addFameWithExp(9), 50);
    EXPECT_EQ(fame.getCurrentRank(), 2);
}

TEST(FameTest, RankFromFameAtTheTableEdgesAndAboveRank30) {
    struct Case {
        int fame;
        int rank;
    };
    // Past rank 30 a rank takes 1000000 fame, counted from 938691 and not from 938690, so 1938690
    // is still rank 30. For INT_MAX, (2147483647 - 938691) / 1000000 is 2146, and 30 + 2146 gives
    // 2176.
    const Case cases[] = {
        {0, 1},       {49, 1},       {50, 2},       {569459, 23},  {569460, 24},  {938689, 29},
        {938690, 30}, {1938690, 30}, {1938691, 31}, {2938690, 31}, {2938691, 32}, {INT_MAX, 2176},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fame::getRankFromFame(c.fame), c.rank) << "fame " << c.fame;
    }
}

TEST(FameTest, NicknamesAndNextRankStopAtRank30) {
    EXPECT_EQ(fameOf(49).getFameOfNextRank(), 50);
    EXPECT_EQ(fameOf(938689).getFameOfNextRank(), 938690);
    const Fame past = fameOf(1938691);
    EXPECT_EQ(past.getCurrentRank(), 31);
    // There is no table row after rank 30, so -1 stands for no next threshold and must not be used
    // as an amount of fame.
    EXPECT_EQ(past.getFameOfNextRank(), -1);
    EXPECT_EQ(past.getCurrentNicknameType(), 29);
    EXPECT_EQ(past.getCurrentNicknameInfo()->rank, 30);
    EXPECT_TRUE(past.hasNickname(NicknameType(29)));
    EXPECT_EQ(past.getUnlockedNicknameCount(), 30);
    EXPECT_DOUBLE_EQ(past.getNicknameCompleteRate(), 1.0);
    // Ranks outside 1 to 30 are clamped to the first or last nickname.
    EXPECT_EQ(Fame::getNicknameTypeFromRank(0), 0);
    EXPECT_EQ(Fame::getNicknameTypeFromRank(99), 29);

    const Fame third = fameOf(330);
    EXPECT_EQ(third.getCurrentNicknameType(), 2);
    EXPECT_TRUE(third.hasNickname(NicknameType(2)));
    EXPECT_FALSE(third.hasNickname(NicknameType(3)));
    EXPECT_DOUBLE_EQ(third.getNicknameCompleteRate(), 3 / 30.0);
}

TEST(FameTest, JacketsUnlockWithFame) {
    const Fame none;
    EXPECT_TRUE(none.isUnlockedJacket(0));
    EXPECT_FALSE(none.isUnlockedJacket(1));
    EXPECT_FALSE(none.isUnlockedJacket(11));
    EXPECT_EQ(Fame::getNeedFameForJacketType(11), -1);
    EXPECT_EQ(fameOf(9999).getCurrentJacketType(), 3);
    EXPECT_EQ(fameOf(1000000).getCurrentJacketType(), 10);
}

TEST(FameTest, TheTrueEndingComesWithItsFame) {
    EXPECT_FALSE(fameOf(FAME_OF_TRUE_END - 1).checkReachedTrueEnd());
    EXPECT_TRUE(fameOf(FAME_OF_TRUE_END).checkReachedTrueEnd());
}
