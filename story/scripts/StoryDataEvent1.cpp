/*
 * Plays the first club meeting, where the three share out their duties, as a flat list of command
 * and argument records in playing order. A NAME record holds until the next one, so the caption of
 * the badge photo still belongs to 姫奈子. The pictures are hidden and the event picture is set
 * between a fade-out and a fade-in, so the change is not seen.
 */
#include <iterator>

#include "story/StoryData.h"

// Both fade-outs come right after a "<HIDE>" text record, so no line is left standing while the
// screen fades.
const StoryData StoryData_event_1[] = {
    {STORY_COMMAND_BG, "bg_club_room"},
    {STORY_COMMAND_BGM, "bgm_comical"},
    {STORY_COMMAND_IMAGE, "kana_A_2"},
    {STORY_COMMAND_IMAGE, "mana_A_1"},
    {STORY_COMMAND_IMAGE, "aris_A_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "第一回部会議の議題は役割分担！　わたしはリーダー兼おやつ係ね！"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "おやつ係って何よ。アタシはもちろんセンターね。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "では、わたしは会計と書記と衣装と、スケジュール管理を……。"},
    {STORY_COMMAND_EFFECT, "シェイク"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "まな、それ全部ひとりでやる気！？"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "倒れるわよ。……しかたないわね、衣装はアタシも手伝うわ。"},
    {STORY_COMMAND_IMAGE, "kana_A_4"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "うう……リーダーなのに、わたし何もしてない……。"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "部を作ってくれたのは姫奈子ちゃんです。それが一番の仕事ですよ。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "そうね。みんなを引っぱる元気担当。それがアンタの役割でしょ。"},
    {STORY_COMMAND_IMAGE, "kana_A_2"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "じゃあまなはしっかり担当、アリサちゃんはおしゃれ担当！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
    {STORY_COMMAND_IMAGE, "<HIDE>"},
    {STORY_COMMAND_BG, "EventCG_01"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_TEXT, "手作りの担当バッジで記念撮影！　<UNIT>は三人でひとつだよ！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};
const int StoryData_event_1_count = static_cast<int>(std::size(StoryData_event_1));
// A record added or dropped stops the build until the 35 is changed too.
static_assert(std::size(StoryData_event_1) == 35);
