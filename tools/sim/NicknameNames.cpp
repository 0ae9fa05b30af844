/*
 * Looks up a nickname's display name in a fixed table indexed by the enum's value.
 */
#include "tools/sim/NicknameNames.h"

#include <array>

namespace sim {

namespace {

// The order has to follow NicknameType. Too many names fail to compile, but too few leave empty
// ones at the end.
constexpr std::array<std::string_view, NICKNAME_COUNT> NICKNAME_NAMES{
    "土井中高校アイドル部",
    "土井高のアイドル",
    "土井中村のアイドル！",
    "肉厚新人アイドル",
    "たくましい雑草アイドル！",
    "大型新人アイドル",
    "田舎の有望アイドル",
    "土井中村イチ推しアイドル",
    "県の注目アイドル",
    "立派な地方アイドル",
    "快進撃のアイドル",
    "心に残るアイドル",
    "アイドル・アイドル",
    "田舎から始まる未来少女",
    "前代未聞の型破りアイドル！",
    "無限の可能性",
    "伝承レベルの怪物アイドル",
    "アイドルが憧れるアイドル",
    "ZOQ62",
    "3倍速いアイドル",
    "ド田舎の奇跡",
    "国民的アイドル",
    "神様のイタズラ",
    "UMA未確認生物",
    "宇宙人もビックリアイドル",
    "地上最強霊長類アイドル",
    "SEKAI NO IDOL",
    "神話の世界",
    "銀河系最強アイドル",
    "ぽめるね",
};

}  // namespace

std::string_view getNicknameName(NicknameType nickname) {
    // Checked before indexing, because the array's operator[] does not check its range.
    if (nickname < 0 || nickname >= NICKNAME_COUNT) {
        return {};
    }
    return NICKNAME_NAMES[nickname];
}

}  // namespace sim
