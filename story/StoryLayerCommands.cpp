// Reading the script and the commands that take effect at once.

#include <charconv>
#include <string_view>

#include "engine/assets/FileUtils.h"
#include "game/GameManager.h"
#include "scenes/MainScene.h"
#include "story/StoryLayer.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/Typewriter.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Compared with the whole argument, so <HIDE_KANA> does not count as this word. The picture, name
// and text commands all use it.
constexpr char HIDE[] = "<HIDE>";
constexpr char UNIT_PLACEHOLDER[] = "<UNIT>";
constexpr char BLANK_PLACEHOLDER[] = "<BLANK>";
constexpr char STOP_MUSIC[] = "<STOP>";
constexpr float STOP_MUSIC_FADE = 0.1f;
// Searched for anywhere in the argument: "EventCG_03" is drawn at scale 1, while "bg_arena" is
// drawn at scale 2.
constexpr char EVENT_PICTURE_MARK[] = "EventCG";
constexpr float EVENT_PICTURE_SCALE = 1.0f;
constexpr float BACKGROUND_SCALE = 2.0f;

// The hide words of single slots, by slot.
constexpr const char* HIDE_SLOT_WORDS[StoryLayer::CHARACTER_SLOT_COUNT] = {
    "<HIDE_KANA>", "<HIDE_MANA>", "<HIDE_ARIS>", "<HIDE_OTHER>"};
// The letters that route a picture to an idol's slot, by slot.
constexpr const char* PICTURE_SLOT_LETTERS[StoryLayer::CHARACTER_SLOT_OTHERS] = {"kana", "mana",
                                                                                 "aris"};
// The names that make a speaker one of the idols, by slot.
constexpr const char* SPEAKER_SLOT_NAMES[StoryLayer::CHARACTER_SLOT_OTHERS] = {"姫奈子", "真名",
                                                                               "アリサ"};
constexpr int SPEAKER_Z = 5;

// Finds the first idol whose letters occur anywhere in the picture name. "mana_B_2" gives slot 1,
// while "ojiji" and "mc" match none and share the slot for everyone else. The search is
// case-sensitive.
int slotOfPicture(const std::string& picture) {
    for (int slot = 0; slot < StoryLayer::CHARACTER_SLOT_OTHERS; ++slot) {
        if (picture.find(PICTURE_SLOT_LETTERS[slot]) != std::string::npos) {
            return slot;
        }
    }
    return StoryLayer::CHARACTER_SLOT_OTHERS;
}

// Works like slotOfPicture, but on the name the script shows to the player. "真名" gives slot 1; "杏"
// and "祖父" give the slot of everyone else.
int slotOfSpeaker(const std::string& speaker) {
    for (int slot = 0; slot < StoryLayer::CHARACTER_SLOT_OTHERS; ++slot) {
        if (speaker.find(SPEAKER_SLOT_NAMES[slot]) != std::string::npos) {
            return slot;
        }
    }
    return StoryLayer::CHARACTER_SLOT_OTHERS;
}

// Replaces every placeholder, searching on after what was put in, so that a replacement that
// itself contains the placeholder is inserted once.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    std::size_t at = text.find(placeholder);
    while (at != std::string::npos) {
        text.replace(at, placeholder.size(), replacement);
        // Searching from behind the inserted text also makes an empty replacement work: the search
        // then goes on at the same position, where the following text has moved up.
        at = text.find(placeholder, at + replacement.size());
    }
}

}  // namespace

bool StoryLayer::playStoryCommandBg(const std::string& argument) {
    backgroundSprite->setTexture(getResourceStory(argument));
    backgroundSprite->setScale(argument.find(EVENT_PICTURE_MARK) != std::string::npos
                                   ? EVENT_PICTURE_SCALE
                                   : BACKGROUND_SCALE);
    return true;
}

bool StoryLayer::playStoryCommandBgm(const std::string& argument) {
    // The stop word has to be tested first, or it would be taken for a track called "<STOP>.ogg".
    if (argument == STOP_MUSIC) {
        fadeOutBgm(context, STOP_MUSIC_FADE);
    } else {
        playBgm(argument + ".ogg", true);
    }
    return true;
}

bool StoryLayer::playStoryCommandSe(const std::string& argument) {
    playEffect(argument + ".ogg");
    return true;
}

// Tries the hide words before treating the argument as a picture. Without that order "<HIDE_KANA>"
// would match none of the lower-case letters and be loaded as a picture into the slot for everyone
// else.
bool StoryLayer::playStoryCommandImage(const std::string& argument) {
    if (argument == HIDE) {
        for (engine::Sprite* const sprite : characterSprites) {
            // The sprite stays in its slot and merely gets the blank picture, so a later picture
            // command can fill the slot again.
            sprite->setTexture(RESOURCE_NO_IMAGE_NAME);
        }
        return true;
    }
    for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot) {
        if (argument == HIDE_SLOT_WORDS[slot]) {
            characterSprites[slot]->setTexture(RESOURCE_NO_IMAGE_NAME);
            return true;
        }
    }
    // A slot holds one picture, so a new one replaces the old: "woman" after "ojiji" takes his
    // place without a hide word in between.
    characterSprites[slotOfPicture(argument)]->setTexture(getResourceStory(argument));
    return true;
}

bool StoryLayer::playStoryCommandLocation(const std::string& argument) {
    int value = 0;
    const char* const end = argument.data() + argument.size();
    const auto [rest, error] = std::from_chars(argument.data(), end, value);
    // The whole argument must be a number that fits an int. "4" passes; "4a" stops before the end,
    // and an empty or too large value sets the error. Such arguments change nothing, and the story
    // goes on.
    if (error != std::errc() || rest != end || argument.empty()) {
        return true;
    }
    // Zero or a negative number keeps the layout in force, but the characters are still moved to
    // it below.
    if (value >= 1) {
        layout = value;
    }
    moveCharactersToLayout();
    return true;
}

// Shows the speaker either as a plate picture or as plain text, never both: each branch clears the
// other one. It then switches the window and highlights the speaker's slot.
bool StoryLayer::playStoryCommandName(const std::string& argument) {
    if (argument == HIDE) {
        namePlate->setTexture(RESOURCE_NO_IMAGE_NAME);
        nameLabel->setString("");
        // Narration returns here, so the message window and the colours of the characters stay as
        // the last speaker left them.
        return true;
    }
    const std::string plate = getResourceTalkerName(argument);
    if (engine::FileUtils::getInstance().isFileExist(plate)) {
        namePlate->setTexture(plate);
        nameLabel->setString("");
    } else {
        namePlate->setTexture(RESOURCE_NO_IMAGE_NAME);
        nameLabel->setString(argument);
    }
    // Has to come before the highlight, because it dims all characters, the new speaker included.
    showSpeakerWindow(argument);
    // A speaker who is no idol lights the shared last slot, whichever picture it holds.
    engine::Sprite* const speaker = characterSprites[slotOfSpeaker(argument)];
    speaker->setColor({255, 255, 255});
    speaker->setLocalZOrder(SPEAKER_Z);
    return true;
}

void StoryLayer::showSpeakerWindow(const std::string& speaker) {
    const int slot = slotOfSpeaker(speaker);
    // The window of everyone else is the one after the idols'.
    messageWindow->setTexture(getResourceMessageWindow(slot));
    dimAllCharacters();
}

// Fills in the placeholders, then starts the typewriter and a timer for skipping. A shown text
// returns false, unlike the other commands here and unlike hiding the text, because the touch that
// proceeds is enabled later, from the typewriter's callback.
bool StoryLayer::playStoryCommandText(const std::string& argument) {
    if (argument == HIDE) {
        textLabel->setString("");
        return true;
    }
    std::string text = argument;
    // The unit's name is read when the line is played, so the scripts can carry <UNIT> wherever
    // the player's own name belongs.
    replaceAll(text, UNIT_PLACEHOLDER, getGameState()->getUnitName());
    replaceAll(text, BLANK_PLACEHOLDER, "");
    currentText = text;
    // Ends what the label is still running from the previous line, so that two typewriters do not
    // write to it at once.
    textLabel->stopAllActions();
    labelShowSequentially2(textLabel, currentText, TEXT_INTERVAL,
                           [this] { setEnableTouchToProceed(true); });
    // The timer runs on the layer, not on the label, so stopping the label's actions does not
    // reach it. Left running, the previous line's timer could make this line skippable too early.
    stopActionByTag(TAG_TEXT_SKIPPABLE_TIMER);
    const engine::RefPtr<engine::Action> timer =
        delayedExecution(this, TEXT_SKIPPABLE_DELAY, [this] { textSkippable = true; });
    // The tag is how the next text finds this timer to stop it.
    timer->setTag(TAG_TEXT_SKIPPABLE_TIMER);
    return false;
}
