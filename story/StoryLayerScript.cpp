// Reading the script: loading an episode, running its records one by one, looking ahead.

#include <string>

#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "story/StoryData.h"
#include "story/StoryLayer.h"
#include "ui/Timing.h"

namespace {

constexpr char HIDE[] = "<HIDE>";

}  // namespace

bool StoryLayer::loadStory(int index) {
    const StoryData* data = nullptr;
    int recordCount = 0;
    if (!getStoryData(index, &data, &recordCount)) {
        Native_ErrorReport("no data load story", "");
        // The layer is being shown by a tab change that takes no other change until it is done,
        // so the room is asked for on the next frame.
        MainScene* const scene = context;
        // The scene runs the timer and the lambda holds the scene, not this layer, so the change
        // still happens if the layer is gone by then.
        delayedExecution(scene, 0.0f, [scene] { scene->gotoLayer(TAB_ROOM); });
        return false;
    }
    useStoryData(data, recordCount);
    return true;
}

// Keeps the pointer and copies nothing, so the records have to stay alive while the script is
// read.
void StoryLayer::useStoryData(const StoryData* data, int recordCount) {
    script = data;
    count = recordCount;
    position = 0;
    layout = DEFAULT_LAYOUT;
    textSkippable = false;
}

// With 6 records and position 4, ahead 0 gives record 4, ahead 1 gives record 5 and ahead 2 gives
// none.
const StoryData* StoryLayer::prefetchStoryData(int ahead) const {
    const long index = static_cast<long>(position) + ahead;
    return script && index >= 0 && index < count ? &script[index] : nullptr;
}

void StoryLayer::proceedStory() {
    if (ending) {
        return;
    }
    while (true) {
        if (position >= count) {
            endStory();
            return;
        }
        const StoryData& record = script[position];
        // Moved on before the record runs, because a command that stops reading leaves the next
        // call to start at the record after it. With BG, NAME and TEXT the first call stops at
        // position 3, and the next one finds the end and closes the episode.
        ++position;
        if (!runCommand(record)) {
            return;
        }
    }
}

bool StoryLayer::runCommand(const StoryData& record) {
    // A record may come without an argument, and a std::string cannot be built from null.
    const std::string argument = record.argument ? record.argument : "";
    switch (record.command) {
        case STORY_COMMAND_BG:
            return playStoryCommandBg(argument);
        case STORY_COMMAND_BGM:
            return playStoryCommandBgm(argument);
        case STORY_COMMAND_SE:
            return playStoryCommandSe(argument);
        case STORY_COMMAND_EFFECT:
            return playStoryCommandEffect(argument);
        case STORY_COMMAND_IMAGE:
            return playStoryCommandImage(argument);
        case STORY_COMMAND_LOCATION:
            return playStoryCommandLocation(argument);
        case STORY_COMMAND_NAME:
            return playStoryCommandName(argument);
        case STORY_COMMAND_TEXT:
            return playStoryCommandText(argument);
        case STORY_COMMAND_STOP:
            return false;
        default:
            // An unknown command is passed over, so it cannot hold up the episode.
            return true;
    }
}

// Only looks, so position stays as it is. The search gives up at an effect, text or stop record or
// at the end of the script. The first name record also ends it, and one that hides the name leaves
// the window alone.
void StoryLayer::showSpeakerWindowAhead() {
    for (int ahead = 1;; ++ahead) {
        const StoryData* const record = prefetchStoryData(ahead);
        if (!record || record->command == STORY_COMMAND_EFFECT ||
            record->command == STORY_COMMAND_TEXT || record->command == STORY_COMMAND_STOP) {
            return;
        }
        if (record->command == STORY_COMMAND_NAME) {
            const std::string speaker = record->argument ? record->argument : "";
            if (speaker != HIDE) {
                showSpeakerWindow(speaker);
            }
            return;
        }
    }
}
