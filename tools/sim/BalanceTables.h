#pragma once

// The balance tables the game's rules read (months, fans, goods, rooms, lives, nicknames,
// jackets) as a copy the simulator owns, and that copy as JSON for a designer to edit. The JSON
// holds one array per table, one object per row, with the tables' field names; the rows' numbers
// (kind, extension, month, rank, nickname, jacket) are written for reading and must stay as
// written. A loaded copy is checked whole: a missing, extra or unusable field is refused with the
// table, the row and the field named.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameTablesView.h"

namespace sim {

struct BalanceTables {
    std::array<LevelInfo, MONTH_COUNT> months{};
    std::array<FanInfo, FAN_TYPE_COUNT> fans{};
    std::array<GoodsInfo, GOODS_TYPE_COUNT> goods{};
    std::array<RoomInfo, ROOM_EXTENSION_COUNT> rooms{};
    std::array<LiveInfo, LIVE_TYPE_COUNT> lives{};
    std::array<NicknameInfo, NICKNAME_COUNT> nicknames{};
    std::array<int, JACKET_COUNT> jacketUnlockFame{};

    // The game's own tables.
    static BalanceTables builtIn();
    // What the rules read while this copy is in use; it points into this copy.
    GameTablesView view() const;
};

// The tables as JSON text, two-space indented, ending in a line break.
std::string writeBalanceTablesJson(const BalanceTables& tables);

// The tables of a JSON text; none with a one-line reason in `error`.
std::optional<BalanceTables> readBalanceTablesJson(std::string_view json, std::string& error);

// The tables of the JSON file at `path`; none with a one-line reason naming the file in `error`.
std::optional<BalanceTables> loadBalanceTablesFile(const std::string& path, std::string& error);

}  // namespace sim
