/*
 * Plays whole simulated years and checks the month records together with the game they leave
 * behind. A run gives one record per month played, and the simulation keeps its game, so the state
 * after the last month can still be read. The tests cover repeatable seeds, the change of year,
 * the buying strategies and a month that hits its time cap. Several expected numbers depend on the
 * built-in balance and change with it.
 */
#include "tools/sim/Simulation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/GameManager.h"
#include "tools/sim/MonthTable.h"

namespace sim {
namespace {

// Compares runs as printed text, so a difference counts when it shows in the table.
std::string runToTable(const SimulationOptions& options) {
    const std::vector<MonthRecord> records = Simulation(options).run();
    std::ostringstream table;
    writeMonthTable(table, options, records);
    return table.str();
}

TEST(SimulationTest, TheSeedDecidesTheWholeTable) {
    SimulationOptions options;
    const std::string first = runToTable(options);
    // The second run happens in the same process, so it also shows that the first one leaves no
    // random state behind that changes the result.
    EXPECT_EQ(first, runToTable(options));

    options.seed = 2;
    EXPECT_NE(first, runToTable(options));
}

TEST(SimulationTest, DefaultYearFinishesEveryMonthThenRestartsKeepingFameAndPurchases) {
    Simulation simulation(SimulationOptions{});
    const std::vector<MonthRecord> records = simulation.run();

    ASSERT_EQ(records.size(), 12u);
    long yearSeconds = 0;
    for (int month = 0; month < 12; ++month) {
        const MonthRecord& record = records[month];
        EXPECT_EQ(record.year, 1);
        EXPECT_EQ(record.month, month);
        EXPECT_TRUE(record.finished) << "month " << month;
        EXPECT_GT(record.taps, 0) << "month " << month;
        // Adds up the months itself, to check the running total that each record carries.
        yearSeconds += record.seconds;
        EXPECT_EQ(record.yearSeconds, yearSeconds);
    }
    // Each finished month adds a tenth of its love need to fame.
    EXPECT_EQ(records.back().fame, 200230);
    EXPECT_EQ(records.back().rank, 13);
    EXPECT_EQ(records.front().purchases.front().item, (ShopItem{ShopItemKind::Fan, 1, 200}));

    const GameManager& game = simulation.getGame();
    // Finishing the last month has already moved the game into the next year: one generation is
    // complete, the month is April again and love is back at zero.
    EXPECT_EQ(game.calendar().getUnitGenerationNum(), 1);
    EXPECT_EQ(game.calendar().getCurrentMonth(), MONTH_APRIL);
    EXPECT_EQ(game.calendar().getLove(), 0);
    // Fame, money and purchases survive the change of year, so they still match the last record.
    EXPECT_EQ(game.fame().getFame(), 200230);
    EXPECT_EQ(game.wallet().getMoney(), records.back().money);
    EXPECT_TRUE(game.getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
}

TEST(SimulationTest, SecondYearGoesFasterOnTheClearBonus) {
    SimulationOptions options;
    options.years = 2;
    Simulation simulation(options);
    const std::vector<MonthRecord> records = simulation.run();

    ASSERT_EQ(records.size(), 24u);
    // With twelve months to a year, index 12 is the first month of the second year and index 11
    // the last of the first.
    EXPECT_EQ(records[12].year, 2);
    EXPECT_EQ(records[12].month, MONTH_APRIL);
    EXPECT_TRUE(records.back().finished);
    // The year's seconds start again with each year, so the two last months give the length of
    // each year. A total over both years could not be the smaller one.
    EXPECT_LT(records.back().yearSeconds, records[11].yearSeconds);
    EXPECT_EQ(simulation.getGame().calendar().getUnitGenerationNum(), 2);
}

TEST(SimulationTest, StrategiesBuyDifferentThings) {
    SimulationOptions options;
    options.strategy = BuyingStrategy::FansFirst;
    const std::vector<MonthRecord> fansFirst = Simulation(options).run();
    options.strategy = BuyingStrategy::Cheapest;
    const std::vector<MonthRecord> cheapest = Simulation(options).run();

    const auto countKind = [](const std::vector<MonthRecord>& records, ShopItemKind kind) {
        int count = 0;
        for (const MonthRecord& record : records) {
            for (const Purchase& purchase : record.purchases) {
                // The comparison gives 0 or 1, so this counts the matching purchases.
                count += purchase.item.kind == kind;
            }
        }
        return count;
    };
    // The year's money does not reach the last fan kind, so saving for fans buys nothing else.
    EXPECT_GT(countKind(fansFirst, ShopItemKind::Fan), 5);
    EXPECT_EQ(countKind(fansFirst, ShopItemKind::Room), 0);
    EXPECT_EQ(countKind(fansFirst, ShopItemKind::Goods), 0);
    EXPECT_GT(countKind(cheapest, ShopItemKind::Room), 5);
    EXPECT_GT(countKind(cheapest, ShopItemKind::Live), 0);
    EXPECT_GT(countKind(cheapest, ShopItemKind::Goods), 0);
}

TEST(SimulationTest, MonthThatCannotBeFinishedIsGivenUpAtTheCapAndEndsTheRun) {
    SimulationOptions options;
    options.years = 3;
    // Without taps April never ends: its live tab opens only in May.
    options.tapsPerSecond = 0.0;
    // One hour. An unfinished month lasts exactly this long in its record.
    options.monthTimeCapSeconds = 3600;
    Simulation simulation(options);
    const std::vector<MonthRecord> records = simulation.run();

    // Three years were asked for, but the run stops after the month that was given up instead of
    // going on to May.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].finished);
    EXPECT_EQ(records[0].month, MONTH_APRIL);
    EXPECT_EQ(records[0].seconds, 3600);
    EXPECT_EQ(records[0].taps, 0);
    // The game itself stays in April as well, since giving up does not move the calendar.
    EXPECT_EQ(simulation.getGame().calendar().getCurrentMonth(), MONTH_APRIL);

    std::ostringstream table;
    writeMonthTable(table, options, records);
    // The table tells the reader about the month that was given up, with 3600 seconds written as
    // 1:00:00.
    EXPECT_NE(table.str().find("year 1: Apr not finished after 1:00:00"), std::string::npos)
        << table.str();
}

}  // namespace
}  // namespace sim
