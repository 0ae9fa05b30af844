/*
 * Plays one music track and overlapping effects through SDL_mixer, whose device is global to the
 * process. create opens that device and gives the engine a Device, which owns the loaded sounds
 * and closes everything on destruction. An effect is loaded by path on first use, put on an idle
 * mixing channel and given an id; later calls search the channels for that id. Music state lives
 * in music_ beside the mixer's own, so both are updated together.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetStream.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// Counted in sample frames: 1024 at 44100 Hz is about 23 ms of sound per buffer. A smaller value
// shortens the delay before a sound is heard but makes the mixer run more often.
constexpr int CHUNK_SIZE = 1024;
constexpr int INITIAL_MIXING_CHANNELS = 16;

// SDL_mixer's device is global: one engine at a time may own it.
bool deviceInUse = false;

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.5 gives 64 and 0.3 gives 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

// Call it right after the failing mixer call, since the error text is shared and a later call may
// replace it.
std::string unreadable() {
    return std::string("unreadable: ") + Mix_GetError();
}

}  // namespace

// Everything SDL_mixer hands out, and which effect plays on which mixing channel.
struct SdlMixerAudio::Device {
    // Both maps are keyed by the path as the caller wrote it, not the resolved one, and own their
    // pointers.
    std::unordered_map<std::string, Mix_Music*> tracks;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    // The id of the effect last started on each mixing channel (0: none), and its gain.
    std::vector<unsigned> channelEffects;
    // Kept apart from the effects volume so that setEffectsVolume can work out each channel's
    // volume afresh.
    std::vector<float> channelGains;
    unsigned lastEffectId = 0;

    // Expects an open audio device; create builds it only after Mix_OpenAudio succeeded.
    Device() {
        deviceInUse = true;
        const int channels = Mix_AllocateChannels(INITIAL_MIXING_CHANNELS);
        channelEffects.assign(static_cast<std::size_t>(channels), 0);
        channelGains.assign(static_cast<std::size_t>(channels), 1.0f);
    }

    // The order matters: playback is halted before its data is freed, the data is freed while the
    // mixer is still open, and the flag is cleared last so that create can open the device again.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (const auto& [path, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        for (const auto& [path, track] : tracks) {
            Mix_FreeMusic(track);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceInUse = false;
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Failures are not cached, so a later call looks for the file again.
    Mix_Music* track(const std::string& path) {
        if (const auto cached = tracks.find(path); cached != tracks.end()) {
            return cached->second;
        }
        const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
        if (fullPath.empty()) {
            reportMissingOnce("sound", path);
            return nullptr;
        }
        // The final 1 hands the stream to the mixer. Music is decoded while it plays, so the
        // stream has to live as long as the track.
        Mix_Music* const loaded = Mix_LoadMUS_RW(AssetStream::open(fullPath), 1);
        if (loaded == nullptr) {
            reportMissingOnce("sound", path, unreadable());
            return nullptr;
        }
        tracks.emplace(path, loaded);
        return loaded;
    }

    // Playback of the track should be halted first, as stopBackgroundMusic does.
    void releaseTrack(const std::string& path) {
        if (const auto cached = tracks.find(path); cached != tracks.end()) {
            Mix_FreeMusic(cached->second);
            tracks.erase(cached);
        }
    }

    Mix_Chunk* chunk(const std::string& path) {
        if (const auto cached = chunks.find(path); cached != chunks.end()) {
            return cached->second;
        }
        const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
        if (fullPath.empty()) {
            reportMissingOnce("sound", path);
            return nullptr;
        }
        SDL_RWops* const stream = AssetStream::open(fullPath);
        // The size is checked first because an effect, unlike music, is decoded into memory as a
        // whole.
        if (stream != nullptr &&
            SDL_RWsize(stream) > static_cast<Sint64>(SdlMixerAudio::MAX_EFFECT_FILE_BYTES)) {
            // The loader never receives this stream, so it has to be closed here.
            SDL_RWclose(stream);
            reportMissingOnce(
                "sound", path,
                "larger than " + std::to_string(SdlMixerAudio::MAX_EFFECT_FILE_BYTES) + " bytes");
            return nullptr;
        }
        Mix_Chunk* const loaded = Mix_LoadWAV_RW(stream, 1);
        if (loaded == nullptr) {
            reportMissingOnce("sound", path, unreadable());
            return nullptr;
        }
        chunks.emplace(path, loaded);
        return loaded;
    }

    int channelCount() const { return static_cast<int>(channelEffects.size()); }

    // A channel with nothing on it (paused effects keep theirs), adding channels when all are busy.
    int freeChannel() {
        for (int channel = 0; channel < channelCount(); ++channel) {
            // Mix_Playing also counts a paused channel, so a paused effect is not overwritten.
            if (Mix_Playing(channel) == 0) {
                return channel;
            }
        }
        const int first = channelCount();
        // Doubling from 16 gives 32 channels, and channel 16, the first new one, is returned. If
        // the mixer grants no more, the result is -1.
        const int channels = Mix_AllocateChannels(first * 2);
        if (channels <= first) {
            return -1;
        }
        // Both lists must stay as long as the mixer's channel count, because channel numbers index
        // them directly.
        channelEffects.resize(static_cast<std::size_t>(channels), 0);
        channelGains.resize(static_cast<std::size_t>(channels), 1.0f);
        return first;
    }

    // The channel on which the effect `id` still plays (or is paused), or -1.
    int channelOf(unsigned id) const {
        // 0 marks unused slots, so searching for it would match one of them.
        if (id == 0) {
            return -1;
        }
        for (int channel = 0; channel < channelCount(); ++channel) {
            if (channelEffects[static_cast<std::size_t>(channel)] == id) {
                // An effect that ends by itself leaves its id in the slot until the channel is
                // used again; asking the mixer keeps such a stale id from matching.
                return Mix_Playing(channel) != 0 ? channel : -1;
            }
        }
        return -1;
    }

    unsigned nextEffectId() {
        // When the counter wraps around it skips 0, which playEffect returns for failure.
        if (++lastEffectId == 0) {
            ++lastEffectId;
        }
        return lastEffectId;
    }
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::create() {
    if (deviceInUse) {
        logLine("cannot open audio: the audio device is already in use");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("cannot open audio: ") + SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        // Not fatal: sounds in other formats can still play, so opening goes on.
        logLine(std::string("ogg music is not available: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SIZE) != 0) {
        logLine(std::string("cannot open audio: ") + Mix_GetError());
        // No Device exists yet to clean up, so the earlier steps are undone here in reverse order.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::make_unique<Device>()));
}

SdlMixerAudio::SdlMixerAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {
    // Brings the mixer to the volume music_ starts with, so that the two agree before the first
    // track.
    Mix_VolumeMusic(mixerVolume(music_.getVolume()));
}

// Defined here, where Device is a complete type, as unique_ptr needs to delete it.
SdlMixerAudio::~SdlMixerAudio() = default;

void SdlMixerAudio::preloadBackgroundMusic(const std::string& path) {
    device_->track(path);
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    // Halting comes first, so the old music stops even when the new track cannot be loaded.
    Mix_HaltMusic();
    music_.play(path, loop);
    Mix_Music* const track = device_->track(path);
    if (track == nullptr) {
        // Undoes the play above; passing false keeps the path as the current track.
        music_.stop(false);
    } else if (Mix_PlayMusic(track, loop ? -1 : 0) != 0) {
        logLine("cannot play " + path + ": " + Mix_GetError());
        music_.stop(false);
    }
}

void SdlMixerAudio::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) {
        // Needs the halt before it, so that no playing track is freed, and must precede
        // music_.stop, which forgets the path.
        device_->releaseTrack(music_.getCurrentPath());
    }
    music_.stop(releaseData);
}

void SdlMixerAudio::pauseBackgroundMusic() {
    // Asks the mixer too, so a track that has run out is not marked as paused.
    if (isBackgroundMusicPlaying()) {
        Mix_PauseMusic();
        music_.pause();
    }
}

void SdlMixerAudio::resumeBackgroundMusic() {
    // The phase changes only from paused, so the mixer is not resumed for stopped music.
    if (music_.resume()) {
        Mix_ResumeMusic();
    }
}

void SdlMixerAudio::rewindBackgroundMusic() {
    if (music_.getPhase() != MusicChannelState::Phase::Stopped) {
        Mix_RewindMusic();
    }
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    // A track played once stops by itself at its end.
    return music_.isPlaying() && Mix_PlayingMusic() != 0;
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    music_.setVolume(volume);
    // Uses the value read back from music_, so the mixer follows what the getter reports.
    Mix_VolumeMusic(mixerVolume(music_.getVolume()));
}

float SdlMixerAudio::getBackgroundMusicVolume() const {
    return music_.getVolume();
}

// SDL_mixer cannot change pitch: effects play at their own.
unsigned SdlMixerAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                                   float gain) {
    Mix_Chunk* const chunk = device_->chunk(path);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = device_->freeChannel();
    if (channel < 0) {
        logLine("cannot play " + path + ": no free mixing channel");
        return 0;
    }
    const auto slot = static_cast<std::size_t>(channel);
    // Gain, volume and panning are set before the start, so the effect does not begin with those
    // of the channel's previous one. Effects volume 0.5 with gain 0.5 gives 0.25, which is mixer
    // volume 32.
    device_->channelGains[slot] = clampVolume(gain);
    Mix_Volume(channel, mixerVolume(effectsVolume_ * device_->channelGains[slot]));
    // NaN is caught first because clamp would let it through. Panning only lowers the far side: a
    // pan of -0.5 gives left 255 and right 128, and 0 gives 255 on both.
    const float side = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side))));
    // The last argument counts repeats: 0 plays once and -1 repeats until stopped.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        logLine("cannot play " + path + ": " + Mix_GetError());
        return 0;
    }
    // Taken only after the start succeeded; storing it replaces the id of whatever ended on this
    // channel.
    const unsigned id = device_->nextEffectId();
    device_->channelEffects[slot] = id;
    return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
    if (const int channel = device_->channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        device_->channelEffects[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlMixerAudio::pauseEffect(unsigned id) {
    if (const int channel = device_->channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlMixerAudio::resumeEffect(unsigned id) {
    if (const int channel = device_->channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlMixerAudio::pauseAllEffects() {
    // -1 addresses all channels. Paused ones stay occupied, so effects started meanwhile get other
    // channels.
    Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(device_->channelEffects.begin(), device_->channelEffects.end(), 0);
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    // The returned chunk is not needed, as it stays in the cache for playEffect.
    device_->chunk(path);
}

void SdlMixerAudio::unloadEffect(const std::string& path) {
    const auto cached = device_->chunks.find(path);
    if (cached == device_->chunks.end()) {
        return;
    }
    // Freeing a chunk that a channel still mixes would leave the mixer reading freed memory.
    for (int channel = 0; channel < device_->channelCount(); ++channel) {
        // Compares chunks rather than ids, since the same sound may be on several channels at
        // once.
        if (Mix_GetChunk(channel) == cached->second) {
            Mix_HaltChannel(channel);
            device_->channelEffects[static_cast<std::size_t>(channel)] = 0;
        }
    }
    Mix_FreeChunk(cached->second);
    device_->chunks.erase(cached);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    // Covers paused channels too, so they resume at the new volume. Idle ones get theirs set again
    // by playEffect.
    for (int channel = 0; channel < device_->channelCount(); ++channel) {
        Mix_Volume(channel, mixerVolume(effectsVolume_ *
                                        device_->channelGains[static_cast<std::size_t>(channel)]));
    }
}

float SdlMixerAudio::getEffectsVolume() const {
    return effectsVolume_;
}

}  // namespace engine
