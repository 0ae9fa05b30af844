#pragma once

// The fixed data of the game: one row per fan kind, live, goods item, room extension, month and
// rank, the record jackets, the live stories and the constants the rules compare against. Screens
// reach the rows through GameManager's getters, which answer no row outside the tables.

#include <array>
#include <climits>

#include "game/GameEnums.h"

struct FanInfo {
    FanType type;
    int lovePerTap;
    int price;
};

struct LiveInfo {
    LiveType type;
    int loveOnSuccess;
    int loveOnFailure;
    int moneyOnSuccess;
    int price;
};

struct GoodsInfo {
    GoodsType type;
    int loveBonusPercentage;
    int price;
};

struct RoomInfo {
    int extension;
    int corridorCapacity;
    int price;
};

struct LevelInfo {
    int month;
    int needLove;
    int money;
};

struct NicknameInfo {
    int rank;
    NicknameType nickname;
    int needFame;
};

// A rare fan earns this many times its ordinary kind's love per tap.
inline constexpr int RARE_OTAKU_LOVE_MULTIPLIER = 30;

inline constexpr std::array<FanInfo, FAN_TYPE_COUNT> s_otakuInfoList{{
    {FAN_BOY_STUDENT, 20, 0},
    {FAN_GIRL_STUDENT, 40, 200},
    {FAN_OLD_NEIGHBOUR, 70, 400},
    {FAN_FIRE_BRIGADE, 100, 800},
    {FAN_TEACHER, 140, 1600},
    {FAN_OTAKU_FROM_AFAR, 250, 3200},
    {FAN_INSIDER, 400, 4800},
    {FAN_OTAKU_GIRL, 600, 6800},
    {FAN_CHARISMA_OTAKU, 900, 11200},
    {FAN_POPULAR_IDOL, 1400, 40000},
}};

inline constexpr std::array<LiveInfo, LIVE_TYPE_COUNT> s_liveInfoList{{
    {LIVE_GYMNASIUM, 300, 70, 30, 0},
    {LIVE_SUMMER_FESTIVAL, 450, 100, 35, 100},
    {LIVE_MION_MALL, 550, 250, 40, 250},
    {LIVE_CULTURAL_HALL, 1300, 700, 70, 700},
    {LIVE_IDOL_THEATER, 2300, 1400, 140, 1400},
    {LIVE_ARENA, 3600, 3000, 220, 2200},
    {LIVE_DOME, 5500, 5000, 320, 3200},
    {LIVE_BUDOKAN, 9900, 7000, 460, 4600},
    {LIVE_SAKURAJIMA, 13000, 9000, 650, 6500},
    {LIVE_MAKUHARI_PARKING, 17000, 15000, 970, 9700},
}};

inline constexpr std::array<GoodsInfo, GOODS_TYPE_COUNT> s_goodsInfoList{{
    {GOODS_POSTCARD, 10, 400},
    {GOODS_POSTER, 20, 800},
    {GOODS_UCHIWA, 30, 1800},
    {GOODS_SELF_MADE_ALBUM, 40, 3600},
    {GOODS_TOWEL, 50, 8200},
    {GOODS_HAPPI, 70, 14800},
    {GOODS_MUG, 80, 22000},
    {GOODS_GLOW_STICK, 100, 32000},
}};

// The corridor holds this many fans while no room extension is bought.
inline constexpr int DEFAULT_CORRIDOR_CAPACITY = 6;

// The display name of an extension is its capacity followed by this suffix (7人廊下).
inline constexpr char ROOM_NAME_SUFFIX[] = "人廊下";

inline constexpr std::array<RoomInfo, ROOM_EXTENSION_COUNT> s_roomInfoList{{
    {1, 7, 30},
    {2, 8, 60},
    {3, 9, 100},
    {4, 10, 150},
    {5, 11, 220},
    {6, 12, 390},
    {7, 13, 600},
    {8, 14, 1000},
    {9, 15, 1500},
    {10, 16, 2300},
    {11, 17, 4500},
    {12, 18, 8100},
}};

// Month 13 needs the largest 32-bit value: it is never finished.
inline constexpr std::array<LevelInfo, MONTH_COUNT> s_levelInfo{{
    {MONTH_APRIL, 500, 300},
    {MONTH_MAY, 2800, 500},
    {MONTH_JUNE, 6000, 800},
    {MONTH_JULY, 10000, 1200},
    {MONTH_AUGUST, 15000, 1800},
    {MONTH_SEPTEMBER, 25000, 2500},
    {MONTH_OCTOBER, 43000, 3500},
    {MONTH_NOVEMBER, 85000, 5000},
    {MONTH_DECEMBER, 165000, 6800},
    {MONTH_JANUARY, 250000, 8500},
    {MONTH_FEBRUARY, 450000, 9800},
    {MONTH_MARCH, 950000, 11500},
    {MONTH_YEAR_OVER, 1690000, 13000},
    {MONTH_AFTER_YEAR_OVER, INT_MAX, 0},
}};

inline constexpr std::array<NicknameInfo, NICKNAME_COUNT> s_nicknameInfoList{{
    {1, NicknameType(0), 0},        {2, NicknameType(1), 50},       {3, NicknameType(2), 330},
    {4, NicknameType(3), 930},      {5, NicknameType(4), 1930},     {6, NicknameType(5), 3430},
    {7, NicknameType(6), 5930},     {8, NicknameType(7), 10230},    {9, NicknameType(8), 18730},
    {10, NicknameType(9), 35230},   {11, NicknameType(10), 60230},  {12, NicknameType(11), 105230},
    {13, NicknameType(12), 200230}, {14, NicknameType(13), 201160}, {15, NicknameType(14), 202160},
    {16, NicknameType(15), 203660}, {17, NicknameType(16), 206160}, {18, NicknameType(17), 210460},
    {19, NicknameType(18), 218960}, {20, NicknameType(19), 235460}, {21, NicknameType(20), 260460},
    {22, NicknameType(21), 305460}, {23, NicknameType(22), 400460}, {24, NicknameType(23), 569460},
    {25, NicknameType(24), 570390}, {26, NicknameType(25), 572890}, {27, NicknameType(26), 579690},
    {28, NicknameType(27), 604690}, {29, NicknameType(28), 674690}, {30, NicknameType(29), 938690},
}};

// The fame at which each record jacket 0..10 is unlocked.
inline constexpr std::array<int, JACKET_COUNT> s_jacketUnlockFame{
    0, 1000, 2500, 5000, 10000, 50000, 100000, 300000, 500000, 700000, 1000000,
};

inline constexpr int NO_LIVE_STORY = -1;

// The story episode that each month's live plays, or NO_LIVE_STORY.
inline constexpr std::array<int, MONTH_COUNT> s_hasLiveStory{
    NO_LIVE_STORY,
    30,
    NO_LIVE_STORY,
    31,
    NO_LIVE_STORY,
    32,
    NO_LIVE_STORY,
    33,
    NO_LIVE_STORY,
    34,
    NO_LIVE_STORY,
    35,
    36,
    NO_LIVE_STORY,
};

// From this fame the year's end leads to the true ending (the fame of rank 24).
inline constexpr int FAME_OF_TRUE_END = 569460;
// From this fame month 13 leads to the final ending (the fame of rank 30).
inline constexpr int FAME_OF_FINAL_END = 938690;
// Fame per further rank above rank 30.
inline constexpr int RANK_UP_THRESHOLD_OVER_LIMIT = 1000000;

inline constexpr char UNIT_DEFAULT_NAME[] = "スピカ★";

// True when the month's live plays a story episode.
constexpr bool hasLiveStory(int month) {
    return month >= 0 && month < MONTH_COUNT && s_hasLiveStory[month] != NO_LIVE_STORY;
}
