/*
 * Leads from the girls' stage fright to the host's introduction and the crowd's cheer. The music
 * stops before the host speaks, so the cheer sounds without it. The text is hidden before the
 * quick fade that ends the scene.
 */
#include <iterator>

#include "story/StoryData.h"

// Live story 1: backstage before the school festival show.
const StoryData StoryData_live_1[] = {
    {STORY_COMMAND_BG, "bg_backstage"},
    {STORY_COMMAND_BGM, "bgm_serious"},
    {STORY_COMMAND_IMAGE, "kana_B_3"},
    {STORY_COMMAND_IMAGE, "mana_B_3"},
    {STORY_COMMAND_IMAGE, "aris_B_1"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "体育館、満員だって……！　ど、どうしよう、足がふるえてきた！"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "手のひらに「人」って三回書いて……あ、書きすぎて真っ黒です……。"},
    {STORY_COMMAND_NAME, "アリサ"},
    {STORY_COMMAND_TEXT, "落ち着きなさい。練習どおりにやれば、アタシたちは負けないわ。"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "……うん！　土井高の文化祭、<UNIT>でいちばん盛り上げよう！"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_NAME, "司会"},
    {STORY_COMMAND_TEXT,
     "お待たせしました！　文化祭ステージの最後を飾るのは、アイドル部、<UNIT>です！"},
    {STORY_COMMAND_SE, "cheer1"},
    {STORY_COMMAND_NAME, "観客"},
    {STORY_COMMAND_TEXT, "きゃーっ！　<UNIT>ー！　待ってたよー！"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
};
// std::size reads the count from the array's type at compile time; the cast turns its size_t into
// the int declared here.
const int StoryData_live_1_count = static_cast<int>(std::size(StoryData_live_1));

static_assert(std::size(StoryData_live_1) == 22);
