/*
 * Holds the one engine that the program plays through and chooses between a real device and
 * silence. Opening an engine doesn't install it: the result has to be passed to setAudioEngine.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::unique_ptr<AudioEngine>& currentAudioEngine() {
    static std::unique_ptr<AudioEngine> current = std::make_unique<SilentAudio>();
    return current;
}

}  // namespace

AudioEngine& getAudioEngine() {
    return *currentAudioEngine();
}

void setAudioEngine(std::unique_ptr<AudioEngine> audio) {
    // The previous engine is destroyed here, so references obtained earlier from getAudioEngine
    // must not be used afterwards.
    currentAudioEngine() = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

std::unique_ptr<AudioEngine> openAudioEngine() {
    if (std::unique_ptr<SdlMixerAudio> device = SdlMixerAudio::create()) {
        return device;
    }
    logLine("no audio device: playing without sound");
    return std::make_unique<SilentAudio>(false);
}

float clampVolume(float volume) {
    // NaN needs its own case because std::clamp would return it unchanged.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
