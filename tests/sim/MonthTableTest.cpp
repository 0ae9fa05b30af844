/*
 * Checks that the month table lines up on a terminal where Japanese characters fill two columns.
 * Width is measured in display columns, not bytes, first on single strings and then on a whole
 * printed table.
 */
#include "tools/sim/MonthTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tools/sim/RecordFormat.h"
#include "tools/sim/Simulation.h"

namespace sim {
namespace {

TEST(MonthTableTest, WideCharactersTakeTwoColumns) {
    const struct {
        std::string_view text;
        int width;
    } cases[] = {
        {"", 0},
        {"nickname", 8},
        {"土井高のアイドル", 16},
        {"土井中村のアイドル！", 20},
        {"アイドル・アイドル", 18},
        {"スピカ★", 7},
        {"SEKAI NO IDOL", 13},
    };
    // For example, the three kana of スピカ take six columns and the star takes one, which makes
    // seven.
    for (const auto& c : cases) {
        EXPECT_EQ(getDisplayWidth(c.text), c.width) << c.text;
    }
    EXPECT_EQ(padToDisplayWidth("土井", 6), "土井  ");
    // Text wider than the field comes back whole; it is not cut.
    EXPECT_EQ(padToDisplayWidth("土井中村", 6), "土井中村");
}

TEST(MonthTableTest, TheColumnsAfterTheNicknamesStayAligned) {
    SimulationOptions options;
    options.sessions = PlaySessions{5 * 60, 3 * 3600};
    const std::vector<MonthRecord> records = Simulation(options).run();
    std::ostringstream table;
    writeMonthTable(table, options, records);

    std::istringstream lines(table.str());
    std::string line;
    std::getline(lines, line);
    // The column headings are on the second line, so the first one is read and dropped.
    std::getline(lines, line);
    const std::size_t header = line.find("bought");
    ASSERT_NE(header, std::string::npos);
    std::set<int> boughtColumns{getDisplayWidth(line.substr(0, header))};
    for (const MonthRecord& record : records) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::string bought = joinShopItemCodes(record.purchases);
        // The purchases end the line, so taking their width off the full width gives the column
        // where they start. The set keeps one value if all rows agree with the heading.
        boughtColumns.insert(getDisplayWidth(line) - getDisplayWidth(bought));
    }
    EXPECT_EQ(boughtColumns.size(), 1u) << table.str();
}

}  // namespace
}  // namespace sim
