/*
 * Supplies the records that the story player runs in the screen tests. One script is a fixed
 * episode; the other is a template of three records whose effect word is filled in on each call.
 * Both hand out static arrays with their length, so the caller frees nothing. The template is
 * shared, so a new call also changes the word in a script handed out before.
 */
#include "tests/story/player_screen_scripts.h"

#include <iterator>

#include "story/StoryData.h"

namespace {

// No name record comes before "ただいま！", so 真名 is still the speaker there. The hidden text at the
// end waits for no tap, and the fade starts at once.
const StoryData COMING_AND_GOING[] = {
    {STORY_COMMAND_BG, "bg_club_room"},
    {STORY_COMMAND_BGM, "bgm_school"},
    {STORY_COMMAND_IMAGE, "kana_A_1"},
    {STORY_COMMAND_IMAGE, "mana_B_2"},
    {STORY_COMMAND_NAME, "姫奈子"},
    {STORY_COMMAND_TEXT, "おはよう！"},
    {STORY_COMMAND_IMAGE, "aris_C_3"},
    {STORY_COMMAND_IMAGE, "teacher_A"},
    {STORY_COMMAND_SE, "se_door"},
    {STORY_COMMAND_NAME, "先生"},
    {STORY_COMMAND_TEXT, "席について。"},
    {STORY_COMMAND_IMAGE, "<HIDE_MANA>"},
    {STORY_COMMAND_NAME, "<HIDE>"},
    {STORY_COMMAND_TEXT, "……。"},
    {STORY_COMMAND_IMAGE, "<HIDE_OTHER>"},
    {STORY_COMMAND_IMAGE, "<HIDE_KANA>"},
    {STORY_COMMAND_BGM, "<STOP>"},
    {STORY_COMMAND_NAME, "真名"},
    {STORY_COMMAND_TEXT, "行っちゃった。"},
    {STORY_COMMAND_BG, "EventCG_sunset"},
    {STORY_COMMAND_IMAGE, "kana_A_1"},
    {STORY_COMMAND_IMAGE, "mana_B_2"},
    {STORY_COMMAND_IMAGE, "<HIDE_ARIS>"},
    {STORY_COMMAND_TEXT, "ただいま！"},
    {STORY_COMMAND_IMAGE, "<HIDE>"},
    {STORY_COMMAND_TEXT, "<HIDE>"},
    {STORY_COMMAND_EFFECT, "ゆっくりフェードアウト"},
};

}  // namespace

TestScript comingAndGoingScript() {
    return {COMING_AND_GOING, static_cast<int>(std::size(COMING_AND_GOING))};
}

TestScript effectThenLineScript(const char* word) {
    static StoryData records[] = {
        {STORY_COMMAND_BG, "black"},
        {STORY_COMMAND_EFFECT, ""},
        {STORY_COMMAND_TEXT, "その後で。"},
    };
    records[1].argument = word;
    return {records, static_cast<int>(std::size(records))};
}
