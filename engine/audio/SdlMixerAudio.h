#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MusicChannelState.h"

namespace engine {

// The audio engine of the program, on SDL_mixer: ogg music streamed on the music channel, effects
// decoded once into chunks cached by path and mixed on as many channels as are needed. Only one
// can be open at a time, since SDL_mixer's device is global.
class SdlMixerAudio final : public AudioEngine {
  public:
    // An effect is decoded whole into memory when it is loaded, so a file larger than this is
    // refused before it is read: the generated effects are under 40 KB, real ones a few hundred.
    // Music is streamed and needs no cap.
    static constexpr std::uintmax_t MAX_EFFECT_FILE_BYTES = std::uintmax_t{8} * 1024 * 1024;

    // Opens the default audio device (SDL_AUDIODRIVER chooses the driver); none when it cannot be
    // opened or another SdlMixerAudio is open, with a log line saying why.
    static std::unique_ptr<SdlMixerAudio> create();
    ~SdlMixerAudio() override;

    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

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

  private:
    struct Device;

    explicit SdlMixerAudio(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
    MusicChannelState music_;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
