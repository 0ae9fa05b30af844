/*
 * Holds the script of story 13 in two scenes, the defeat backstage and the return to the village.
 * Between them the text is hidden, the screen fades out, and <HIDE> clears all four slots before
 * the idols come back in their C pictures. 黒川 then takes the slot that 杏 had. Layout 4, set for
 * her, still holds for him, because picture commands do not touch the layout. Where several texts
 * follow one name, they belong to the same speaker, since the text command leaves the name as it
 * is.
 */
#include <iterator>

#include "story/StoryData.h"

// Story 13, the normal ending: second to 杏 in the final and asked to the dome's tournament
// concert, the unit comes home to a village that keeps its name.
const StoryData StoryData_story_13[] = {
    {STORY_COMMAND_BG, "bg_backstage"},
    {STORY_COMMAND_BGM, "bgm_sad"},
    {STORY_COMMAND_IMAGE, "kana_B_4"},
    {STORY_COMMAND_IMAGE, "mana_B_4"},
    {STORY_COMMAND_IMAGE, "aris_B_4"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT, "決勝の結果発表。優勝は杏。<UNIT>は、あと一歩のところで二位に終わった。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……へへ。負けちゃった。あんなに練習したのに、届かなかったね。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "ごめんなさい……。わたしが、最後のサビで少し声がふるえて……。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "……真名のせいじゃないわよ。誰のせいでもない。"},
    {STORY_COMMAND_TEXT, "悔しい……。悔しいわよ、こんなの……！"},
    {STORY_COMMAND_IMAGE, "ann_B_1"},
    {STORY_COMMAND_LOCATION, "4"},
    {STORY_COMMAND_NAME, "杏"},
    {STORY_COMMAND_TEXT, "……顔を上げて、<UNIT>。"},
    {STORY_COMMAND_TEXT, "今日、客席が一番大きく揺れたのは、あなたたちの歌だった。胸に届いたわ。"},
    {STORY_COMMAND_TEXT,
     "来月のドームの記念ライブには、決勝のユニットがみんな呼ばれるの。そこでもう一度、あなたたちの"
     "歌を聴かせて。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……うん。約束する。ドームでも、その先でも、次は絶対に負けないから。"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
    {STORY_COMMAND_BG, "bg_village_road"},
    {STORY_COMMAND_BGM, "bgm_ending"},
    {STORY_COMMAND_IMAGE, "<HIDE>"},
    {STORY_COMMAND_IMAGE, "kana_C_1"},
    {STORY_COMMAND_IMAGE, "mana_C_1"},
    {STORY_COMMAND_IMAGE, "aris_C_1"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "決勝から一夜明けて。村に帰った三人を待っていたのは、咲きはじめた桜と、村じゅうの人たちだった"
     "。"},
    {STORY_COMMAND_IMAGE, "kurokawa"},
    {STORY_COMMAND_NAME, "黒川"},
    {STORY_COMMAND_TEXT, "おかえり、<UNIT>。合併の話し合いの結果を、伝えに来たぞ。"},
    {STORY_COMMAND_TEXT,
     "土井中村の名前は、残ることになった。全国から「あの村の名前を残して」と声が届いたんじゃ。君た"
     "ちの歌が、届いたんじゃよ。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "ほんとに……！？"},
    {STORY_COMMAND_IMAGE, "kana_C_2"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "優勝はできなかったけれど……村の名前は、守れたんですね。"},
    {STORY_COMMAND_IMAGE, "aris_C_2"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "ま、一位は来年までとっておいてあげるわ。杏に、そう伝えておかなきゃ。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT,
     "よーし！　来月のドームも、その先の一年も！　次こそてっぺん目指して、<UNIT>、再始動だよ！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
// Converted to int because std::size gives an unsigned size_t.
const int StoryData_story_13_count = static_cast<int>(std::size(StoryData_story_13));

// Catches a record lost or doubled while editing; it does not notice one record exchanged for
// another.
static_assert(std::size(StoryData_story_13) == 50);
