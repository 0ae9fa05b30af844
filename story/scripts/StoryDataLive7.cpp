/*
 * Holds the script of live story 7, a single scene at the dome. The three idols are the only
 * pictures, so no record hides anyone or changes the layout; the host and the audience speak
 * without a picture. The music stops before the host's announcement, and the unit's name is left
 * as <UNIT> for the text command to fill in.
 */
#include <iterator>

#include "story/StoryData.h"

// Live story 7: the tournament's concert at the dome, whatever place the unit took, and the first
// song the three wrote themselves.
const StoryData StoryData_live_7[] = {
    {STORY_COMMAND_BG, "bg_dome"},
    {STORY_COMMAND_BGM, "bgm_hope"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_IMAGE, "mana_B_1"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "四月。全国アイドルトーナメントの記念ライブ。ドームの五万人の客席が、色とりどりの光で埋まって"
     "いた。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "今日歌うのは、三人で作ったはじめての曲。この一年の、ぜんぶだよ。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "それにしてもタイトル、本当にあれでいいの？　「ぽめるね」って。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT,
     "いいの！　ぽかぽか、めいっぱい、るんるん、ね！　わたしたちにぴったりでしょ？"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "ふふ。最後の「ね」は、三人一緒の「ね」、ですよね。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "……しょうがないわね。世界一かわいいタイトルにしてあげるわ。"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "お待たせしました！　山あいの小さな村から、この一年を駆けぬけてきた三人、<UNIT>の登場です！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "<UNIT>ーっ！　姫奈子ちゃーん！　真名ちゃーん！　アリサちゃーん！"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "聴いてください。わたしたちの歌、「ぽめるね」！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
// Derived from the array, so that a reader of the table cannot run past its last record.
const int StoryData_live_7_count = static_cast<int>(std::size(StoryData_live_7));

// Must be raised or lowered together with the records above.
static_assert(std::size(StoryData_live_7) == 28);
