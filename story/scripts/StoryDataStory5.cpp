/*
 * Consists of a black background and a fade-out, nothing spoken.
 */
#include <iterator>

#include "story/StoryData.h"

const StoryData StoryData_story_5[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};
const int StoryData_story_5_count = static_cast<int>(std::size(StoryData_story_5));
