/*
 * Holds the small scripts of the player's tests as constant tables and hands each out as a pointer
 * with a record count. The functions at the end pass their table to scriptOf(), which takes the
 * count from the array's type, so a table can grow without a number to update. The tables live as
 * long as the program, so a TestScript owns nothing and stays valid after the call.
 */
#include "tests/story/player_test_scripts.h"

#include <iterator>

#include "story/StoryData.h"

namespace {

const StoryData FADE_OUT_ONLY[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};

// The reading tests repeat these texts in full, so a changed line has to be changed there too.
const StoryData THREE_LINES[] = {
    {STORY_COMMAND_BG, "bg_club_room"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "おはよう！"},
    {STORY_COMMAND_TEXT, "今日はみんなで新しい振り付けを考えようと思うんだけど、どうかな？"},
    {STORY_COMMAND_TEXT, "決まりだね！"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};

const StoryData FADE_IN_THEN_LINES[] = {
    {STORY_COMMAND_BG, "bg_classroom"},
    {STORY_COMMAND_EFFECT, "フェードイン"},
    {STORY_COMMAND_TEXT, "チャイムが鳴って、放課後がやってきた。みんな部室へ急ぐ。"},
    {STORY_COMMAND_TEXT, "部室の扉を開けると……。"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};

const StoryData UNKNOWN_EFFECT[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "ぐるぐる"},
    {STORY_COMMAND_TEXT, "……あれ？"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};

const StoryData UNIT_NAME[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_TEXT, "<UNIT>です！<BLANK>よろしく、<UNIT>！"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};

// Read row by row, left to right. The second name stands after the quick fade-in, which lets a
// test see that the player looks ahead for the speaker.
const StoryData SCENE_CHANGE[] = {
    {STORY_COMMAND_BG, "bg_club_room"},         {STORY_COMMAND_IMAGE, "kana_A_1"},
    {STORY_COMMAND_IMAGE, "mana_A_1"},          {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "じゃあ、また明日！"}, {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
    {STORY_COMMAND_BG, "bg_rooftop"},           {STORY_COMMAND_EFFECT, "すばやくフェードイン"},
    {STORY_COMMAND_BGM, "bgm_night"},           {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "星がきれいですね。"}, {STORY_COMMAND_EFFECT, "フェードアウト"},
};

// Taking the array by reference keeps its length: FADE_OUT_ONLY gives a count of 2. A plain
// pointer would not compile here.
template <std::size_t N>
TestScript scriptOf(const StoryData (&records)[N]) {
    return {records, static_cast<int>(N)};
}

}  // namespace

TestScript fadeOutOnlyScript() {
    return scriptOf(FADE_OUT_ONLY);
}

TestScript threeLinesScript() {
    return scriptOf(THREE_LINES);
}

TestScript fadeInThenLinesScript() {
    return scriptOf(FADE_IN_THEN_LINES);
}

TestScript unknownEffectScript() {
    return scriptOf(UNKNOWN_EFFECT);
}

TestScript unitNameScript() {
    return scriptOf(UNIT_NAME);
}

TestScript sceneChangeScript() {
    return scriptOf(SCENE_CHANGE);
}
