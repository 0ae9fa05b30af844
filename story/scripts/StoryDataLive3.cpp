/*
 * Holds the script of live story 3 as a table of records, each a command code with its text
 * argument. Pictures, music and layout are set up before the fade-in, and a name record stands
 * before the lines of its speaker. The grandfather and the woman share the slot for non-idols, so
 * her picture replaces his, and <HIDE_OTHER> empties it before the idols talk alone.
 */
#include <iterator>

#include "story/StoryData.h"

// Live story 3: the harvest festival's straw stage in front of the shrine.
const StoryData StoryData_live_3[] = {
    {STORY_COMMAND_BG, "bg_festival_night"},
    {STORY_COMMAND_BGM, "bgm_festival"},
    {STORY_COMMAND_IMAGE, "kana_B_1"},
    {STORY_COMMAND_IMAGE, "ojiji"},
    {STORY_COMMAND_LOCATION, "2"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "九月。稲刈りを終えた土井中村の収穫祭。神社の前に、わらを積んだ手作りのステージが組まれていた"
     "。"},
    {STORY_COMMAND_NAME, "祖父"},
    {STORY_COMMAND_TEXT,
     "今年は米も豊作、村の若いもんも元気じゃ。それに、孫のステージまで見られるとはのう。長生きはす"
     "るもんじゃ。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "じいちゃん、大げさだって！　でも、いちばん前で見ててね。"},
    {STORY_COMMAND_IMAGE, "mana_B_2"},
    {STORY_COMMAND_IMAGE, "woman"},
    {STORY_COMMAND_LOCATION, "4"},
    {STORY_COMMAND_NAME, "女性"},
    {STORY_COMMAND_TEXT, "真名。約束どおり、一番前で見てるからね。"},
    {STORY_COMMAND_TEXT,
     "腰もこのとおり、すっかり治ったわ。商店の野菜の煮物も、楽屋にどっさり届けておいたわよ。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "お母さん……！　はい。一番前のお母さんまで、まっすぐ届くように歌います。"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_IMAGE, "<HIDE_OTHER>"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT,
     "わらのステージなんて、都会じゃ考えられないわね。……でも、足もとはふかふかで踊りやすいわ。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT,
     "今年の実りに、ありがとうの気持ちをこめて。お米に負けないくらい、ぴかぴかの歌を届けましょう"
     "。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "なにそのたとえ。……まあ、嫌いじゃないけど。"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "それでは収穫祭のしめくくり！　村の自慢のアイドル、<UNIT>"
     "の登場です！　みなさん、大きな拍手でお迎えください！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "待ってました！　姫奈子ちゃーん！　真名ちゃーん！　アリサちゃーん！"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "みんな、いっくよー！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
};
// The table has no closing record, so its length has to be given separately. Taking it from the
// array keeps it right when lines are added.
const int StoryData_live_3_count = static_cast<int>(std::size(StoryData_live_3));

// Stops the build when a record is added or lost without this number being changed too.
static_assert(std::size(StoryData_live_3) == 38);
