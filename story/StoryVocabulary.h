#pragma once

// Every word the story scripts may use: speakers, effect and hide words, and the names of the
// pictures, music and sound effects they show and play. The scripts are checked against these
// lists, and the asset generator makes a file for every name in them, so that scripts, checks and
// assets speak the same vocabulary.

#include <string>
#include <vector>

// Shown on the name plate; "<HIDE>" for narration.
const std::vector<std::string>& getStorySpeakers();
// The words of the screen-effect command.
const std::vector<std::string>& getStoryEffectWords();
// The words of the character-picture command that hide one or all characters.
const std::vector<std::string>& getStoryHideWords();
// Background pictures, without the "story_" prefix and ".png".
const std::vector<std::string>& getStoryBackgroundNames();
// Event pictures "EventCG_00" to "EventCG_12", also without prefix and extension.
const std::vector<std::string>& getStoryEventPictureNames();
// Character pictures: the idols in three outfits and four expressions, then everyone else.
const std::vector<std::string>& getStoryCharacterPictureNames();
// Music and sound effects, without ".ogg".
const std::vector<std::string>& getStoryMusicNames();
const std::vector<std::string>& getStorySoundEffectNames();

// Every argument that the records of that command code carry across all the episodes' scripts,
// each once, in the order they first appear.
std::vector<std::string> getStoryScriptArguments(int command);

// The music argument that fades the music out instead of playing a track.
inline constexpr char STORY_MUSIC_STOP[] = "<STOP>";
// The speaker and text argument that hides the name or the text.
inline constexpr char STORY_HIDE[] = "<HIDE>";
