/*
 * Checks the school year by itself: love gathers towards the need of the current month,
 * proceedNextMonth() takes that need away and moves on, and startNextGeneration() begins again in
 * April. The close of a month has steps of its own, derived from the love until one is stored. The
 * month after the year's end is the exception that cannot be finished. A recording host stands in
 * for the platform where a report is expected.
 */
#include "game/SchoolCalendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/RecordingHost.h"

namespace {

// Finishes months with exactly their need until the calendar is in `month`.
void finishMonthsUntil(SchoolCalendar& calendar, int month) {
    // Adding just the missing love leaves 0 after each month, so callers arrive with an empty
    // balance. A failed ASSERT ends this helper but not the calling test; it also keeps a month
    // that cannot be finished from looping forever.
    while (calendar.getCurrentMonth() < month) {
        calendar.addLove(calendar.getNeedRestLoveToNextMonth());
        ASSERT_TRUE(calendar.proceedNextMonth());
    }
}

}  // namespace

TEST(SchoolCalendarTest, ANewCalendarIsAprilOfTheFirstYearWithoutLove) {
    const SchoolCalendar calendar;
    EXPECT_EQ(calendar.getCurrentMonth(), MONTH_APRIL);
    EXPECT_EQ(calendar.getCurrentLoveLevel(), MONTH_APRIL);
    EXPECT_EQ(calendar.getLove(), 0);
    EXPECT_EQ(calendar.getNeedLoveToNextMonth(), 500);
    EXPECT_EQ(calendar.getUnitGenerationNum(), 0);
    EXPECT_EQ(calendar.getMonthEndStep(), MONTH_END_NONE);
}

TEST(SchoolCalendarTest, LevelUpIsReportedWhenTheLoveReachesTheNeed) {
    SchoolCalendar calendar;
    bool levelUp = true;
    EXPECT_EQ(calendar.addLove(499, &levelUp), 499);
    EXPECT_FALSE(levelUp);
    EXPECT_EQ(calendar.getNeedRestLoveToNextMonth(), 1);
    EXPECT_DOUBLE_EQ(calendar.getLoveProgressRateInThisMonth(), 499.0 / 500);
    EXPECT_FALSE(calendar.reachesNeedOfCurrentMonth());
    // This asks whether one more love would be enough without adding it: the next call still
    // starts from 499.
    EXPECT_TRUE(calendar.checkLoveLevelUp(1));
    EXPECT_EQ(calendar.addLove(1, &levelUp), 500);
    EXPECT_TRUE(levelUp);
    EXPECT_TRUE(calendar.reachesNeedOfCurrentMonth());
    EXPECT_EQ(calendar.getNeedRestLoveToNextMonth(), 0);
    EXPECT_TRUE(calendar.checkLoveLevelUp(0));
}

TEST(SchoolCalendarTest, FinishingAMonthTakesItsNeedFromTheLove) {
    SchoolCalendar calendar;
    calendar.addLove(650);
    EXPECT_TRUE(calendar.proceedNextMonth());
    EXPECT_EQ(calendar.getCurrentMonth(), MONTH_MAY);
    EXPECT_EQ(calendar.getLove(), 150);
}

TEST(SchoolCalendarTest, FinishingAMonthShortOfItsNeedReportsItAndSetsLoveToZero) {
    // The test keeps its own pointer to the host, so the recorded calls can be read after the
    // platform has let go of it.
    const auto host = std::make_shared<platform::RecordingHost>();
    platform::setHost(host);
    SchoolCalendar calendar;
    calendar.addLove(100);
    calendar.proceedNextMonth();
    // The host is removed before the first check, because a failing ASSERT would leave the test
    // early and the recorder would stay in place for later tests.
    platform::setHost(nullptr);

    EXPECT_EQ(calendar.getLove(), 0);
    EXPECT_EQ(calendar.getCurrentMonth(), MONTH_MAY);
    // front() on an empty list is undefined, so the count has to stop the test first.
    ASSERT_EQ(host->calls().size(), 1u);
    const platform::RecordedCall& report = host->calls().front();
    EXPECT_EQ(report.method, "Native_Analytics");
    const std::vector<platform::HostValue> expected = {
        std::string("ERROR"), std::string("love is minus"),
        std::string(". prevMonth=0, love=100->-400"), 1};
    EXPECT_EQ(report.args, expected);
}

// The month after the year's end has no month after it: no love finishes it.
TEST(SchoolCalendarTest, TheLastMonthCannotBeFinished) {
    SchoolCalendar calendar;
    finishMonthsUntil(calendar, MONTH_AFTER_YEAR_OVER);
    // With love at INT_MAX a need of any int size would be met, so the refusal has to come from
    // the month itself.
    calendar.addLove(INT_MAX);
    EXPECT_FALSE(calendar.checkLoveLevelUp(INT_MAX));
    EXPECT_FALSE(calendar.reachesNeedOfCurrentMonth());
    EXPECT_FALSE(calendar.proceedNextMonth());
    EXPECT_EQ(calendar.getCurrentMonth(), MONTH_AFTER_YEAR_OVER);
    EXPECT_EQ(calendar.getLove(), INT_MAX);
    EXPECT_EQ(calendar.getMonthEndStep(), MONTH_END_NONE);
}

// A month whose love is complete is in its close even before a step is kept: at the live story
// in a month with a live, else at the clear screen. A kept step wins.
TEST(SchoolCalendarTest, ACompleteMonthIsInItsCloseAtItsFirstStep) {
    struct Case {
        int month;
        MonthEndStep first;
    };
    const Case cases[] = {
        {MONTH_APRIL, MONTH_END_CLEAR},
        {MONTH_MAY, MONTH_END_LIVE_STORY},
        {MONTH_MARCH, MONTH_END_LIVE_STORY},
        {MONTH_YEAR_OVER, MONTH_END_LIVE_STORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.month));
        SchoolCalendar calendar;
        finishMonthsUntil(calendar, c.month);
        // A month just entered has no love yet, so no step can be derived.
        EXPECT_EQ(calendar.getMonthEndStep(), MONTH_END_NONE);
        calendar.addLove(calendar.getNeedRestLoveToNextMonth());
        EXPECT_EQ(calendar.getMonthEndStep(), c.first);
        // The love is still complete here; the derived step would be c.first if the stored one did
        // not take precedence.
        calendar.setMonthEndStep(MONTH_END_CONCERT);
        EXPECT_EQ(calendar.getMonthEndStep(), MONTH_END_CONCERT);
    }
}

TEST(SchoolCalendarTest, ANewGenerationStartsInAprilAndCountsTheMonthsOfEveryYear) {
    SchoolCalendar calendar;
    finishMonthsUntil(calendar, MONTH_YEAR_OVER);
    EXPECT_EQ(calendar.getTotalMonth(), MONTH_YEAR_OVER);
    // This love belongs to the old year and must be gone after the restart.
    calendar.addLove(1234);

    calendar.startNextGeneration();

    EXPECT_EQ(calendar.getUnitGenerationNum(), 1);
    EXPECT_EQ(calendar.getClearNum(), 1);
    EXPECT_EQ(calendar.getCurrentMonth(), MONTH_APRIL);
    EXPECT_EQ(calendar.getLove(), 0);
    // A finished generation counts as 12 months and the current month is added: 12 + 0 in April,
    // 12 + 3 = 15 three months later.
    EXPECT_EQ(calendar.getTotalMonth(), 12);
    finishMonthsUntil(calendar, 3);
    EXPECT_EQ(calendar.getTotalMonth(), 15);
}
