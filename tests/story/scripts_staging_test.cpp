// Every scene of every episode is staged while the screen is black, and no line of the scene
// before stays in the text box through a fade: a fade stops the reading, so a picture placed
// after a fade-in pops in a second late, and a line left before a fade-out hangs over the next
// scene's fade-in.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "story/StoryData.h"

namespace {

constexpr char CLEAR[] = "<HIDE>";

bool isEffect(const StoryData& record, const std::string& word) {
    return record.command == STORY_COMMAND_EFFECT &&
           std::string(record.argument).find(word) != std::string::npos;
}

bool isFadeIn(const StoryData& record) {
    return isEffect(record, "フェードイン");
}
bool isFadeOut(const StoryData& record) {
    return isEffect(record, "フェードアウト");
}

// The records that break the staging, each as "record N: why"; empty for a well-staged script.
std::vector<std::string> stagingProblems(const StoryData* records, int count) {
    std::vector<std::string> problems;
    const auto report = [&problems](int index, const std::string& why) {
        problems.push_back("record " + std::to_string(index) + ": " + why);
    };
    for (int index = 0; index < count; ++index) {
        if (isFadeIn(records[index])) {
            for (int next = index + 1; next < count; ++next) {
                const int command = records[next].command;
                if (command == STORY_COMMAND_TEXT) {
                    break;
                }
                if (command == STORY_COMMAND_IMAGE || command == STORY_COMMAND_LOCATION) {
                    report(next, "\"" + std::string(records[next].argument) +
                                     "\" after the fade-in of record " + std::to_string(index));
                }
            }
        }
        if (isFadeOut(records[index])) {
            int line = index - 1;
            while (line >= 0 && records[line].command != STORY_COMMAND_TEXT) {
                --line;
            }
            if (line >= 0 && std::string(records[line].argument) != CLEAR) {
                report(index, "fade-out over the line of record " + std::to_string(line));
            }
        }
    }
    return problems;
}

TEST(ScriptsStagingTest, EveryEpisodeIsStagedBeforeItsFadeInsAndClearedBeforeItsFadeOuts) {
    for (int episode = 0; episode < STORY_INDEX_COUNT; ++episode) {
        const StoryData* records = nullptr;
        int count = 0;
        ASSERT_TRUE(getStoryData(episode, &records, &count));
        for (const std::string& problem : stagingProblems(records, count)) {
            ADD_FAILURE() << "episode " << episode << ", " << problem;
        }
    }
}

// The check itself sees the two faults wherever they stand: past other records, after a slow or
// quick fade, and in the last scene.
TEST(ScriptsStagingTest, TheCheckFindsALatePictureALateLayoutAndALineLeftBeforeAFade) {
    const StoryData faulty[] = {
        {STORY_COMMAND_BG, "bg_club_room"},
        {STORY_COMMAND_EFFECT, "ゆっくりフェードイン"},
        {STORY_COMMAND_SE, "knock"},
        {STORY_COMMAND_NAME, "姫奈子"},
        {STORY_COMMAND_IMAGE, "kana_A_1"},
        {STORY_COMMAND_TEXT, "おはよう！"},
        {STORY_COMMAND_IMAGE, "mana_A_1"},
        {STORY_COMMAND_EFFECT, "すばやくフェードアウト"},
        {STORY_COMMAND_EFFECT, "フェードイン"},
        {STORY_COMMAND_LOCATION, "2"},
        {STORY_COMMAND_TEXT, CLEAR},
        {STORY_COMMAND_TEXT, "またね。"},
        {STORY_COMMAND_EFFECT, "フェードアウト"},
    };
    EXPECT_EQ(stagingProblems(faulty, static_cast<int>(std::size(faulty))),
              (std::vector<std::string>{
                  "record 4: \"kana_A_1\" after the fade-in of record 1",
                  "record 7: fade-out over the line of record 5",
                  "record 9: \"2\" after the fade-in of record 8",
                  "record 12: fade-out over the line of record 11",
              }));

    const StoryData staged[] = {
        {STORY_COMMAND_BG, "bg_club_room"}, {STORY_COMMAND_IMAGE, "kana_A_1"},
        {STORY_COMMAND_LOCATION, "1"},      {STORY_COMMAND_EFFECT, "フェードイン"},
        {STORY_COMMAND_TEXT, "おはよう！"}, {STORY_COMMAND_IMAGE, "mana_A_1"},
        {STORY_COMMAND_TEXT, CLEAR},        {STORY_COMMAND_EFFECT, "フェードアウト"},
    };
    EXPECT_TRUE(stagingProblems(staged, static_cast<int>(std::size(staged))).empty());
}

}  // namespace
