/*
 * Checks the CSV text made from month records, first with two records built by hand and compared
 * byte for byte, then with the records of a real default run, where only the shape is counted.
 */
#include "tools/sim/MonthCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tools/sim/Simulation.h"

namespace sim {
namespace {

TEST(MonthCsvTest, HeaderThenOneLinePerMonth) {
    MonthRecord april;
    april.month = MONTH_APRIL;
    april.seconds = 190;
    april.yearSeconds = 190;
    april.taps = 25;
    // A purchase is written as the letter of its kind and its number, so these become "F1 R1"; the
    // prices 200 and 30 do not appear.
    april.purchases = {{ShopItemKind::Fan, 1, 200}, {ShopItemKind::Room, 1, 30}};
    april.finished = true;
    april.money = 270;
    april.fame = 50;
    april.rank = 2;
    april.nickname = NicknameType(1);
    // Fields not set here show their defaults in the expected line: money 0, rank 1, finished 0
    // and an empty last column.
    MonthRecord may;
    may.month = MONTH_MAY;
    may.seconds = 7200;
    may.yearSeconds = 7390;
    may.taps = 3;
    may.lives = 2;

    std::ostringstream csv;
    writeMonthCsv(csv, {april, may});

    EXPECT_EQ(csv.str(),
              "year,month,month_name,seconds,year_seconds,taps,lives,money,fame,rank,nickname,"
              "finished,bought\n"
              "1,0,Apr,190,190,25,0,270,50,2,土井高のアイドル,1,F1 R1\n"
              "1,1,May,7200,7390,3,2,0,0,1,土井中高校アイドル部,0,\n");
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
        // Thirteen columns need 12 commas. Purchases are separated by spaces, so a month with many
        // of them keeps the same count.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12) << line;
    }
    EXPECT_EQ(lineCount, static_cast<int>(records.size()) + 1);
    EXPECT_EQ(records.size(), 12u);
}

}  // namespace
}  // namespace sim
