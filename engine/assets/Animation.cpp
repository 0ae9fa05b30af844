/*
 * Builds animations from a frame list, a delay and a loop count; create passes them on to makeRef,
 * and init stores them.
 */
#include "engine/assets/Animation.h"

#include <vector>

namespace engine {

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops) {
    return makeRef<Animation>(std::move(frames), delayPerUnit, loops);
}

bool Animation::init(const InitKey&, std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                     unsigned loops) {
    frames_ = std::move(frames);
    // A negative delay becomes 0: -0.5 is stored as 0.
    delayPerUnit_ = delayPerUnit < 0.0f ? 0.0f : delayPerUnit;
    loops_ = loops;
    return true;
}

}  // namespace engine
