#pragma once

#include "engine/actions/ActionInterval.h"

// Moves the music volume from the one it has when the action starts to a target volume, and can
// pause the music when it stops (at its end, or when it is stopped early with its node).
class BgmFade : public engine::ActionInterval {
  public:
    static engine::RefPtr<BgmFade> create(float duration, float targetVolume, bool pauseOnStop);
    bool init(const engine::InitKey& key, float duration, float targetVolume, bool pauseOnStop);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    engine::RefPtr<engine::Action> clone() const override;
    // The same fade, pausing the music when it stops.
    engine::RefPtr<BgmFade> reverse() const;

  private:
    float targetVolume_ = 0.0f;
    float startVolume_ = 1.0f;
    bool pauseOnStop_ = false;
};
