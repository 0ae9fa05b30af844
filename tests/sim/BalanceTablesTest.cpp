/*
 * Checks the balance tables as JSON text that can be dumped, edited and played again. Tables go
 * out through the writer, come back through the file or string reader, and reach a run through the
 * simulation's options. Equal month records show that a round trip lost nothing, and a changed
 * record shows that an edit took effect. Refused input gives an empty optional and a message that
 * places the mistake.
 */
#include "tools/sim/BalanceTables.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tools/sim/Simulation.h"

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

TEST(BalanceTablesTest, DumpedTablesLoadBackAndPlayTheSameYearBitForBit) {
    const std::string dumped = writeBalanceTablesJson(BalanceTables::builtIn());
    const TemporaryDirectory folder;
    const std::string path = (folder.getPath() / "tables.json").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(path) << dumped;

    std::string error;
    const std::optional<BalanceTables> loaded = loadBalanceTablesFile(path, error);
    ASSERT_TRUE(loaded) << error;
    // Dumping the loaded tables again must give the same text, which catches a field that is
    // written but read back wrongly.
    EXPECT_EQ(writeBalanceTablesJson(*loaded), dumped);

    SimulationOptions options;
    options.years = 2;
    const std::vector<MonthRecord> builtIn = Simulation(options).run();
    options.tables = loaded;
    EXPECT_EQ(Simulation(options).run(), builtIn);
    // The names the designer reads are the tables' own.
    const Json document = Json::parse(dumped);
    // An ordered_json object compares its keys in order too, so this also pins the order of the
    // fields within a row.
    EXPECT_EQ(document["fans"][1], (Json{{"kind", 1}, {"love_per_tap", 40}, {"price", 200}}));
    EXPECT_EQ(document["months"][0]["love_needed"], 500);
    EXPECT_EQ(document["jackets"][10]["unlock_fame"], 1000000);
}

TEST(BalanceTablesTest, AnEditedTableChangesThePlayAndTheGameKeepsItsOwn) {
    Json document = Json::parse(writeBalanceTablesJson(BalanceTables::builtIn()));
    // Ten times the built-in need of 500 for April.
    document["months"][0]["love_needed"] = 5000;
    std::string error;
    SimulationOptions options;
    options.tables = readBalanceTablesJson(document.dump(), error);
    ASSERT_TRUE(options.tables) << error;
    // The run with the built-in tables is finished, and its simulation destroyed, before the
    // edited one is created.
    const std::vector<MonthRecord> builtIn = Simulation(SimulationOptions{}).run();
    {
        // The block sets the lifetime of the simulation: its tables apply while it exists and are
        // gone once it is destroyed.
        Simulation simulation(options);
        const std::vector<MonthRecord> edited = simulation.run();
        // The need grows tenfold but the time is only required to grow more than fivefold, which
        // leaves room for a play rate that changes during the longer month.
        EXPECT_GT(edited.front().seconds, 5 * builtIn.front().seconds);
        // A separate, fresh GameManager sees 5000 as well, so the edited tables reach beyond the
        // simulation's own game. This must be checked inside the block.
        EXPECT_EQ(GameManager().calendar().getNeedLoveToNextMonth(MONTH_APRIL), 5000);
    }
    EXPECT_EQ(GameManager().calendar().getNeedLoveToNextMonth(MONTH_APRIL), 500);
}

TEST(BalanceTablesTest, ABadTableIsRefusedNamingItsTableRowAndField) {
    const Json good = Json::parse(writeBalanceTablesJson(BalanceTables::builtIn()));
    // Rows are named by their own key and not by their array index: index 0 of the rooms is
    // extension 1, and index 9 of the nicknames is rank 10. The cases cover wrong types, ranges,
    // missing and unknown fields or tables, row counts and the order of fame.
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*edit)(Json&);
        std::string_view said;
    } cases[] = {
        {[](Json& d) { d["fans"][3]["love_per_tap"] = -5; },
         "fans, row kind 3: love_per_tap wants a whole number from 0 to 2147483647, not -5"},
        {[](Json& d) { d["lives"][2]["price"] = "cheap"; }, "lives, row kind 2: price wants"},
        {[](Json& d) { d["goods"][7]["price"] = 1.5; }, "goods, row kind 7: price wants"},
        {[](Json& d) { d["rooms"][0]["corridor_capacity"] = 0; },
         "rooms, row extension 1: corridor_capacity wants a whole number from 1 to 1000"},
        {[](Json& d) { d["months"][4].erase("money_reward"); },
         "months, row month 4: the field money_reward is missing"},
        {[](Json& d) { d["months"][2]["money"] = 1; },
         "months, row month 2: unknown field 'money'"},
        {[](Json& d) { d["fans"][5]["kind"] = 6; }, "fans, row kind 5: kind wants 5"},
        {[](Json& d) { d["goods"].erase(7); }, "the table 'goods' wants an array of 8 rows"},
        {[](Json& d) { d.erase("jackets"); }, "the table 'jackets' is missing"},
        {[](Json& d) { d["prices"] = Json::array(); }, "unknown table 'prices'"},
        {[](Json& d) { d["nicknames"][9]["fame_needed"] = 10; },
         "nicknames, row rank 10: fame_needed wants at least the fame_needed of rank 9"},
        {[](Json& d) { d["nicknames"][0]["fame_needed"] = 1; }, "nicknames, row rank 1"},
        {[](Json& d) { d["jackets"][0]["unlock_fame"] = 5; }, "jackets, row jacket 0"},
        {[](Json& d) { d = Json::array(); }, "a JSON object"},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy of the good tables, so a message can come from that one
        // edit alone.
        Json document = good;
        c.edit(document);
        std::string error;
        EXPECT_FALSE(readBalanceTablesJson(document.dump(), error)) << c.said;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }

    std::string error;
    // Text cut off inside an array fails in the parser, before there are tables to check.
    EXPECT_FALSE(readBalanceTablesJson("{\"fans\": [", error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(loadBalanceTablesFile("/no/such/tables.json", error));
    EXPECT_NE(error.find("/no/such/tables.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace sim
