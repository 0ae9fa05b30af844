/*
 * Sets a black background and then fades out, with no text or sound.
 */
#include <iterator>

#include "story/StoryData.h"

const StoryData StoryData_event_7[] = {
    {STORY_COMMAND_BG, "black"},
    {STORY_COMMAND_EFFECT, "フェードアウト"},
};
const int StoryData_event_7_count = static_cast<int>(std::size(StoryData_event_7));
