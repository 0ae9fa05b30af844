/*
 * Pins down the game's random source and the replaceable clock. Seeding makes the sequence
 * repeatable, and the integer and floating point draws are checked for their ranges.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "game/Clock.h"
#include "game/Random.h"

TEST(RandomTest, IsTheStandardCanonicalDoubleOfMt19937) {
    seedRandomForTesting(42);
    std::mt19937 reference(42);
    for (int i = 0; i < 100; ++i) {
        // Two statements fix the order of the draws; inside one expression it would be
        // unspecified. The first 32 bits are the low half, and dividing by 2 to the power 64
        // brings the value into the range from 0 to 1.
        const double low = reference();
        const double high = reference();
        EXPECT_DOUBLE_EQ(getRand(), (low + high * 4294967296.0) / 18446744073709551616.0);
    }
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    seedRandomForTesting(7);
    const double first = getRand();
    const double second = getRand();
    seedRandomForTesting(7);
    EXPECT_EQ(getRand(), first);
    EXPECT_EQ(getRand(), second);
}

TEST(RandomTest, IntRandCoversItsBoundsEvenly) {
    seedRandomForTesting(3);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(getIntRand(0, 0), 0);
    }
    std::array<int, 11> counts{};
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const int value = getIntRand(0, 9);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
        ++counts[value];
    }
    EXPECT_EQ(counts[10], 0);
    for (int value = 0; value < 10; ++value) {
        // 10000 hits are expected for each value. The tolerance of 1000 is about ten standard
        // deviations, and both bounds are included in the draw.
        EXPECT_NEAR(counts[value], draws / 10, draws / 100) << value;
    }
}

TEST(RandomTest, FRandStaysInItsHalfOpenRange) {
    seedRandomForTesting(5);
    for (int i = 0; i < 100000; ++i) {
        const double value = getFRand(0, 100);
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 100.0);
    }
}

TEST(ClockTest, ProviderReplacesTheSystemClock) {
    setNowProvider([] { return 12345L; });
    EXPECT_EQ(getNow(), 12345);
    // Brings the system clock back, for the check below and for later tests.
    resetNowProvider();
    EXPECT_GT(getNow(), 1600000000);
}
