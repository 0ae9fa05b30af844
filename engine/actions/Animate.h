#pragma once

#include <cstddef>

#include "engine/actions/ActionInterval.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite: each slot for the animation's delay, all slots once per
// loop. An endless animation (Animation::LOOPS_FOREVER) makes an action that never ends, so it can
// close a Sequence. The frame shown follows the time run, not a float progress, so frames switch
// exactly on their boundaries however long the animation plays. While a slot whose frame is
// missing is due, the sprite keeps the frame before it (at the very start, the one it had). At the
// end the sprite shows the last frame, or the frame it had before when the animation restores it.
// A target that is not a sprite is left alone, and so is a sprite being destroyed.
class Animate : public ActionInterval {
  public:
    static RefPtr<Animate> create(Animation* animation);
    bool init(const InitKey& key, Animation* animation);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Driven by progress: shows the slot due at the time t stands for. An endless animation has
    // no progress and ignores it.
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

  protected:
    void updateToElapsed(double elapsed) override;

  private:
    // The slot of `slots` due `seconds` in.
    std::size_t slotAt(double seconds, std::size_t slots) const;
    void showSlotAt(double seconds);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t shownSlot_ = 0;
    bool anyShown_ = false;
};

}  // namespace engine
