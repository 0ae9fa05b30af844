/*
 * Forwards calls to the wrapped engine but keeps its own copy of both volumes. Whenever a volume
 * or the mute state changes, applyVolumes sends the wrapped engine either zeros or the kept
 * values.
 */
#include "engine/audio/MuteSwitch.h"

#include <utility>

namespace engine {

// The inner engine must not be null, as its volumes are read at once. This relies on inner_ being
// declared before the volume fields, since members are initialised in declaration order.
MuteSwitch::MuteSwitch(std::unique_ptr<AudioEngine> inner)
    : inner_(std::move(inner)),
      musicVolume_(inner_->getBackgroundMusicVolume()),
      effectsVolume_(inner_->getEffectsVolume()) {}

void MuteSwitch::setMuted(bool muted) {
    muted_ = muted;
    applyVolumes();
}

// Both volumes are sent each time, overwriting whatever was set on the inner engine directly.
// Example: effects at 0.5, then muted, sends 0; setting 0.8 meanwhile still sends 0 but reads back
// 0.8; unmuting sends 0.8.
void MuteSwitch::applyVolumes() {
    inner_->setBackgroundMusicVolume(muted_ ? 0.0f : musicVolume_);
    inner_->setEffectsVolume(muted_ ? 0.0f : effectsVolume_);
}

void MuteSwitch::preloadBackgroundMusic(const std::string& path) {
    inner_->preloadBackgroundMusic(path);
}

void MuteSwitch::playBackgroundMusic(const std::string& path, bool loop) {
    inner_->playBackgroundMusic(path, loop);
}

void MuteSwitch::stopBackgroundMusic(bool releaseData) {
    inner_->stopBackgroundMusic(releaseData);
}

void MuteSwitch::pauseBackgroundMusic() {
    inner_->pauseBackgroundMusic();
}

void MuteSwitch::resumeBackgroundMusic() {
    inner_->resumeBackgroundMusic();
}

void MuteSwitch::rewindBackgroundMusic() {
    inner_->rewindBackgroundMusic();
}

bool MuteSwitch::isBackgroundMusicPlaying() const {
    return inner_->isBackgroundMusicPlaying();
}

void MuteSwitch::setBackgroundMusicVolume(float volume) {
    // Clamped here as well, because the getter answers from this copy and not from the inner
    // engine.
    musicVolume_ = clampVolume(volume);
    applyVolumes();
}

float MuteSwitch::getBackgroundMusicVolume() const {
    return musicVolume_;
}

unsigned MuteSwitch::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                float gain) {
    // Effects started while muted still run and get an id, so a looping one becomes audible when
    // the sound returns.
    return inner_->playEffect(path, loop, pitch, pan, gain);
}

void MuteSwitch::stopEffect(unsigned id) {
    inner_->stopEffect(id);
}

void MuteSwitch::pauseEffect(unsigned id) {
    inner_->pauseEffect(id);
}

void MuteSwitch::resumeEffect(unsigned id) {
    inner_->resumeEffect(id);
}

void MuteSwitch::pauseAllEffects() {
    inner_->pauseAllEffects();
}

void MuteSwitch::resumeAllEffects() {
    inner_->resumeAllEffects();
}

void MuteSwitch::stopAllEffects() {
    inner_->stopAllEffects();
}

void MuteSwitch::preloadEffect(const std::string& path) {
    inner_->preloadEffect(path);
}

void MuteSwitch::unloadEffect(const std::string& path) {
    inner_->unloadEffect(path);
}

void MuteSwitch::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyVolumes();
}

float MuteSwitch::getEffectsVolume() const {
    return effectsVolume_;
}

}  // namespace engine
