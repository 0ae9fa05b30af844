/*
 * Turns the balance tables into JSON and back, checking everything a designer may have changed.
 * forEachTable describes each table once, with its name, row numbers and editable fields, and both
 * the writer and the reader go through it, so they agree on names and order. Reading starts from a
 * copy of the built-in tables, overwrites the listed fields table by table, then looks for unknown
 * tables and last for rules that span rows. The first problem ends the reading with its reason,
 * and the half-filled copy is dropped.
 */
#include "tools/sim/BalanceTables.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

namespace {

using Json = nlohmann::ordered_json;

// A corridor wider than this would not fit any room; it also keeps a mistyped capacity from
// filling memory with fans.
constexpr int MAX_CORRIDOR_CAPACITY = 1000;

// A number the rules read from a row, with the smallest and largest values that play makes
// sense of.
template <typename Row>
struct Field {
    const char* name;
    // Returns a reference, so one accessor serves for writing the JSON and for storing a loaded
    // value. It needs a row that can be changed, even just to read it.
    int& (*of)(Row&);
    int minimum = 0;
    // The default upper limit is the largest int, so a value that passes the range check also fits
    // the int it is stored in.
    int maximum = INT_MAX;
};

// One table: its name in the JSON, the numbers that name each row (written, and checked on
// load, but never changed) and the fields a designer edits.
template <typename Row, std::size_t Count>
struct Table {
    const char* name;
    std::array<Row, Count>& rows;
    // The names with functions from a row's index to its number. There must be at least one, since
    // readTable uses the first to name the row in its messages.
    std::vector<std::pair<const char*, int (*)(int)>> rowNumbers;
    std::vector<Field<Row>> fields;
};

int fromZero(int index) {
    return index;
}

// For rows counted from 1: index 0 holds extension 1 or rank 1.
int fromOne(int index) {
    return index + 1;
}

// Calls the visitor once per table. Row type and length differ from call to call, so the visitor
// must be generic. The order here is the order of the arrays in the written JSON and of the checks
// on load; a field added here is written, required and checked without further changes.
template <typename Visit>
void forEachTable(BalanceTables& tables, Visit&& visit) {
    visit(Table<LevelInfo, MONTH_COUNT>{
        "months",
        tables.months,
        {{"month", fromZero}},
        {{"love_needed", [](LevelInfo& r) -> int& { return r.needLove; }, 1},
         {"money_reward", [](LevelInfo& r) -> int& { return r.money; }}}});
    visit(Table<FanInfo, FAN_TYPE_COUNT>{
        "fans",
        tables.fans,
        {{"kind", fromZero}},
        {{"love_per_tap", [](FanInfo& r) -> int& { return r.lovePerTap; }},
         {"price", [](FanInfo& r) -> int& { return r.price; }}}});
    visit(Table<GoodsInfo, GOODS_TYPE_COUNT>{
        "goods",
        tables.goods,
        {{"kind", fromZero}},
        {{"love_bonus_percent", [](GoodsInfo& r) -> int& { return r.loveBonusPercentage; }},
         {"price", [](GoodsInfo& r) -> int& { return r.price; }}}});
    visit(Table<RoomInfo, ROOM_EXTENSION_COUNT>{
        "rooms",
        tables.rooms,
        {{"extension", fromOne}},
        {{"corridor_capacity", [](RoomInfo& r) -> int& { return r.corridorCapacity; }, 1,
          MAX_CORRIDOR_CAPACITY},
         {"price", [](RoomInfo& r) -> int& { return r.price; }}}});
    visit(Table<LiveInfo, LIVE_TYPE_COUNT>{
        "lives",
        tables.lives,
        {{"kind", fromZero}},
        {{"love_on_success", [](LiveInfo& r) -> int& { return r.loveOnSuccess; }},
         {"love_on_failure", [](LiveInfo& r) -> int& { return r.loveOnFailure; }},
         {"money_on_success", [](LiveInfo& r) -> int& { return r.moneyOnSuccess; }},
         {"price", [](LiveInfo& r) -> int& { return r.price; }}}});
    visit(Table<NicknameInfo, NICKNAME_COUNT>{
        "nicknames",
        tables.nicknames,
        {{"rank", fromOne}, {"nickname", fromZero}},
        {{"fame_needed", [](NicknameInfo& r) -> int& { return r.needFame; }}}});
    // A row here is a plain int with no struct around it, so the accessor hands back the row
    // itself.
    visit(Table<int, JACKET_COUNT>{"jackets",
                                   tables.jacketUnlockFame,
                                   {{"jacket", fromZero}},
                                   {{"unlock_fame", [](int& fame) -> int& { return fame; }}}});
}

std::string describeRow(const char* table, const char* numberName, int number) {
    return std::string(table) + ", row " + numberName + " " + std::to_string(number);
}

std::string describeWanted(int minimum, int maximum) {
    return "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

// Checks one table and stores its fields as it goes. A failure can leave earlier rows already
// overwritten, so the caller must throw the tables away when this returns false.
template <typename Row, std::size_t Count>
bool readTable(const Json& document, const Table<Row, Count>& table, std::string& error) {
    const auto found = document.find(table.name);
    if (found == document.end()) {
        error = std::string("the table '") + table.name + "' is missing";
        return false;
    }
    // The exact length is required, so the loop below can index the array without checking, and no
    // row is left with its built-in values.
    if (!found->is_array() || found->size() != Count) {
        error = std::string("the table '") + table.name + "' wants an array of " +
                std::to_string(Count) + " rows";
        return false;
    }
    for (std::size_t index = 0; index < Count; ++index) {
        const Json& row = (*found)[index];
        // Names the row for the messages by its first number: index 0 of the rooms becomes "rooms,
        // row extension 1".
        const auto [firstName, firstNumber] = table.rowNumbers.front();
        const std::string where =
            describeRow(table.name, firstName, firstNumber(static_cast<int>(index)));
        if (!row.is_object()) {
            error = where + ": the row wants an object of fields";
            return false;
        }
        // A row's number must match its place. Swapping two rows is refused here; otherwise their
        // values would quietly go to the wrong kinds.
        for (const auto& [name, number] : table.rowNumbers) {
            const int expected = number(static_cast<int>(index));
            const auto value = row.find(name);
            // The order of the tests matters: the end iterator must not be read, and the
            // comparison comes after the type is known to be a whole number.
            if (value == row.end() || !value->is_number_integer() || *value != expected) {
                error = where + ": " + name + " wants " + std::to_string(expected) +
                        " (rows keep their order and numbers)";
                return false;
            }
        }
        for (const Field<Row>& field : table.fields) {
            const auto value = row.find(field.name);
            if (value == row.end()) {
                error = where + ": the field " + field.name + " is missing";
                return false;
            }
            // The limits are compared before the conversion to int, so a number too large for int,
            // such as 3000000000, is refused instead of being cut down. A number written as 5.0 is
            // a float in JSON and is refused as well.
            const bool usable =
                value->is_number_integer() && *value >= field.minimum && *value <= field.maximum;
            if (!usable) {
                error = where + ": " + field.name + " wants " +
                        describeWanted(field.minimum, field.maximum) + ", not " + value->dump();
                return false;
            }
            field.of(table.rows[index]) = value->template get<int>();
        }
        // The check in the other direction, for names in the row that the table does not know. A
        // misspelt field is usually reported as missing above, before this loop is reached.
        for (const auto& [name, value] : row.items()) {
            const auto isNumber = [&](const auto& pair) { return name == pair.first; };
            const auto isField = [&](const Field<Row>& f) { return name == f.name; };
            if (std::none_of(table.rowNumbers.begin(), table.rowNumbers.end(), isNumber) &&
                std::none_of(table.fields.begin(), table.fields.end(), isField)) {
                error = where + ": unknown field '" + name + "'";
                return false;
            }
        }
    }
    return true;
}

// What the rules take for granted across rows: rank 1 and jacket 0 are held from fame 0, and
// the ranks follow one another.
bool checkAcrossRows(const BalanceTables& tables, std::string& error) {
    if (tables.nicknames[0].needFame != 0) {
        error = "nicknames, row rank 1: fame_needed wants 0 (every player holds rank 1)";
        return false;
    }
    // A rank's row is at rank - 1, so each row from rank 2 on is compared with the one before.
    // Equal values pass: 0, 100, 100 is accepted, while 0, 100, 50 fails at rank 3.
    for (int rank = 2; rank <= NICKNAME_COUNT; ++rank) {
        if (tables.nicknames[rank - 1].needFame < tables.nicknames[rank - 2].needFame) {
            error = describeRow("nicknames", "rank", rank) +
                    ": fame_needed wants at least the fame_needed of rank " +
                    std::to_string(rank - 1);
            return false;
        }
    }
    if (tables.jacketUnlockFame[0] != 0) {
        error = "jackets, row jacket 0: unlock_fame wants 0 (jacket 0 is always held)";
        return false;
    }
    return true;
}

}  // namespace

BalanceTables BalanceTables::builtIn() {
    BalanceTables tables;
    // std::copy does not check the target's length, so each array here must be at least as long as
    // the table it is filled from.
    std::copy(s_levelInfo.begin(), s_levelInfo.end(), tables.months.begin());
    std::copy(s_otakuInfoList.begin(), s_otakuInfoList.end(), tables.fans.begin());
    std::copy(s_goodsInfoList.begin(), s_goodsInfoList.end(), tables.goods.begin());
    std::copy(s_roomInfoList.begin(), s_roomInfoList.end(), tables.rooms.begin());
    std::copy(s_liveInfoList.begin(), s_liveInfoList.end(), tables.lives.begin());
    std::copy(s_nicknameInfoList.begin(), s_nicknameInfoList.end(), tables.nicknames.begin());
    std::copy(s_jacketUnlockFame.begin(), s_jacketUnlockFame.end(),
              tables.jacketUnlockFame.begin());
    return tables;
}

GameTablesView BalanceTables::view() const {
    // The braces fill the view by position, and this order is not the order of the members in
    // BalanceTables. Since the view points into this object, it must not be used after the object
    // is gone.
    return {fans, lives, goods, rooms, months, nicknames, jacketUnlockFame};
}

std::string writeBalanceTablesJson(const BalanceTables& tables) {
    // The accessors need rows that can be changed, and the argument is const, so the writer works
    // on a copy.
    BalanceTables copy = tables;
    Json document = Json::object();
    forEachTable(copy, [&](const auto& table) {
        Json rows = Json::array();
        for (std::size_t index = 0; index < table.rows.size(); ++index) {
            Json row = Json::object();
            // The JSON type keeps insertion order, so the row numbers come first in each object,
            // ahead of the fields to edit.
            for (const auto& [name, number] : table.rowNumbers) {
                row[name] = number(static_cast<int>(index));
            }
            for (const auto& field : table.fields) {
                row[field.name] = field.of(table.rows[index]);
            }
            rows.push_back(std::move(row));
        }
        document[table.name] = std::move(rows);
    });
    return document.dump(2) + '\n';
}

std::optional<BalanceTables> readBalanceTablesJson(std::string_view json, std::string& error) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& parseError) {
        // Its message gives the line and column.
        error = std::string("not valid JSON: ") + parseError.what();
        return std::nullopt;
    }
    // Valid JSON may still be a list or a lone number, which has no tables to look up.
    if (!document.is_object()) {
        error = "the tables want a JSON object with one array per table";
        return std::nullopt;
    }
    // Starting from the built-in tables gives a value to any member of a row that has no field in
    // the JSON.
    BalanceTables tables = BalanceTables::builtIn();
    std::vector<std::string> names;
    bool usable = true;
    forEachTable(tables, [&](const auto& table) {
        // Collected for every table, even after a failure, and compared below with the names in
        // the document.
        names.emplace_back(table.name);
        // The short circuit skips the remaining tables after a failure, so the error stays that of
        // the first table refused.
        usable = usable && readTable(document, table, error);
    });
    if (!usable) {
        return std::nullopt;
    }
    for (const auto& [name, value] : document.items()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            error = "unknown table '" + name + "'";
            return std::nullopt;
        }
    }
    // Runs last because it compares rows with one another and so needs them all loaded and checked
    // one by one.
    if (!checkAcrossRows(tables, error)) {
        return std::nullopt;
    }
    return tables;
}

std::optional<BalanceTables> loadBalanceTablesFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the tables '" + path + "'";
        return std::nullopt;
    }
    // Takes the whole file as it is; an empty file gives an empty text, which the parser then
    // refuses as invalid JSON.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<BalanceTables> tables = readBalanceTablesJson(text, error);
    if (!tables) {
        // Puts the path in front of the reason, since the reader of the text does not know which
        // file it came from.
        error = path + ": " + error;
    }
    return tables;
}

}  // namespace sim
