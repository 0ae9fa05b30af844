/*
 * Checks the text that numbers and remaining times are shown as: grouping in thousands, rounding
 * to a given precision, and minutes with seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/NumberFormat.h"

TEST(NumberFormatTest, IntegersWithAndWithoutSeparators) {
    struct Case {
        int value;
        bool separators;
        int precision;
        const char* text;
    };
    // Grouping counts digits without the sign, so -100 gets no comma while -1234 becomes "-1,234".
    // A precision of 0 or 2 adds no decimals to an int.
    const Case cases[] = {
        {1234567, true, -1, "1,234,567"},
        {1234, false, -1, "1234"},
        {999, true, 0, "999"},
        {1000, true, -1, "1,000"},
        {100, true, -1, "100"},
        {0, true, -1, "0"},
        {123456, true, -1, "123,456"},
        {2147483647, true, 2, "2,147,483,647"},
        {-100, true, -1, "-100"},
        {-123456, true, -1, "-123,456"},
        {-1234, true, -1, "-1,234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getStringFromNumber(c.value, c.separators, c.precision), c.text) << c.value;
    }
}

TEST(NumberFormatTest, DoublesKeepTheirFractionApart) {
    EXPECT_EQ(getStringFromNumber(12.5, true, 1), "12.5");
    // One decimal rounds 1234.56 up to 1,234.6, and the comma goes into the integer part alone.
    EXPECT_EQ(getStringFromNumber(1234.56, true, 1), "1,234.6");
    EXPECT_EQ(getStringFromNumber(1234567.25, true, 2), "1,234,567.25");
    EXPECT_EQ(getStringFromNumber(1234.5, false, -1), "1234.5");
    EXPECT_EQ(getStringFromNumber(0.25, true, 0), "0");
    EXPECT_EQ(getStringFromNumber(-123.5, true, 1), "-123.5");
}

TEST(NumberFormatTest, RestTimeMinutesAreNotWrapped) {
    EXPECT_EQ(getRestTimeMSString(0), "00:00");
    EXPECT_EQ(getRestTimeMSString(59), "00:59");
    EXPECT_EQ(getRestTimeMSString(3599), "59:59");
    // 3661 seconds are 61 minutes and 1 second; no hour is split off.
    EXPECT_EQ(getRestTimeMSString(3661), "61:01");
    EXPECT_EQ(getRestTimeMSString(6000), "100:00");
}
