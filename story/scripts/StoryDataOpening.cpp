#include <iterator>

#include "story/StoryData.h"

const StoryData StoryData_opening[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};
const int StoryData_opening_count = static_cast<int>(std::size(StoryData_opening));
