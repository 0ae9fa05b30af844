/*
 * Holds the script of story 14, one scene on the stage. It opens in silence, and the announcement
 * is broken in two by a heartbeat and a wait, so the second half needs no new name record. The
 * cheer, the shake and the music follow the result, and then all three idols change their
 * expression. 杏 appears later in the slot for non-idols, together with the change to layout 4.
 */
#include <iterator>

#include "story/StoryData.h"

// Story 14, the true ending: the unit wins the tournament, and the last stage of the dome's
// tournament concert awaits.
const StoryData StoryData_story_14[] = {
    {STORY_COMMAND_BG, "bg_stage"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_IMAGE, "kana_B_1"},
    {STORY_COMMAND_IMAGE, "mana_B_1"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT, "決勝を制し、全国アイドルトーナメントの頂点に輝いたのは……。"},
    {STORY_COMMAND_SE, "heartbeat"},
    {STORY_COMMAND_EFFECT, "ウェイト"},
    {STORY_COMMAND_TEXT, "土井中村の、<UNIT>です！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_EFFECT, "シェイク"},
    {STORY_COMMAND_BGM, "bgm_hope"},
    {STORY_COMMAND_IMAGE, "kana_B_3"},
    {STORY_COMMAND_IMAGE, "mana_B_3"},
    {STORY_COMMAND_IMAGE, "aris_B_3"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……え？　わたしたち？　ほんとに……？"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "ほんとよ……！　アタシたち、勝ったのよ！"},
    {STORY_COMMAND_IMAGE, "mana_B_2"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "姫奈子ちゃん、泣きすぎです……わたしも、ですけど……！"},
    {STORY_COMMAND_IMAGE, "ann_B_2"},
    {STORY_COMMAND_LOCATION, "4"},
    {STORY_COMMAND_NAME, "杏"},
    {STORY_COMMAND_TEXT, "おめでとう。今日の頂点は、あなたたちのもの。最高のステージだった。"},
    {STORY_COMMAND_TEXT, "でも、覚えておいて。次は、わたしが取り返しに行くから。"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "なお優勝ユニットは、来月のドームの記念ライブで、最後のステージを飾ります！"},
    {STORY_COMMAND_SE, "applause"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT,
     "ドーム……！　あの日、部室で「全国に行こう」って言ったときは、夢みたいだったのに。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT,
     "夢じゃないわよ。……でも、まだ終わりじゃない。最後の一か月、最高のフィナーレにするわよ。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "はい。村のみんなも、全国のファンのみなさんも、待っていてくれます。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "うん！　<UNIT>、まだまだ走るよー！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
// Computed from the table, so inserting a line needs no second edit here.
const int StoryData_story_14_count = static_cast<int>(std::size(StoryData_story_14));

// The expected number of records; a deliberate change to the script has to change it as well.
static_assert(std::size(StoryData_story_14) == 43);
