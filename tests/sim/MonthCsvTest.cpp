/*
 * Turns month records into CSV text and compares it with the expected lines. Two handmade months
 * make the rates and waits easy to work out by hand, and they serve both the month and the
 * purchase writer. A real simulated year then checks the shape of the table instead of its values.
 */
#include "tools/sim/MonthCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tools/sim/Simulation.h"

namespace sim {
namespace {

// The months follow on from each other: April ends at 120 seconds, so May's 600 seconds end the
// year count at 720. May's calendar time is much longer than its play time, which shows up any
// rate divided by the wrong one.
std::vector<MonthRecord> twoMonths() {
    MonthRecord april;
    april.month = MONTH_APRIL;
    april.seconds = 120;
    april.yearSeconds = 120;
    april.calendarSeconds = 120;
    april.yearCalendarSeconds = 120;
    april.taps = 25;
    april.fevers = 1;
    april.videos = 2;
    // 500 love in 120 seconds is 250 per minute. Likewise 60 from bonuses gives 30, and 300 money
    // gives 150.
    april.loveFromTaps = 500;
    april.loveFromBonuses = 60;
    april.moneyEarned = 300;
    // 90 of the 120 seconds gives the waiting share of 0.75.
    april.waitingSeconds = 90;
    april.purchases = {{{ShopItemKind::Fan, 1, 200}, {100, 100}, {40, 40}},
                       {{ShopItemKind::Room, 1, 30}, {115, 115}, {15, 15}}};
    april.finished = true;
    april.money = 270;
    april.fame = 50;
    april.rank = 2;
    april.nickname = NicknameType(1);
    MonthRecord may;
    may.month = MONTH_MAY;
    may.seconds = 600;
    may.yearSeconds = 720;
    may.calendarSeconds = 10800;
    may.yearCalendarSeconds = 10920;
    may.taps = 3;
    may.lives = 2;
    may.loveFromLives = 600;
    // Bought at 700 seconds of play and 10900 of calendar time. Counted from April's end at 120,
    // the waits are 580 and 10780.
    may.purchases = {{{ShopItemKind::Live, 1, 100}, {700, 10900}, {580, 10780}}};
    return {april, may};
}

TEST(MonthCsvTest, OneLinePerMonthWithRatesPerMinuteOfPlay) {
    std::ostringstream csv;
    writeMonthCsv(csv, twoMonths());

    // May's 600 love from lives over 10 minutes of play gives 60 per minute. Its 180 calendar
    // minutes would give about 3.3.
    EXPECT_EQ(
        csv.str(),
        "year,month,month_name,seconds,year_seconds,calendar_seconds,year_calendar_seconds,"
        "taps,lives,fevers,videos,love_taps_per_min,love_lives_per_min,love_bonuses_per_min,"
        "money_per_min,waiting_share,money,fame,rank,nickname,finished,bought\n"
        "1,0,Apr,120,120,120,120,25,0,1,2,250,0,30,150,0.75,270,50,2,土井高のアイドル,1,F1 R1\n"
        "1,1,May,600,720,10800,10920,3,2,0,0,0,60,0,0,0,0,0,1,土井中高校アイドル部,0,L1\n");
}

TEST(MonthCsvTest, OneLinePerPurchaseWithItsTimeAndItsWait) {
    std::ostringstream csv;
    writePurchaseCsv(csv, twoMonths());

    EXPECT_EQ(csv.str(),
              "year,time,calendar_time,month,month_name,item,price,waited,waited_calendar\n"
              "1,100,100,0,Apr,F1,200,40,40\n"
              "1,115,115,0,Apr,R1,30,15,15\n"
              "1,700,10900,1,May,L1,100,580,10780\n");
}

TEST(MonthCsvTest, ARunWritesOneLinePerMonthPlayed) {
    const std::vector<MonthRecord> records = Simulation(SimulationOptions{}).run();
    std::ostringstream csv;
    writeMonthCsv(csv, records);

    std::istringstream lines(csv.str());
    std::string line;
    int lineCount = 0;
    while (std::getline(lines, line)) {
        ++lineCount;
        // 22 columns need 21 commas. Purchases share one column and are parted by spaces, so their
        // number does not change the count.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 21) << line;
    }
    // The extra line is the header.
    EXPECT_EQ(lineCount, static_cast<int>(records.size()) + 1);
    EXPECT_EQ(records.size(), 12u);
}

}  // namespace
}  // namespace sim
