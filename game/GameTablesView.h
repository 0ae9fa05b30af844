#pragma once

// The balance tables the rules read, as a view. The game reads its built-in tables; a tool that
// tries another balance (the simulator) puts a view of its own tables in their place, so that a
// price curve can be played without a rebuild. The rows keep the built-in tables' counts.

#include <span>

#include "game/GameTables.h"

struct GameTablesView {
    std::span<const FanInfo, FAN_TYPE_COUNT> fans = s_otakuInfoList;
    std::span<const LiveInfo, LIVE_TYPE_COUNT> lives = s_liveInfoList;
    std::span<const GoodsInfo, GOODS_TYPE_COUNT> goods = s_goodsInfoList;
    std::span<const RoomInfo, ROOM_EXTENSION_COUNT> rooms = s_roomInfoList;
    std::span<const LevelInfo, MONTH_COUNT> months = s_levelInfo;
    std::span<const NicknameInfo, NICKNAME_COUNT> nicknames = s_nicknameInfoList;
    std::span<const int, JACKET_COUNT> jacketUnlockFame = s_jacketUnlockFame;
};

// The tables the rules read now: the built-in ones unless useGameTables chose others.
const GameTablesView& getGameTables();

// The rules read these tables from now on; the view's rows must outlive their use. A
// default-constructed view restores the built-in tables.
void useGameTables(const GameTablesView& tables);
