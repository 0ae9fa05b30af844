#include <iterator>

#include "story/StoryData.h"

const StoryData StoryData_live_1[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};
const int StoryData_live_1_count = static_cast<int>(std::size(StoryData_live_1));
