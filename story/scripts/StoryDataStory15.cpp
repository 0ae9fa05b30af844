/*
 * Shows a black background and fades out, without speaker or text.
 */
#include <iterator>

#include "story/StoryData.h"

const StoryData StoryData_story_15[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};
const int StoryData_story_15_count = static_cast<int>(std::size(StoryData_story_15));
