/*
 * Holds the script of live story 4, played in three scenes: arena, backstage and stage. Each
 * change of scene first hides the text and fades out, then swaps background and pictures, and then
 * fades in, so that the swap is not seen. The host's picture needs layout 4; backstage removes him
 * and returns to layout 3. The stage scene starts with no characters and no music, and the idols'
 * pictures come back after the audience has called.
 */
#include <iterator>

#include "story/StoryData.h"

// Live story 4: the first round of the tournament in the city arena.
const StoryData StoryData_live_4[] = {
    {STORY_COMMAND_BG, "bg_arena"},
    {STORY_COMMAND_BGM, "bgm_serious"},
    {STORY_COMMAND_IMAGE, "kana_B_3"},
    {STORY_COMMAND_IMAGE, "mana_B_3"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "十一月。全国アイドルトーナメント予選、一回戦。都会の大きなアリーナに、百組をこえるユニットが"
     "集まっていた。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "ひ、広い……！　村の人を全員集めても、ここの一列目も埋まらないよ……。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "まわりのみなさん、すごく上手そうです……。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT,
     "きょろきょろしない。まわりは関係ないわ。見るのは自分たちのステージだけ。"},
    {STORY_COMMAND_IMAGE, "mc"},
    {STORY_COMMAND_LOCATION, "4"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "司会の者です。土井中村の<UNIT>"
     "さんですね、出番は十二番目です。なお、前回優勝の杏さんはシードのため、三月の決勝からの登場で"
     "す。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "杏ちゃんが言ってたとおりだ。決勝で待ってる、ってことだね。"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_BG, "bg_backstage"},
    {STORY_COMMAND_IMAGE, "<HIDE_OTHER>"},
    {STORY_COMMAND_LOCATION, "3"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "……手が、冷たくなってきました。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "ほら、貸しなさい。……ほんとに冷たいわね。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "わたしの手も貸す！　三人でにぎったら、あったかいでしょ？"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_TEXT, "じゃあ、いつものいくよ！　土井中村から、全国へ！"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "全国へ！"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "……全国へ！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_BG, "bg_stage"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_IMAGE, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "エントリーナンバー十二番！　山あいの小さな村から、全国を目指してやってきました！　土井中村の"
     "アイドル、<UNIT>！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "がんばれー！　土井中村ーっ！"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_IMAGE, "mana_B_1"},
    {STORY_COMMAND_IMAGE, "aris_B_2"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "はじめまして、<UNIT>です！　聴いてください！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
};
// Follows the array by itself. A const at namespace scope is private to its file unless it was
// declared extern before, so other files depend on such a declaration.
const int StoryData_live_4_count = static_cast<int>(std::size(StoryData_live_4));

// Counts records, not source lines: a long text split into several adjacent literals is still one
// record.
static_assert(std::size(StoryData_live_4) == 56);
