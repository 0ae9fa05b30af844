/*
 * Holds the script of story 16 in three scenes: the village road, the schoolyard and the night
 * before the last song. The first shows a single non-idol in layout 1, the second adds the idols
 * in layout 4, and the third drops the guest and goes back to layout 3. Visitor, grandfather, 黒川
 * and 杏 all use the one slot for non-idols, each replacing the one before, so a hide word is
 * needed only when the idols are left alone. Each fade-out comes before the next background, which
 * hides the change.
 */
#include <iterator>

#include "story/StoryData.h"

// Story 16, the final ending: the homecoming concert, the village's name kept for good, and thanks
// at last.
const StoryData StoryData_story_16[] = {
    {STORY_COMMAND_BG, "bg_village_road"},
    {STORY_COMMAND_BGM, "bgm_festival"},
    {STORY_COMMAND_IMAGE, "person_a"},
    {STORY_COMMAND_LOCATION, "1"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "ドームのライブから一か月。山あいの小さな村に、日本じゅうから人が集まってきた。"},
    {STORY_COMMAND_NAME, "一般人Ａ"},
    {STORY_COMMAND_TEXT, "ここが土井中村か！　<UNIT>が生まれた村！"},
    {STORY_COMMAND_IMAGE, "ojiji"},
    {STORY_COMMAND_NAME, "祖父"},
    {STORY_COMMAND_TEXT,
     "この村の道が、こんなににぎわうとはのう。姫奈子……おまえは、本当にやりおった。"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_BG, "bg_schoolyard"},
    {STORY_COMMAND_BGM, "bgm_hope"},
    {STORY_COMMAND_IMAGE, "kurokawa"},
    {STORY_COMMAND_IMAGE, "kana_B_1"},
    {STORY_COMMAND_IMAGE, "mana_B_1"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_LOCATION, "4"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "土井中高校の校庭。すべてが始まったこの場所で、<UNIT>"
     "のふるさとライブが開かれようとしていた。"},
    {STORY_COMMAND_NAME, "黒川"},
    {STORY_COMMAND_TEXT,
     "土井中村は、これからも土井中村じゃ。名前は正式に残ることが決まった。……ありがとう。君たちは、"
     "このあたりの村みんなの誇りじゃ。"},
    {STORY_COMMAND_IMAGE, "ann_B_2"},
    {STORY_COMMAND_NAME, "杏"},
    {STORY_COMMAND_TEXT, "間に合った。最高のライバルのふるさとライブ、客席から見せてもらうわ。"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_BG, "bg_night_sky"},
    {STORY_COMMAND_BGM, "bgm_ending"},
    {STORY_COMMAND_IMAGE, "<HIDE_OTHER>"},
    {STORY_COMMAND_LOCATION, "3"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT, "日が沈み、最後の曲の前。三人はステージ袖で、そっと手をつないだ。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT,
     "姫奈子ちゃん。あの春、誘ってくれてありがとうございました。うつむいてばかりだったわたしが、今"
     "はこんなに大きな声で歌えます。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "……アタシも、ちゃんと言うわ。一回しか言わないから、よく聞きなさい。"},
    {STORY_COMMAND_IMAGE, "aris_B_2"},
    {STORY_COMMAND_TEXT, "ありがとう。アンタたちと出会えて、アタシ、本当に幸せよ。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……ずるいよ、ふたりとも。そんなこと言われたら、歌う前に泣いちゃう。"},
    {STORY_COMMAND_IMAGE, "kana_B_2"},
    {STORY_COMMAND_TEXT,
     "わたしのほうこそ、ありがとう。まながいて、アリサちゃんがいて、村のみんながいたから、ここまで"
     "来られたんだ。"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "<UNIT>！　<UNIT>！　<UNIT>！"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……呼んでる。いこう、ふたりとも！"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "ええ。最後まで、最高の<UNIT>でいるわよ。"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT,
     "満天の星の下、三人はステージへ駆け出した。小さな村から始まった夢が、今、いちばん明るく輝く"
     "。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "みんなーっ！　最後の曲は、もちろんこれ！　「ぽめるね」！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
// Goes with the array as its length, since no record marks the end of the script.
const int StoryData_story_16_count = static_cast<int>(std::size(StoryData_story_16));

// Fails the build if the table and this number drift apart. A line such as the audience's call,
// with <UNIT> three times, is one record; the text command replaces each of the three.
static_assert(std::size(StoryData_story_16) == 61);
