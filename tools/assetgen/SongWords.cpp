/*
 * Looks up Japanese song titles and lyric lines in two fixed tables. Both public functions go
 * through one bounds-checked helper, which turns the stored literal into a new string.
 */
#include "tools/assetgen/SongWords.h"

#include <array>

#include "ui/catalogue/ResourceNames.h"

namespace assetgen {

namespace {

// Keep one row per live: a larger count would still compile but leave null rows, which must not be
// made into a std::string.
constexpr std::array<const char*, RESOURCE_ROOM_LIVE_COUNT> kTitles = {
    "はじめてのステージ", "なつまつりハート", "ミラクル☆スマイル", "きらめきロード",
    "ドリーム・エール",   "スピカの約束",     "ぽめるね！",
};

constexpr std::array<const char*, RESOURCE_LYRIC_COUNT> kLyrics = {
    "はじめて歌った　村の体育館",     "小さな拍手が　胸にひびいた",
    "田んぼの道を　三人で走って",     "夢の地図を　ひろげたね",
    "春の風に　名前を呼ばれて",       "夏の花火に　願いをかけた",
    "秋の夕やけ　冬の星空",           "いつもとなりに　笑顔があった",
    "ねえ　聞こえる？　みんなの声",   "ひとつになって　光になる",
    "ぽめるね！　届けこの歌",         "ぽめるね！　空のむこうまで",
    "つまずいた日も　泣いた夜も",     "ぜんぶ今日に　つながってた",
    "ペンライトの海　ゆれる虹色",     "ありがとうを　歌にかえて",
    "きみがいたから　ここまで来れた", "きみがいるから　まだ行ける",
    "ぽめるね！　ずっと一緒に",       "ぽめるね！　明日もここで",
    "さいごのサビは　みんなで歌おう", "声をそろえて　せーの！",
    "ぽめるね！　大好きだよ",         "ぽめるね！　またね！",
};

template <std::size_t N>
std::string rowOf(const std::array<const char*, N>& table, int index) {
    // With 7 rows, index 6 gives the last one, while 7 or -1 gives an empty string.
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? table[static_cast<std::size_t>(index)]
               : "";
}

}  // namespace

std::string songTitle(int live) {
    return rowOf(kTitles, live);
}

std::string lyricLine(int line) {
    return rowOf(kLyrics, line);
}

}  // namespace assetgen
