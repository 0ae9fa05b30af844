#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicChannelState.h"

namespace engine {

// One call made on a SilentAudio: the operation's name and its arguments as text
// (booleans "true"/"false", numbers as printed by a stream, e.g. "0.5").
struct AudioCall {
    std::string operation;
    std::vector<std::string> arguments;

    bool operator==(const AudioCall&) const = default;
};

// An audio engine that plays nothing and records every call, for tests and machines without an
// audio device. It keeps the state model of the real backend; since nothing sounds, an effect
// played once ends at once, and a looping one lasts until it is stopped.
class SilentAudio final : public AudioEngine {
  public:
    // A program that runs without sound for hours keeps no record: it would only grow.
    explicit SilentAudio(bool recordsCalls = true) : recordsCalls_(recordsCalls) {}

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;

    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

    const std::vector<AudioCall>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    const MusicChannelState& getMusic() const { return music_; }
    // Whether the effect of `id` is still sounding (a looping one not yet stopped).
    bool isEffectActive(unsigned id) const;
    bool isEffectPaused(unsigned id) const;

  private:
    struct Effect {
        std::string path;
        bool paused = false;
    };

    void record(std::string operation, std::vector<std::string> arguments = {});

    bool recordsCalls_;
    std::vector<AudioCall> calls_;
    MusicChannelState music_;
    std::map<unsigned, Effect> activeEffects_;
    unsigned lastEffectId_ = 0;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
