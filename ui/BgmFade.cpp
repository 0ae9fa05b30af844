/*
 * Interpolates the music volume linearly over the action's duration. The starting volume is
 * sampled when the action starts, each update sets a point between it and the target, and stopping
 * may pause the music.
 */
#include "ui/BgmFade.h"

#include "ui/Sound.h"

engine::RefPtr<BgmFade> BgmFade::create(float duration, float targetVolume, bool pauseOnStop) {
    return engine::makeRef<BgmFade>(duration, targetVolume, pauseOnStop);
}

bool BgmFade::init(const engine::InitKey&, float duration, float targetVolume, bool pauseOnStop) {
    targetVolume_ = targetVolume;
    pauseOnStop_ = pauseOnStop;
    return ActionInterval::initWithDuration(duration);
}

void BgmFade::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    startVolume_ = getSimpleAudioEngine().getBackgroundMusicVolume();
}

void BgmFade::update(float t) {
    // Fading from 1.0 to 0.0, t = 0.25 sets 0.75 and t = 1 lands on the target.
    setBgmVolume(startVolume_ + t * (targetVolume_ - startVolume_));
}

void BgmFade::stop() {
    if (pauseOnStop_) {
        getSimpleAudioEngine().pauseBackgroundMusic();
    }
    ActionInterval::stop();
}

engine::RefPtr<engine::Action> BgmFade::clone() const {
    return create(getDuration(), targetVolume_, pauseOnStop_);
}

engine::RefPtr<BgmFade> BgmFade::reverse() const {
    return create(getDuration(), targetVolume_, true);
}
