/*
 * Tracks phase, track and volume of the music without touching a device. Starting works from any
 * phase, while pausing and resuming succeed only from the matching one, so callers can use the
 * result to decide whether to drive the device.
 */
#include "engine/audio/MusicChannelState.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

void MusicChannelState::play(const std::string& path, bool loop) {
    currentPath_ = path;
    looping_ = loop;
    phase_ = Phase::Playing;
}

void MusicChannelState::stop(bool releaseData) {
    phase_ = Phase::Stopped;
    // Without a release the path stays, so a later stop with releaseData still knows which track
    // to free.
    if (releaseData) {
        currentPath_.clear();
        looping_ = false;
    }
}

bool MusicChannelState::pause() {
    if (phase_ != Phase::Playing) {
        return false;
    }
    phase_ = Phase::Paused;
    return true;
}

bool MusicChannelState::resume() {
    if (phase_ != Phase::Paused) {
        return false;
    }
    phase_ = Phase::Playing;
    return true;
}

void MusicChannelState::setVolume(float volume) {
    volume_ = clampVolume(volume);
}

}  // namespace engine
