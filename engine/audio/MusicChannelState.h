#pragma once

#include <string>

namespace engine {

// The music channel as every audio backend reports it: which track is current, whether it is
// playing or paused, and the volume. Backends drive the device and keep this in step with it.
class MusicChannelState {
  public:
    enum class Phase { Stopped, Playing, Paused };

    // `path` becomes the current track, playing from its start.
    void play(const std::string& path, bool loop);
    // Stopped; the current track is forgotten only when its data is released.
    void stop(bool releaseData);
    // Playing → paused and back; each returns whether the phase changed.
    bool pause();
    bool resume();

    Phase getPhase() const { return phase_; }
    bool isPlaying() const { return phase_ == Phase::Playing; }
    const std::string& getCurrentPath() const { return currentPath_; }
    bool isLooping() const { return looping_; }

    void setVolume(float volume);
    float getVolume() const { return volume_; }

  private:
    Phase phase_ = Phase::Stopped;
    std::string currentPath_;
    bool looping_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine
