/*
 * Draws one scene twice per step, once whole into a renderer and once through a recorder into a
 * second renderer that receives only the changed rectangles, and expects both framebuffers to hold
 * the same bytes. The second renderer is never wiped between frames, so a change the recorder
 * misses stays visible as a difference. One test keeps many kinds of change going for 40 frames;
 * the other holds the scene still and checks which single changes cause drawing, and how much.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "draw_test_support.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/backend/FrameRecorder.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "tools/enginedemo/DemoScene.h"

namespace engine {
namespace {

constexpr Size kDesign{640.0f, 1136.0f};
constexpr float kFrame = 1.0f / 60.0f;

// The byte counts are compared first, so memcmp never reads past the shorter buffer.
bool samePixels(const Texture& a, const Texture& b) {
    return a.getByteCount() == b.getByteCount() &&
           std::memcmp(a.getData(), b.getData(), a.getByteCount()) == 0;
}

// The scene stepped without drawing, then drawn whole into one renderer and through the
// recorder into another, which keeps what it drew before.
class FrameRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The director is shared by the whole process, so it is reset before and after each test;
        // the design size is set after the reset and before the scene is made.
        director().reset();
        director().setDesignResolutionSize(kDesign);
        scene = EngineDemoScene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        director().reset();
    }
    static Director& director() { return Director::getInstance(); }

    // One frame; the rectangles drawn through the recorder.
    std::vector<PixelRect> frame() {
        director().mainLoop(kFrame);
        director().drawScene(whole);
        director().drawScene(recorder);
        EXPECT_TRUE(recorder.hasFrame());
        // The returned rectangles are what the tests judge: empty means nothing was drawn, and a
        // single 640 by 1136 rectangle means a whole redraw.
        return recorder.drawChanges(changes);
    }

    RefPtr<EngineDemoScene> scene;
    SoftwareRenderer whole{kDesign};
    SoftwareRenderer changes{kDesign};
    FrameRecorder recorder{640, 1136, kDesign};
};

TEST_F(FrameRecorderTest, DrawingOnlyWhatChangedGivesEveryFrameAsAWholeDrawDoes) {
    // Beside the demo's turning band: a sprite walking by sub-pixel steps, one turning, one
    // whose picture is written now and then, one that comes and goes, and a fade.
    const RefPtr<Texture> picture = drawtest::solidTexture(40, 60, {200, 80, 40, 180});
    const RefPtr<Sprite> walker = Sprite::createWithTexture(picture.get());
    walker->setPosition({100, 700});
    walker->runAction(RepeatForever::create(MoveBy::create(1.0f, {37.3f, 11.1f})).get());
    const RefPtr<Sprite> turner = Sprite::createWithTexture(picture.get());
    turner->setPosition({500, 900});
    turner->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)).get());
    const RefPtr<Texture> written = drawtest::solidTexture(30, 30, {20, 200, 90, 255});
    const RefPtr<Sprite> board = Sprite::createWithTexture(written.get());
    board->setPosition({615, 1110});
    const RefPtr<Sprite> visitor = Sprite::createWithTexture(picture.get());
    visitor->setPosition({200, 300});
    for (Sprite* sprite : {walker.get(), turner.get(), board.get()}) {
        scene->addChild(sprite);
    }

    int partialFrames = 0;
    for (int i = 0; i < 40; ++i) {
        // Writes one white pixel at i = 3, 10, 17, 24, 31 and 38, so a change of texture content
        // alone, with no node moved, has to be noticed.
        if (i % 7 == 3) {
            written->setPixel(i % 30, 5, {255, 255, 255, 255});
        }
        // The visitor joins at i = 5, 15, 25 and 35 and leaves three frames later, so the
        // background it covered must be drawn again.
        if (i % 10 == 5) {
            scene->addChild(visitor.get());
        } else if (i % 10 == 8) {
            visitor->removeFromParent();
        }
        // Falls by 3 each frame, from 255 to 138 at i = 39, so the cast never wraps.
        scene->story()->setOpacity(static_cast<std::uint8_t>(255 - i * 3));
        const std::vector<PixelRect> drawn = frame();
        ASSERT_FALSE(drawn.empty()) << "frame " << i;
        if (drawn.front() != PixelRect{0, 0, 640, 1136}) {
            ++partialFrames;
        }
        ASSERT_TRUE(samePixels(whole.getFramebuffer(), changes.getFramebuffer())) << "frame " << i;
    }
    // At least 31 of the 40 frames must be partial; without this, a recorder that redrew
    // everything each time would pass the pixel check.
    EXPECT_GT(partialFrames, 30) << "most frames change only a part of the picture";
}

TEST_F(FrameRecorderTest, AFrameInWhichNothingChangedDrawsNothing) {
    // Without its own update the scene stands still while the main loop goes on stepping it.
    scene->unscheduleUpdate();
    EXPECT_EQ(frame(), (std::vector<PixelRect>{{0, 0, 640, 1136}})) << "the first frame is whole";
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(frame().empty());

    scene->band()->setColor({10, 20, 30});
    const std::vector<PixelRect> drawn = frame();
    ASSERT_EQ(drawn.size(), 1u);
    // Half the picture is 363520 pixels; the one rectangle must stay below that.
    EXPECT_LT(drawn.front().area(), 640 * 1136 / 2) << "the band alone";
    EXPECT_TRUE(samePixels(whole.getFramebuffer(), changes.getFramebuffer()));
    EXPECT_TRUE(frame().empty());

    director().setClearColor({1, 2, 3, 255});
    EXPECT_EQ(frame(), (std::vector<PixelRect>{{0, 0, 640, 1136}})) << "a new clear colour";
}

}  // namespace
}  // namespace engine
