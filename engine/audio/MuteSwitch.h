#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// An audio engine in front of another that can be silenced as a whole: while muted, the engine
// behind it plays at volume 0; the volumes the game sets are kept and read back as set, and come
// back when the sound does. Everything else passes through unchanged.
class MuteSwitch final : public AudioEngine {
  public:
    explicit MuteSwitch(std::unique_ptr<AudioEngine> inner);

    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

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
    void applyVolumes();

    std::unique_ptr<AudioEngine> inner_;
    bool muted_ = false;
    float musicVolume_;
    float effectsVolume_;
};

}  // namespace engine
