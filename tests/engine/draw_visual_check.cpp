// Draws one frame of the engine demo's scene, saves it as engine_visual_check.png in the build
// tree (tests/engine/) for a person to look at, and checks the pixels that show whether rotation,
// clipping, tint and transparency are right.
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"
#include "tools/enginedemo/DemoScene.h"

namespace engine {
namespace {

constexpr Color4B kBackground = EngineDemoScene::kBackground;
constexpr Color4B kBand = EngineDemoScene::kBand;
constexpr Color4B kYellow = EngineDemoScene::kYellow;
constexpr Color4B kGreen = EngineDemoScene::kGreen;

void expectNear(Color4B actual, Color4B expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 2) << what;
    EXPECT_NEAR(actual.g, expected.g, 2) << what;
    EXPECT_NEAR(actual.b, expected.b, 2) << what;
    EXPECT_EQ(actual.a, expected.a) << what;
}

class VisualCheck : public drawtest::AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        Director::getInstance().reset();
    }
    void TearDown() override {
        Director::getInstance().reset();
        AssetTest::TearDown();
    }

    // The frame's pixel under a design-space point.
    Color4B at(Vec2 design) const {
        return renderer.getFramebuffer().getPixel(static_cast<int>(design.x),
                                                  1135 - static_cast<int>(design.y));
    }

    SoftwareRenderer renderer{Size(640.0f, 1136.0f)};
};

TEST_F(VisualCheck, OneFrameOfTheTestScene) {
    // The band held at 20° clockwise and a list three times taller than its view, scrolled to
    // its top, so that the pixels below have known places.
    const RefPtr<EngineDemoScene> scene = EngineDemoScene::create({.bandDegrees = 20,
                                                                   .bandDegreesPerSecond = 0,
                                                                   .titleX = 180,
                                                                   .bandNote = "20°の帯",
                                                                   .listRows = 6,
                                                                   .viewHeight = 200,
                                                                   .viewY = 150});
    LayerColor* band = scene->band();
    Label* story = scene->story();

    Director& director = Director::getInstance();
    director.setRenderer(&renderer);
    director.runWithScene(scene.get());
    director.mainLoop(1.0f / 60.0f);
    ASSERT_TRUE(ImageIO::savePng(renderer.getFramebuffer(), ENGINE_VISUAL_CHECK_FILE));

    expectNear(at({100, 950}), {148, 148, 158, 255}, "half-transparent panel");
    expectNear(at({10, 950}), kBackground, "beside the panel");

    expectNear(at(band->convertToWorldSpace({480, 10})), kBand, "band, far end");
    expectNear(at(band->convertToWorldSpace({10, 70})), kBand, "band, near end");
    expectNear(at(band->convertToWorldSpace({480, 100})), kBackground, "just off the band");
    // Turned clockwise: the far end dips below the centre line.
    EXPECT_LT(band->convertToWorldSpace({500, 40}).y, 700.0f - 70.0f);

    expectNear(at({160, 480}), {0, 200, 255, 255}, "tinted sprite");

    // The top two stripes show; the rest of the list lies below the view and is clipped.
    expectNear(at({310, 340}), kYellow, "first row");
    expectNear(at({310, 160}), kGreen, "second row");
    expectNear(at({310, 140}), kBackground, "under the view");
    expectNear(at({450, 20}), kBackground, "far under the view");

    ASSERT_GE(story->getLineCount(), 2u);
    int ink = 0;
    for (int y = 1100 - static_cast<int>(story->getContentSize().height); y < 1100; ++y) {
        for (int x = 120; x < 520; ++x) {
            ink += at({static_cast<float>(x), static_cast<float>(y)}).r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 500) << "the story text drew no glyphs";
}

}  // namespace
}  // namespace engine
