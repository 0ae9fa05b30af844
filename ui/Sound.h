#pragma once

// Music and sound effects of the game over the engine's audio engine: one music channel that keeps
// its last track and volume between screens, and fire-and-forget effects. File names are asset
// names ending in ".ogg".

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {
class Node;
}

// The music of the rooms and the lives, without extension: rows 0 to 12 are read by
// getMainBgmName, rows 12 to 18 by getLiveBgmName.
inline constexpr int MUSIC_NAME_COUNT = 19;
extern const char* const s_musicNames[MUSIC_NAME_COUNT];

engine::AudioEngine& getSimpleAudioEngine();

// Stops any music that is playing (keeping its data loaded), then plays fileName. Returns true.
bool playBgm(const std::string& fileName, bool loop);
// Stops the music, keeping its data loaded.
void stopBgm();
// Paused music is not playing: screens restart the room music after a fade-out by this test.
bool isBgmPlaying();
// Sets the music volume (0.0 to 1.0). Returns true.
bool setBgmVolume(float volume);
// Fades the music from full volume to silence over duration seconds as an action on node, then
// leaves it paused at full volume, so the next playBgm starts loud. Returns true.
bool fadeOutBgm(engine::Node* node, float duration);

// Plays an effect once at normal pitch, centred, at full gain; returns its id (0 when nothing
// could be played).
unsigned playEffect(const std::string& fileName);
void stopEffect(unsigned id);
void stopAllEffects();

// The room music for a love level; levels below 0 read row 0, levels above 11 row 12.
std::string getMainBgmName(int level);
// The song of live-story index 0 to 6; any other index gives row 12.
std::string getLiveBgmName(int index);
// How long the song of live-story index 0 to 6 plays, in seconds: the in-room concert ends with
// it. 0 for any other index.
float getLiveBgmSeconds(int index);
