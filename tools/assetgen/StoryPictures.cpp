#include "tools/assetgen/StoryPictures.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "story/StoryVocabulary.h"
#include "tools/assetgen/FigurePainter.h"
#include "ui/catalogue/ResourceNames.h"

namespace assetgen {

namespace {

// Backgrounds are drawn at half size and shown at scale 2; event pictures fill the scene at
// scale 1.
constexpr int BACKGROUND_WIDTH = 320;
constexpr int BACKGROUND_HEIGHT = 333;
constexpr int EVENT_PICTURE_WIDTH = 640;
constexpr int EVENT_PICTURE_HEIGHT = 666;
// A character stands with the soles on the scene's bottom edge; at this height her head stays
// well inside the 666-high scene.
constexpr int CHARACTER_WIDTH = 280;
constexpr int CHARACTER_HEIGHT = 600;
constexpr int WINDOW_WIDTH = 640;
constexpr int WINDOW_HEIGHT = 300;
constexpr int NAME_PLATE_WIDTH = 180;
constexpr int NAME_PLATE_HEIGHT = 56;

// Script command codes of the pictures.
constexpr int COMMAND_BACKGROUND = 0;
constexpr int COMMAND_CHARACTER = 4;

// Picture names begin with who they show (the idols' name may also stand inside).
struct Cast {
    const char* prefix;
    StoryCharacter character;
};
constexpr Cast CAST[] = {
    {"kana", StoryCharacter::Kanako},
    {"mana", StoryCharacter::Mana},
    {"aris", StoryCharacter::Arisa},
    {"ann", StoryCharacter::Ann},
    {"ojiji", StoryCharacter::Grandfather},
    {"kurokawa", StoryCharacter::Kurokawa},
    {"schoolgirl", StoryCharacter::Schoolgirl},
    {"teacher", StoryCharacter::Teacher},
    {"mc", StoryCharacter::Presenter},
    {"woman", StoryCharacter::Woman},
    {"fan", StoryCharacter::Fan},
    {"person_a", StoryCharacter::PasserbyA},
    {"person_b", StoryCharacter::PasserbyB},
    {"audience", StoryCharacter::Audience},
};
constexpr int IDOL_CAST_COUNT = 3;
constexpr int EXPRESSION_COUNT = 4;

// The names the scripts use and the vocabulary allows, each once.
std::vector<std::string> unionOf(const std::vector<std::string>& vocabulary, int command) {
    std::vector<std::string> names = vocabulary;
    for (std::string& name : getStoryScriptArguments(command)) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

bool isHideWord(const std::string& name) {
    const std::vector<std::string>& hides = getStoryHideWords();
    return std::find(hides.begin(), hides.end(), name) != hides.end();
}

Picture backgroundPicture(const std::string& name) {
    if (name.find("EventCG") != std::string::npos) {
        return {getResourceStory(name),
                EVENT_PICTURE_WIDTH,
                EVENT_PICTURE_HEIGHT,
                Look::Scenery,
                0,
                0,
                {}};
    }
    const Look look = name == "black" ? Look::Black : Look::Scenery;
    return {getResourceStory(name), BACKGROUND_WIDTH, BACKGROUND_HEIGHT, look, 0, 0, {}};
}

// A figure on a transparent ground; someone the cast does not know stands in as a passer-by.
Picture characterPicture(const std::string& name) {
    StoryCharacter character = StoryCharacter::PasserbyA;
    int outfit = 0;
    int expression = 0;
    for (int index = 0; index < static_cast<int>(std::size(CAST)); ++index) {
        const Cast& cast = CAST[index];
        const bool idol = index < IDOL_CAST_COUNT;
        if (idol ? name.find(cast.prefix) == std::string::npos : name.rfind(cast.prefix, 0) != 0) {
            continue;
        }
        character = cast.character;
        // The idols' and Ann's names end "_A_1": the outfit letter, then the expression number.
        const std::size_t letter = name.find('_', name.find(cast.prefix)) + 1;
        if (letter != 0 && name.size() == letter + 3 && name[letter] >= 'A' &&
            name[letter] <= 'C' && name[letter + 1] == '_' && name[letter + 2] >= '1' &&
            name[letter + 2] <= '4') {
            outfit = name[letter] - 'A';
            expression = name[letter + 2] - '1';
        }
        break;
    }
    return {getResourceStory(name),
            CHARACTER_WIDTH,
            CHARACTER_HEIGHT,
            Look::StoryFigure,
            static_cast<int>(character),
            outfit * EXPRESSION_COUNT + expression,
            {}};
}

}  // namespace

PictureList storyPictures() {
    PictureList pictures;
    std::vector<std::string> backgrounds = getStoryBackgroundNames();
    const std::vector<std::string>& events = getStoryEventPictureNames();
    backgrounds.insert(backgrounds.end(), events.begin(), events.end());
    for (const std::string& name : unionOf(backgrounds, COMMAND_BACKGROUND)) {
        pictures.push_back(backgroundPicture(name));
    }
    for (const std::string& name : unionOf(getStoryCharacterPictureNames(), COMMAND_CHARACTER)) {
        if (!isHideWord(name)) {
            pictures.push_back(characterPicture(name));
        }
    }
    // Everyone else's window comes after the idols'.
    for (int idol = 0; idol <= RESOURCE_IDOL_COUNT; ++idol) {
        pictures.push_back(
            {getResourceMessageWindow(idol), WINDOW_WIDTH, WINDOW_HEIGHT, Look::Plate, 0, 0, {}});
    }
    // The plate carries the speaker's name, since the name label is left empty over it.
    for (const ResourceTalkerWord& talker : RESOURCE_TALKER_WORDS) {
        pictures.push_back({getResourceTalkerName(talker.talker), NAME_PLATE_WIDTH,
                            NAME_PLATE_HEIGHT, Look::Button, 0, 0, talker.talker});
    }
    return pictures;
}

}  // namespace assetgen
