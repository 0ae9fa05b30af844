#pragma once

#include <limits>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Ref.h"

namespace engine {

// The data of a frame animation: its frames in order, each shown for `delayPerUnit` seconds,
// played `loops` times, or without end with LOOPS_FOREVER; whether the sprite gets its frame from
// before the animation back at the end. The action that plays it is Animate.
//
// A frame that could not be found (a null one) keeps its slot, so that the timing never depends
// on which pictures exist: while its slot is due, the sprite keeps showing the frame before it.
class Animation : public Ref {
  public:
    // A loop count of -1 converts to this: the animation runs until it is stopped.
    static constexpr unsigned LOOPS_FOREVER = std::numeric_limits<unsigned>::max();

    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops = 1);

    Animation() = default;
    bool init(const InitKey& key, std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
              unsigned loops);

    void addSpriteFrame(RefPtr<SpriteFrame> frame) { frames_.push_back(std::move(frame)); }
    // Every slot in order; a missing frame is a null slot.
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool isEndless() const { return loops_ == LOOPS_FOREVER; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // One pass through the slots, missing frames included, in seconds.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
