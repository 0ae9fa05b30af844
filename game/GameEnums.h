#pragma once

// The game's enumerations. They are plain integers with fixed values: saved games, tables and
// screens all rely on the numbers, so the enumerators are only names for them.

enum IdolType : int {
    IDOL_HINAKO = 0,
    IDOL_MANA = 1,
    IDOL_ARISA = 2,
};

// The ordinary fan kinds. Code that handles fans in the room uses a wider integer, the fan kind:
// 0..9 ordinary, 20..29 rare (rare kind = ordinary kind + RARE_OTAKU_OFFSET), 99 the ad character.
enum FanType : int {
    FAN_BOY_STUDENT = 0,
    FAN_GIRL_STUDENT = 1,
    FAN_OLD_NEIGHBOUR = 2,
    FAN_FIRE_BRIGADE = 3,
    FAN_TEACHER = 4,
    FAN_OTAKU_FROM_AFAR = 5,
    FAN_INSIDER = 6,
    FAN_OTAKU_GIRL = 7,
    FAN_CHARISMA_OTAKU = 8,
    FAN_POPULAR_IDOL = 9,
};

enum LiveType : int {
    LIVE_NONE = -1,
    LIVE_GYMNASIUM = 0,
    LIVE_SUMMER_FESTIVAL = 1,
    LIVE_MION_MALL = 2,
    LIVE_CULTURAL_HALL = 3,
    LIVE_IDOL_THEATER = 4,
    LIVE_ARENA = 5,
    LIVE_DOME = 6,
    LIVE_BUDOKAN = 7,
    LIVE_SAKURAJIMA = 8,
    LIVE_MAKUHARI_PARKING = 9,
};

enum LiveResult : int {
    LIVE_RESULT_FAILURE = 0,
    LIVE_RESULT_SUCCESS = 1,
    LIVE_RESULT_GREAT_SUCCESS = 2,
};

enum GoodsType : int {
    GOODS_POSTCARD = 0,
    GOODS_POSTER = 1,
    GOODS_UCHIWA = 2,
    GOODS_SELF_MADE_ALBUM = 3,
    GOODS_TOWEL = 4,
    GOODS_HAPPI = 5,
    GOODS_MUG = 6,
    GOODS_GLOW_STICK = 7,
};

// Nickname i belongs to rank i + 1; the names themselves live in the text catalogue.
enum NicknameType : int {
    NICKNAME_FIRST = 0,
    NICKNAME_LAST = 29,
};

// Months 0..11 are April to March of one school year; 12 is the state after March, 13 the state
// after month 12 has been finished.
enum Month : int {
    MONTH_APRIL = 0,
    MONTH_MAY = 1,
    MONTH_JUNE = 2,
    MONTH_JULY = 3,
    MONTH_AUGUST = 4,
    MONTH_SEPTEMBER = 5,
    MONTH_OCTOBER = 6,
    MONTH_NOVEMBER = 7,
    MONTH_DECEMBER = 8,
    MONTH_JANUARY = 9,
    MONTH_FEBRUARY = 10,
    MONTH_MARCH = 11,
    MONTH_YEAR_OVER = 12,
    MONTH_AFTER_YEAR_OVER = 13,
};

inline constexpr int IDOL_TYPE_COUNT = 3;
inline constexpr int FAN_TYPE_COUNT = 10;
inline constexpr int RARE_OTAKU_OFFSET = 20;
inline constexpr int AD_CHARACTER_OTAKU_KIND = 99;
inline constexpr int LIVE_TYPE_COUNT = 10;
inline constexpr int GOODS_TYPE_COUNT = 8;
inline constexpr int ROOM_EXTENSION_COUNT = 12;
inline constexpr int NICKNAME_COUNT = 30;
inline constexpr int JACKET_COUNT = 11;
inline constexpr int MONTH_COUNT = 14;
inline constexpr int MONTHS_PER_YEAR = 12;
inline constexpr int STORY_INDEX_COUNT = 37;
inline constexpr int TUTORIAL_TYPE_COUNT = 29;
inline constexpr int COLLECTION_ITEM_COUNT = 100;
inline constexpr int OTAKU_TAP_COUNTER_COUNT = 20;
