/*
 * Checks delayed calls and frame animations by stepping time by hand and looking at what has
 * happened so far.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/assets/SpriteFrame.h"
#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/Timing.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

using TimingTest = ToolkitTest;

TEST_F(TimingTest, DelayedCallRunsOnceAfterItsDelayUnlessStopped) {
    engine::Node* node = createNode(scene, 0, Vec2(), {});
    int calls = 0;
    delayedExecution(node, 0.5f, [&] { ++calls; });
    // Adds 10 rather than 1, so the total tells which of the two calls ran.
    const RefPtr<engine::Action> stopped = delayedExecution(node, 0.5f, [&] { calls += 10; });
    stopped->setTag(3);
    step(0.25f);
    node->stopActionByTag(3);
    EXPECT_EQ(calls, 0);
    // Reaches exactly 0.5 s, and the call is due on that very step, not the one after.
    step(0.25f);
    EXPECT_EQ(calls, 1);
    step(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delayedExecution(nullptr, 0.5f, [] {}), nullptr);
}

TEST_F(TimingTest, AnimationTakesFilesFirstThenCachedFrames) {
    // The file is 6 by 6 and the cached frame 3 by 3, so the sprite's size tells which frame is
    // showing.
    writePicture("clear_image_a.png", 6, 6);
    const RefPtr<engine::Texture> sheet = engine::Texture::create(3, 3);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(engine::SpriteFrame::create(sheet),
                                                           "clear_image_b.png");

    // A loop count of -1 makes the animation endless.
    const RefPtr<engine::Animation> forever =
        createAnimation(0.1f, -1, false, {"clear_image_a.png", "clear_image_b.png"});
    EXPECT_TRUE(forever->isEndless());
    EXPECT_FLOAT_EQ(forever->getDelayPerUnit(), 0.1f);
    EXPECT_FALSE(forever->getRestoreOriginalFrame());

    engine::Sprite* sprite = createSprite(scene, "clear_image_a.png", 0, Vec2(), Vec2());
    sprite->runAction(engine::Animate::create(forever));
    // At 0.15 s the second frame shows, which lasts from 0.1 to 0.2 s. At 0.25 s the animation has
    // wrapped round to the first again.
    step(0.15f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(3, 3));
    step(0.1f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 6));

    const RefPtr<engine::Animation> twice = createAnimation(0.2f, 2, true, {"clear_image_a.png"});
    EXPECT_EQ(twice->getLoops(), 2u);
    EXPECT_TRUE(twice->getRestoreOriginalFrame());
}

}  // namespace
