/*
 * Answers every audio call from bookkeeping alone. Each operation that can change something first
 * passes its arguments, as text, to one recorder and then updates the music state, the effects
 * volume or the map of looping effects, while the queries read that state and leave no record.
 * Playing an effect hands out the id that the later stop, pause and resume calls look up in the
 * map.
 */
#include "engine/audio/SilentAudio.h"

#include <sstream>
#include <utility>

namespace engine {

namespace {

std::string text(bool value) {
    return value ? "true" : "false";
}

// Default stream formatting keeps six significant digits and drops trailing zeros, so 1.0f becomes
// "1" and 0.5f becomes "0.5".
std::string text(float value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string text(unsigned value) {
    return std::to_string(value);
}

}  // namespace

// Both parameters are taken by value and moved into the entry. With recording off they are
// dropped, though callers have already built the texts.
void SilentAudio::record(std::string operation, std::vector<std::string> arguments) {
    if (recordsCalls_) {
        calls_.push_back({std::move(operation), std::move(arguments)});
    }
}

void SilentAudio::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic", {path});
}

void SilentAudio::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", {path, text(loop)});
    music_.play(path, loop);
}

void SilentAudio::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic", {text(releaseData)});
    music_.stop(releaseData);
}

void SilentAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    music_.pause();
}

void SilentAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    music_.resume();
}

// Only the record shows a rewind, since no playing position is kept here.
void SilentAudio::rewindBackgroundMusic() {
    record("rewindBackgroundMusic");
}

bool SilentAudio::isBackgroundMusicPlaying() const {
    return music_.isPlaying();
}

void SilentAudio::setBackgroundMusicVolume(float volume) {
    // The volume is recorded as the caller passed it, before the music state handles it.
    record("setBackgroundMusicVolume", {text(volume)});
    music_.setVolume(volume);
}

float SilentAudio::getBackgroundMusicVolume() const {
    return music_.getVolume();
}

unsigned SilentAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    record("playEffect", {path, text(loop), text(pitch), text(pan), text(gain)});
    // Ids count up from 1. When the unsigned counter wraps round to 0 it is stepped once more, so
    // 0 is never returned as an id.
    if (++lastEffectId_ == 0) {
        ++lastEffectId_;
    }
    // An effect played once still gets an id but no map entry, so stopping or pausing it later
    // finds nothing and changes nothing.
    if (loop) {
        activeEffects_[lastEffectId_] = Effect{path};
    }
    return lastEffectId_;
}

void SilentAudio::stopEffect(unsigned id) {
    record("stopEffect", {text(id)});
    activeEffects_.erase(id);
}

void SilentAudio::pauseEffect(unsigned id) {
    record("pauseEffect", {text(id)});
    if (const auto effect = activeEffects_.find(id); effect != activeEffects_.end()) {
        effect->second.paused = true;
    }
}

void SilentAudio::resumeEffect(unsigned id) {
    record("resumeEffect", {text(id)});
    if (const auto effect = activeEffects_.find(id); effect != activeEffects_.end()) {
        effect->second.paused = false;
    }
}

void SilentAudio::pauseAllEffects() {
    record("pauseAllEffects");
    // Only effects already in the map are flagged; a loop started afterwards begins unpaused.
    for (auto& [id, effect] : activeEffects_) {
        effect.paused = true;
    }
}

void SilentAudio::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, effect] : activeEffects_) {
        effect.paused = false;
    }
}

void SilentAudio::stopAllEffects() {
    record("stopAllEffects");
    activeEffects_.clear();
}

void SilentAudio::preloadEffect(const std::string& path) {
    record("preloadEffect", {path});
}

void SilentAudio::unloadEffect(const std::string& path) {
    record("unloadEffect", {path});
    // Every loop playing this path ends with its data, whatever its id, and loops of other paths
    // stay.
    std::erase_if(activeEffects_, [&path](const auto& entry) { return entry.second.path == path; });
}

void SilentAudio::setEffectsVolume(float volume) {
    record("setEffectsVolume", {text(volume)});
    effectsVolume_ = clampVolume(volume);
}

float SilentAudio::getEffectsVolume() const {
    return effectsVolume_;
}

bool SilentAudio::isEffectActive(unsigned id) const {
    return activeEffects_.contains(id);
}

bool SilentAudio::isEffectPaused(unsigned id) const {
    // An id that was stopped, or never looped, counts as not paused.
    const auto effect = activeEffects_.find(id);
    return effect != activeEffects_.end() && effect->second.paused;
}

}  // namespace engine
