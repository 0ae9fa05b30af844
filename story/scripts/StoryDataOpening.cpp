/*
 * Introduces the village through narration without any character, then moves to the station, where
 * 姫奈子 reads the poster. Her picture and its LOCATION are set while the screen is faded out, so she
 * is there when the station appears. The shake and her new picture come between her two lines,
 * which share one NAME record.
 */
#include <iterator>

#include "story/StoryData.h"

// The prologue: a village about to lose its name, a poster at the station, and 姫奈子's idea.
const StoryData StoryData_opening[] = {
    {STORY_COMMAND_BG, "bg_rice_field"},
    {STORY_COMMAND_BGM, "bgm_hope"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT, "山と田んぼに囲まれた小さな村、土井中村。信号はひとつ、コンビニはゼロ。"},
    {STORY_COMMAND_TEXT,
     "村でただひとつの高校も、生徒は全部で三十人ちょっと。そんな村が、来年の春には隣の市と合併して"
     "、名前ごと地図から消えるという。"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_BG, "bg_station"},
    {STORY_COMMAND_IMAGE, "kana_A_1"},
    {STORY_COMMAND_LOCATION, "1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT,
     "全国アイドルトーナメント、出場ユニット募集……優勝者の名は、日本中に届く……？"},
    {STORY_COMMAND_EFFECT, "シェイク"},
    {STORY_COMMAND_IMAGE, "kana_A_2"},
    {STORY_COMMAND_TEXT,
     "これだ！　わたしがアイドルになって、土井中村の名前を日本中に叫べばいいんだ！　安藤姫奈子、い"
     "まからアイドル、はじめます！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
const int StoryData_opening_count = static_cast<int>(std::size(StoryData_opening));

// The village takes 8 records and the station 11, which makes 19.
static_assert(std::size(StoryData_opening) == 19);
