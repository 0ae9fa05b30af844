/*
 * Forwards music and effect calls to the engine's one audio engine and picks music files from a
 * table of names. Starting a track first stops the one playing, and a fade-out runs as a BgmFade
 * action that ends with the music paused. Room levels and live songs index the same table, and
 * out-of-range numbers are mapped to a valid row before the lookup.
 */
#include "ui/Sound.h"

#include <algorithm>
#include <array>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "ui/BgmFade.h"

namespace {

constexpr int LAST_MAIN_MUSIC_ROW = 12;
// Row 12 is shared: it is the last room row and the first live row. Seven songs from there reach
// row 18, the last of the table.
constexpr int FIRST_LIVE_MUSIC_ROW = 12;
constexpr int LIVE_SONG_COUNT = 7;
constexpr float FULL_VOLUME = 1.0f;

// Does no range check; callers must pass a row from 0 to MUSIC_NAME_COUNT - 1.
std::string musicFileOfRow(int row) {
    return std::string(s_musicNames[row]) + ".ogg";
}

}  // namespace

const char* const s_musicNames[MUSIC_NAME_COUNT] = {
    "bgm_main_01",       "bgm_main_01",       "bgm_main_02",       "bgm_main_02",
    "bgm_main_03",       "bgm_main_03",       "bgm_main_04",       "bgm_main_04",
    "bgm_main_04",       "bgm_main_05",       "bgm_main_05",       "bgm_main_05",
    "bgm_main_01_short", "bgm_main_02_short", "bgm_main_03_short", "bgm_main_04_short",
    "bgm_main_05_short", "bgm_main_06_short", "bgm_main_06",
};

engine::AudioEngine& getSimpleAudioEngine() {
    return engine::getAudioEngine();
}

bool playBgm(const std::string& fileName, bool loop) {
    engine::AudioEngine& audio = getSimpleAudioEngine();
    if (audio.isBackgroundMusicPlaying()) {
        audio.stopBackgroundMusic(false);
    }
    audio.playBackgroundMusic(fileName, loop);
    return true;
}

void stopBgm() {
    getSimpleAudioEngine().stopBackgroundMusic(false);
}

bool isBgmPlaying() {
    return getSimpleAudioEngine().isBackgroundMusicPlaying();
}

bool setBgmVolume(float volume) {
    getSimpleAudioEngine().setBackgroundMusicVolume(volume);
    return true;
}

bool fadeOutBgm(engine::Node* node, float duration) {
    // Must come before the action starts, because BgmFade reads its starting volume at that
    // moment.
    setBgmVolume(FULL_VOLUME);
    if (!node) {
        // Nothing to run the fade on: leave the music as the fade would.
        getSimpleAudioEngine().pauseBackgroundMusic();
        return true;
    }
    // The volume rises again only after the fade has paused the music; raised earlier, the track
    // would be heard at full volume.
    node->runAction(
        engine::Sequence::create(BgmFade::create(duration, 0.0f, true),
                                 engine::CallFunc::create([] { setBgmVolume(FULL_VOLUME); })));
    return true;
}

unsigned playEffect(const std::string& fileName) {
    return getSimpleAudioEngine().playEffect(fileName, false, 1.0f, 0.0f, 1.0f);
}

void stopEffect(unsigned id) {
    getSimpleAudioEngine().stopEffect(id);
}

void stopAllEffects() {
    getSimpleAudioEngine().stopAllEffects();
}

std::string getMainBgmName(int level) {
    // Level 3 reads row 3, "bgm_main_02.ogg"; level 20 is clamped to row 12,
    // "bgm_main_01_short.ogg".
    return musicFileOfRow(std::clamp(level, 0, LAST_MAIN_MUSIC_ROW));
}

float getLiveBgmSeconds(int index) {
    constexpr std::array<float, LIVE_SONG_COUNT> SONG_SECONDS = {50, 50, 49, 49, 50, 50, 146};
    // The range test comes before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < LIVE_SONG_COUNT ? SONG_SECONDS[static_cast<std::size_t>(index)]
                                                 : 0.0f;
}

std::string getLiveBgmName(int index) {
    const bool isLiveSong = index >= 0 && index < LIVE_SONG_COUNT;
    return musicFileOfRow(FIRST_LIVE_MUSIC_ROW + (isLiveSong ? index : 0));
}
