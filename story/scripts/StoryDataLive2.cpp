/*
 * Turns the doubts of two passers-by into applause for the unit. The passers-by, the host and the
 * audience have a NAME but no picture, so the three idols stay in view while the others talk.
 * 姫奈子's short "いくよ" line needs no NAME record, because her name still stands from the line before.
 */
#include <iterator>

#include "story/StoryData.h"

// Live story 2: the summer stage at the mall, before shoppers who have never heard of the village.
const StoryData StoryData_live_2[] = {
    {STORY_COMMAND_BG, "bg_mall"},
    {STORY_COMMAND_BGM, "bgm_festival"},
    {STORY_COMMAND_IMAGE, "kana_B_1"},
    {STORY_COMMAND_IMAGE, "mana_B_1"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "一般人Ａ"},
    {STORY_COMMAND_TEXT, "ねえ、あそこのステージ、何やるの？"},
    {STORY_COMMAND_NAME, "一般人Ｂ"},
    {STORY_COMMAND_TEXT, "土井中村のアイドルだって。へえ、あんな山奥にもアイドルっているんだ。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT,
     "……聞こえてるわよ。いいわ、通りすがりの人たち全員、足を止めさせてあげる。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT,
     "ミオンモールの夏休みステージ……。お買い物中の方たちにも、届くでしょうか。"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT,
     "届けるんだよ！　今日ここにいる人みんなに、土井中村の名前を覚えて帰ってもらおう！"},
    {STORY_COMMAND_TEXT, "いくよ、<UNIT>！"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "さあ、夏のステージ、続いては土井中村から来てくれました、<UNIT>のみなさんです！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "おおーっ！　がんばれー！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
};
const int StoryData_live_2_count = static_cast<int>(std::size(StoryData_live_2));

// The 26 counts records, not lines: a line by a new speaker adds two, a further line by the same
// speaker only one.
static_assert(std::size(StoryData_live_2) == 26);
