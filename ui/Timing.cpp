/*
 * Builds two kinds of timed action data: a one-off call after a delay, and a picture animation
 * from a list of names. The delayed call is started on its node at once, while the animation is
 * only built and returned for the caller to run.
 */
#include "ui/Timing.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

namespace {

// A picture file wins over a cached frame of the same name. If the file exists but its texture
// can't be loaded, the result is null and the cache is not tried.
engine::RefPtr<engine::SpriteFrame> frameNamed(const std::string& imageName) {
    if (engine::FileUtils::getInstance().isFileExist(imageName)) {
        engine::RefPtr<engine::Texture> texture =
            engine::TextureCache::getInstance().addImage(imageName);
        return texture ? engine::SpriteFrame::create(std::move(texture)) : nullptr;
    }
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(imageName);
}

}  // namespace

engine::RefPtr<engine::Action> delayedExecution(engine::Node* node, float delay,
                                                std::function<void()> f) {
    if (!node) {
        return nullptr;
    }
    engine::RefPtr<engine::Action> action = engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create(std::move(f)));
    // The node runs the very action that is returned, so a tag set on it afterwards applies to the
    // running one.
    node->runAction(action);
    return action;
}

engine::RefPtr<engine::Animation> createAnimation(float delayPerFrame, int loops,
                                                  bool restoreOriginalFrame,
                                                  const std::vector<std::string>& imageNames) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    frames.reserve(imageNames.size());
    for (const std::string& name : imageNames) {
        // A null frame is pushed too, so the list stays as long as imageNames and later frames
        // keep their time.
        frames.push_back(frameNamed(name));
    }
    // Testing the sign first keeps a negative count from being cast to a huge unsigned number; -1
    // becomes LOOPS_FOREVER, 3 stays 3.
    const unsigned loopCount =
        loops < 0 ? engine::Animation::LOOPS_FOREVER : static_cast<unsigned>(loops);
    engine::RefPtr<engine::Animation> animation =
        engine::Animation::create(std::move(frames), delayPerFrame, loopCount);
    if (animation) {
        animation->setRestoreOriginalFrame(restoreOriginalFrame);
    }
    return animation;
}
