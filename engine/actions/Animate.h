#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite: each frame for the animation's delay, all frames once per
// loop. At the end the sprite shows the last frame, or the frame it had before when the
// animation restores it. A target that is not a sprite is left alone.
class Animate : public ActionInterval {
  public:
    static RefPtr<Animate> create(Animation* animation);
    bool init(Animation* animation);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

  private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t shownIndex_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
