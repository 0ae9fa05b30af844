#pragma once

#include <memory>
#include <string>

namespace engine {

// One background-music channel and fire-and-forget sound effects. Paths are asset names resolved
// through FileUtils. A missing or unreadable sound is reported once by name and plays nothing.
//
// Rules every backend keeps: music that is paused, stopped or has run out is not "playing";
// volumes are clamped to 0..1; effect ids are unique and never 0, and an id whose effect has
// ended is ignored. The default arguments are declared here only, so call through AudioEngine&.
class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    // Loads a track ahead of playing it without disturbing the music that is playing.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    // Stops the current music and plays `path` from its start.
    virtual void playBackgroundMusic(const std::string& path, bool loop = false) = 0;
    // Stops the music; its data stays loaded for the next play unless `releaseData` is set.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Moves the current music back to its start, keeping it playing or paused.
    virtual void rewindBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Plays an effect and returns its id, or 0 when nothing could be played. `pan` runs from -1
    // (left) to 1 (right); `gain` multiplies the effects volume.
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // Stops every effect still playing `path`, then frees its data.
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

// The process-wide audio engine; a SilentAudio until another one is installed.
AudioEngine& getAudioEngine();
// Installs `audio` as the process-wide engine; none restores a SilentAudio.
void setAudioEngine(std::unique_ptr<AudioEngine> audio);

// The engine for the program: SDL_mixer on the default audio device, or, when no device can be
// opened, a SilentAudio after one log line.
std::unique_ptr<AudioEngine> openAudioEngine();

// A volume as the engines keep it: within 0..1, and 0 for NaN.
float clampVolume(float volume);

}  // namespace engine
