// Every episode's script: its size, and the conventions and vocabulary the player relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "story/StoryData.h"
#include "story/StoryVocabulary.h"

namespace {

// Indexed by episode, so the rows must keep the order of the STORY_ constants: 1 + 12 + 4 + 13 + 7
// = 37 entries. A surplus entry does not compile, but a forgotten one becomes 0 at the end of the
// array and shows up only as a failed count.
constexpr int EXPECTED_COUNTS[STORY_INDEX_COUNT] = {
    19,                                                              // opening
    188, 81, 164, 154, 148, 178, 122, 82,  95,  127, 107, 67,        // stories 1 to 12
    50,  43, 55,  61,                                                // the endings
    59,  35, 92,  64,  76,  54,  52,  105, 106, 143, 142, 115, 103,  // events 0 to 12
    22,  26, 38,  56,  46,  57,  28,                                 // live stories 1 to 7
};

bool isIn(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The whole text must be one number that fits an int. For "12a" the parse succeeds but stops at
// the "a", so rest differs from end; "+1" and " 1" are refused as well, while "-1" passes.
bool isDecimal(const std::string& text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && rest == end;
}

// The list is taken by value, so the words are appended to a copy and the caller's vocabulary
// stays as it was.
std::vector<std::string> withWords(std::vector<std::string> list,
                                   const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Why the record breaks the vocabulary or the command language; empty when it does not.
std::string problemOf(const StoryData& record) {
    // This has to come first, because building a std::string from a null pointer is undefined.
    if (!record.argument) {
        return "no argument";
    }
    const std::string argument = record.argument;
    // Checked before the switch so that it covers TEXT too, whose wording is otherwise free.
    if (argument.find_first_of("\r\n") != std::string::npos) {
        return "a line break";
    }
    // The joined lists are static because this function runs once for every record of every
    // script; they are built on the first call that gets this far.
    static const std::vector<std::string> backgrounds =
        withWords(getStoryBackgroundNames(), getStoryEventPictureNames());
    static const std::vector<std::string> characters =
        withWords(getStoryCharacterPictureNames(), getStoryHideWords());
    static const std::vector<std::string> speakers = withWords(getStorySpeakers(), {STORY_HIDE});
    static const std::vector<std::string> music =
        withWords(getStoryMusicNames(), {STORY_MUSIC_STOP});
    bool known = true;
    switch (record.command) {
        case STORY_COMMAND_BG:
            known = isIn(backgrounds, argument);
            break;
        case STORY_COMMAND_BGM:
            known = isIn(music, argument);
            break;
        case STORY_COMMAND_SE:
            known = isIn(getStorySoundEffectNames(), argument);
            break;
        case STORY_COMMAND_EFFECT:
            known = isIn(getStoryEffectWords(), argument);
            break;
        case STORY_COMMAND_IMAGE:
            known = isIn(characters, argument);
            break;
        case STORY_COMMAND_LOCATION:
            // The one command whose argument is a number instead of a word from a list.
            known = isDecimal(argument);
            break;
        case STORY_COMMAND_NAME:
            known = isIn(speakers, argument);
            break;
        case STORY_COMMAND_TEXT:
            break;
        // Returns at once, so an unknown command is reported by its number and its argument is not
        // judged.
        default:
            return "command " + std::to_string(record.command);
    }
    return known ? "" : "\"" + argument + "\" is not in the vocabulary";
}

TEST(ScriptsTest, EveryEpisodeHasItsScriptOfItsSize) {
    for (int episode = 0; episode < STORY_INDEX_COUNT; ++episode) {
        const StoryData* records = nullptr;
        int count = 0;
        ASSERT_TRUE(getStoryData(episode, &records, &count));
        EXPECT_NE(records, nullptr);
        EXPECT_EQ(count, EXPECTED_COUNTS[episode]) << "episode " << episode;
    }
    // Both ends just outside the range must be refused without writing to the outputs; null and -5
    // are start values that would reveal a write.
    const StoryData* untouched = nullptr;
    int count = -5;
    EXPECT_FALSE(getStoryData(STORY_INDEX_COUNT, &untouched, &count));
    EXPECT_FALSE(getStoryData(-1, &untouched, &count));
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(count, -5);
}

TEST(ScriptsTest, EveryScriptOpensOnABackgroundEndsOnAFadeOutAndKeepsToTheVocabulary) {
    const std::vector<std::string> fadeOuts = {"フェードアウト", "ゆっくりフェードアウト",
                                               "すばやくフェードアウト"};
    for (int episode = 0; episode < STORY_INDEX_COUNT; ++episode) {
        SCOPED_TRACE(testing::Message() << "episode " << episode);
        const StoryData* records = nullptr;
        int count = 0;
        ASSERT_TRUE(getStoryData(episode, &records, &count));
        // Guards the reads of the first and last record below and makes sure they are two
        // different records.
        ASSERT_GT(count, 1);
        EXPECT_EQ(records[0].command, STORY_COMMAND_BG);
        EXPECT_EQ(records[count - 1].command, STORY_COMMAND_EFFECT);
        // The null test must stand before isIn, which would turn the pointer into a std::string.
        // The word must match in full.
        EXPECT_TRUE(records[count - 1].argument && isIn(fadeOuts, records[count - 1].argument));
        for (int index = 0; index < count; ++index) {
            EXPECT_EQ(problemOf(records[index]), "") << "record " << index;
        }
    }
}

TEST(ScriptsTest, TheUnitHasNoNameYetInStoryOne) {
    const StoryData* records = nullptr;
    int count = 0;
    ASSERT_TRUE(getStoryData(STORY_1, &records, &count));
    for (int index = 0; index < count; ++index) {
        // Searches the arguments of all commands, not just TEXT, and finds the mark anywhere
        // inside them.
        EXPECT_EQ(std::string(records[index].argument).find("<UNIT>"), std::string::npos)
            << "record " << index;
    }
}

}  // namespace
