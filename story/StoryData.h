#pragma once

#include "game/GameEnums.h"  // STORY_INDEX_COUNT, the number of episodes

// The episodes of the story and their scripts. A script is a flat, compiled-in list of records read
// one by one by the story player: no branching, no variables.

// The episodes: the opening, stories 1 to 16 (12 months, then the endings), the side events 0 to
// 12 and the live stories 1 to 7.
enum StoryIndex : int {
    STORY_OPENING = 0,
    STORY_1 = 1,
    STORY_2 = 2,
    STORY_3 = 3,
    STORY_4 = 4,
    STORY_5 = 5,
    STORY_6 = 6,
    STORY_7 = 7,
    STORY_8 = 8,
    STORY_9 = 9,
    STORY_10 = 10,
    STORY_11 = 11,
    STORY_12 = 12,
    STORY_13 = 13,
    STORY_14 = 14,
    STORY_15 = 15,
    STORY_16 = 16,
    // The endings by what they are.
    STORY_NORMAL_END = STORY_13,
    STORY_TRUE_END = STORY_14,
    STORY_AFTER_YEAR_END = STORY_15,
    STORY_FINAL_END = STORY_16,
    STORY_EVENT_0 = 17,
    STORY_EVENT_1 = 18,
    STORY_EVENT_2 = 19,
    STORY_EVENT_3 = 20,
    STORY_EVENT_4 = 21,
    STORY_EVENT_5 = 22,
    STORY_EVENT_6 = 23,
    STORY_EVENT_7 = 24,
    STORY_EVENT_8 = 25,
    STORY_EVENT_9 = 26,
    STORY_EVENT_10 = 27,
    STORY_EVENT_11 = 28,
    STORY_EVENT_12 = 29,
    STORY_LIVE_1 = 30,
    STORY_LIVE_2 = 31,
    STORY_LIVE_3 = 32,
    STORY_LIVE_4 = 33,
    STORY_LIVE_5 = 34,
    STORY_LIVE_6 = 35,
    STORY_LIVE_7 = 36,
};

// What a record does; its argument is always one string.
enum StoryCommand : int {
    STORY_COMMAND_STOP = -1,     // stops reading; the scripts do not use it
    STORY_COMMAND_BG = 0,        // picture "story_" + argument + ".png"
    STORY_COMMAND_BGM = 1,       // music argument + ".ogg", or "<STOP>"
    STORY_COMMAND_SE = 2,        // effect argument + ".ogg"
    STORY_COMMAND_EFFECT = 3,    // a fade, shake or pause word
    STORY_COMMAND_IMAGE = 4,     // a character picture, or a hide word
    STORY_COMMAND_LOCATION = 5,  // a layout number, 0 keeps the layout
    STORY_COMMAND_NAME = 6,      // the speaker as shown, or "<HIDE>"
    STORY_COMMAND_TEXT = 7,      // a line, with "<UNIT>" and "<BLANK>", or "<HIDE>"
};

struct StoryData {
    int command;
    const char* argument;
};

extern const StoryData StoryData_opening[];
extern const int StoryData_opening_count;
extern const StoryData StoryData_story_1[];
extern const int StoryData_story_1_count;
extern const StoryData StoryData_story_2[];
extern const int StoryData_story_2_count;
extern const StoryData StoryData_story_3[];
extern const int StoryData_story_3_count;
extern const StoryData StoryData_story_4[];
extern const int StoryData_story_4_count;
extern const StoryData StoryData_story_5[];
extern const int StoryData_story_5_count;
extern const StoryData StoryData_story_6[];
extern const int StoryData_story_6_count;
extern const StoryData StoryData_story_7[];
extern const int StoryData_story_7_count;
extern const StoryData StoryData_story_8[];
extern const int StoryData_story_8_count;
extern const StoryData StoryData_story_9[];
extern const int StoryData_story_9_count;
extern const StoryData StoryData_story_10[];
extern const int StoryData_story_10_count;
extern const StoryData StoryData_story_11[];
extern const int StoryData_story_11_count;
extern const StoryData StoryData_story_12[];
extern const int StoryData_story_12_count;
extern const StoryData StoryData_story_13[];
extern const int StoryData_story_13_count;
extern const StoryData StoryData_story_14[];
extern const int StoryData_story_14_count;
extern const StoryData StoryData_story_15[];
extern const int StoryData_story_15_count;
extern const StoryData StoryData_story_16[];
extern const int StoryData_story_16_count;
extern const StoryData StoryData_event_0[];
extern const int StoryData_event_0_count;
extern const StoryData StoryData_event_1[];
extern const int StoryData_event_1_count;
extern const StoryData StoryData_event_2[];
extern const int StoryData_event_2_count;
extern const StoryData StoryData_event_3[];
extern const int StoryData_event_3_count;
extern const StoryData StoryData_event_4[];
extern const int StoryData_event_4_count;
extern const StoryData StoryData_event_5[];
extern const int StoryData_event_5_count;
extern const StoryData StoryData_event_6[];
extern const int StoryData_event_6_count;
extern const StoryData StoryData_event_7[];
extern const int StoryData_event_7_count;
extern const StoryData StoryData_event_8[];
extern const int StoryData_event_8_count;
extern const StoryData StoryData_event_9[];
extern const int StoryData_event_9_count;
extern const StoryData StoryData_event_10[];
extern const int StoryData_event_10_count;
extern const StoryData StoryData_event_11[];
extern const int StoryData_event_11_count;
extern const StoryData StoryData_event_12[];
extern const int StoryData_event_12_count;
extern const StoryData StoryData_live_1[];
extern const int StoryData_live_1_count;
extern const StoryData StoryData_live_2[];
extern const int StoryData_live_2_count;
extern const StoryData StoryData_live_3[];
extern const int StoryData_live_3_count;
extern const StoryData StoryData_live_4[];
extern const int StoryData_live_4_count;
extern const StoryData StoryData_live_5[];
extern const int StoryData_live_5_count;
extern const StoryData StoryData_live_6[];
extern const int StoryData_live_6_count;
extern const StoryData StoryData_live_7[];
extern const int StoryData_live_7_count;

// The script of an episode: its first record and its number of records (either pointer may be
// null). False, and nothing stored, for an index outside 0..36.
bool getStoryData(int index, const StoryData** data, int* count);
