/*
 * Checks the two amounts a wallet keeps, the money at hand and the running total, through earning,
 * spending, affording and the ends of int.
 */
#include "game/Wallet.h"

#include <gtest/gtest.h>

#include <climits>

TEST(WalletTest, ANewGameStartsWithTwoHundredOfEach) {
    const Wallet wallet;
    EXPECT_EQ(wallet.getMoney(), 200);
    EXPECT_EQ(wallet.getTotalMoney(), 200);
}

// What is earned counts toward the total; what is spent leaves the total as it was.
TEST(WalletTest, EarningCountsTowardTheTotalAndSpendingDoesNot) {
    Wallet wallet(100, 500);
    EXPECT_EQ(wallet.addMoney(30), 130);
    EXPECT_EQ(wallet.getTotalMoney(), 530);
    EXPECT_EQ(wallet.subMoney(130), 0);
    EXPECT_EQ(wallet.getMoney(), 0);
    EXPECT_EQ(wallet.getTotalMoney(), 530);
}

TEST(WalletTest, AffordsExactlyWhatItHolds) {
    const Wallet wallet(100, 100);
    EXPECT_TRUE(wallet.canAfford(99));
    EXPECT_TRUE(wallet.canAfford(100));
    EXPECT_FALSE(wallet.canAfford(101));
}

TEST(WalletTest, StopsAtTheLimitsOfIntInsteadOfOverflowing) {
    Wallet wallet(INT_MAX - 5, INT_MAX - 1);
    // Both sums would pass INT_MAX, the money by 5 and the total by 9, so each has to stop there
    // on its own.
    EXPECT_EQ(wallet.addMoney(10), INT_MAX);
    EXPECT_EQ(wallet.getTotalMoney(), INT_MAX);
    // INT_MIN + 1 - 10 would fall 9 below the lowest int.
    Wallet spent(INT_MIN + 1, 0);
    EXPECT_EQ(spent.subMoney(10), INT_MIN);
}
