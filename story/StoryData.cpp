/*
 * Finds an episode's script by its number, through one table that pairs the first record of each
 * script with its record count. getStoryData checks the number, then hands out a pointer to the
 * compiled-in records themselves, so the caller neither copies nor frees them.
 */
#include "story/StoryData.h"

#include <array>

namespace {

// The count is a reference, so building the table copies no number; it is read when getStoryData
// stores it.
struct StoryTable {
    const StoryData* records;
    const int& count;
};

// By episode number; the counts are read at call time, since each lives in its script's file.
const std::array<StoryTable, STORY_INDEX_COUNT>& storyTables() {
    // A row's position is its StoryIndex value: event n is at 17 + n and live n at 29 + n, so live
    // 3 is row 32. A missing row does not compile, as its reference would be unbound, but swapped
    // rows do, and would play the wrong script.
    static const std::array<StoryTable, STORY_INDEX_COUNT> tables = {{
        {StoryData_opening, StoryData_opening_count},
        {StoryData_story_1, StoryData_story_1_count},
        {StoryData_story_2, StoryData_story_2_count},
        {StoryData_story_3, StoryData_story_3_count},
        {StoryData_story_4, StoryData_story_4_count},
        {StoryData_story_5, StoryData_story_5_count},
        {StoryData_story_6, StoryData_story_6_count},
        {StoryData_story_7, StoryData_story_7_count},
        {StoryData_story_8, StoryData_story_8_count},
        {StoryData_story_9, StoryData_story_9_count},
        {StoryData_story_10, StoryData_story_10_count},
        {StoryData_story_11, StoryData_story_11_count},
        {StoryData_story_12, StoryData_story_12_count},
        {StoryData_story_13, StoryData_story_13_count},
        {StoryData_story_14, StoryData_story_14_count},
        {StoryData_story_15, StoryData_story_15_count},
        {StoryData_story_16, StoryData_story_16_count},
        {StoryData_event_0, StoryData_event_0_count},
        {StoryData_event_1, StoryData_event_1_count},
        {StoryData_event_2, StoryData_event_2_count},
        {StoryData_event_3, StoryData_event_3_count},
        {StoryData_event_4, StoryData_event_4_count},
        {StoryData_event_5, StoryData_event_5_count},
        {StoryData_event_6, StoryData_event_6_count},
        {StoryData_event_7, StoryData_event_7_count},
        {StoryData_event_8, StoryData_event_8_count},
        {StoryData_event_9, StoryData_event_9_count},
        {StoryData_event_10, StoryData_event_10_count},
        {StoryData_event_11, StoryData_event_11_count},
        {StoryData_event_12, StoryData_event_12_count},
        {StoryData_live_1, StoryData_live_1_count},
        {StoryData_live_2, StoryData_live_2_count},
        {StoryData_live_3, StoryData_live_3_count},
        {StoryData_live_4, StoryData_live_4_count},
        {StoryData_live_5, StoryData_live_5_count},
        {StoryData_live_6, StoryData_live_6_count},
        {StoryData_live_7, StoryData_live_7_count},
    }};
    return tables;
}

}  // namespace

bool getStoryData(int index, const StoryData** data, int* count) {
    // Must come before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= STORY_INDEX_COUNT) {
        return false;
    }
    const StoryTable& table = storyTables()[static_cast<std::size_t>(index)];
    // Each result is stored only if asked for; with both pointers null, the call just tells
    // whether the index is valid.
    if (data) {
        *data = table.records;
    }
    if (count) {
        *count = table.count;
    }
    return true;
}
