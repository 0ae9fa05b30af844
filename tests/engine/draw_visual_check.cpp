// Draws one frame of a test scene with everything the screens combine, saves it as
// engine_visual_check.png in the working directory for a person to look at, and checks the
// pixels that show whether rotation, clipping, tint and transparency are right.
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

constexpr Color4B kBackground{40, 40, 60, 255};
constexpr Color4B kBand{200, 30, 120, 255};
constexpr Color4B kYellow{250, 220, 40, 255};
constexpr Color4B kGreen{60, 200, 90, 255};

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

    SoftwareRenderer renderer;
};

TEST_F(VisualCheck, OneFrameOfTheTestScene) {
    const RefPtr<Scene> scene = Scene::create();
    const RefPtr<LayerColor> background = LayerColor::create(kBackground);
    scene->addChild(background.get());

    // Half-transparent white panel.
    const RefPtr<LayerColor> panel = LayerColor::create({255, 255, 255, 128}, 300, 200);
    panel->setPosition(20, 880);
    scene->addChild(panel.get(), 1);

    // A band turned 20° clockwise, carrying its labels.
    const RefPtr<LayerColor> band = LayerColor::create(kBand, 500, 80);
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint({0.5f, 0.5f});
    band->setPosition(320, 700);
    band->setRotation(20);
    scene->addChild(band.get(), 2);
    const RefPtr<Label> bandTitle =
        Label::createWithTTF("ぽめるね ROCK FES", "fonts/rounded-l-mplus-1c-bold.ttf", 36);
    bandTitle->enableOutline({0, 0, 0, 255}, 2);
    bandTitle->setPosition(180, 40);
    band->addChild(bandTitle.get());
    const RefPtr<Label> bandNote = Label::createWithSystemFont("20°の帯", "HiraKakuPro-W6", 22);
    bandNote->setAnchorPoint({1, 0.5f});
    bandNote->setPosition(490, 40);
    band->addChild(bandNote.get());

    // A white picture tinted sky blue.
    const RefPtr<Sprite> tinted =
        Sprite::createWithTexture(drawtest::solidTexture(120, 120, {255, 255, 255, 255}).get());
    tinted->setColor({0, 200, 255});
    tinted->setPosition(160, 480);
    scene->addChild(tinted.get(), 1);

    // A list three times taller than its view, scrolled to its top.
    const RefPtr<Node> list = Node::create();
    list->setContentSize({300, 600});
    for (int row = 0; row < 6; ++row) {
        const RefPtr<LayerColor> stripe =
            LayerColor::create(row % 2 == 0 ? kYellow : kGreen, 300, 100);
        stripe->setPosition(0, static_cast<float>(500 - 100 * row));
        list->addChild(stripe.get());
        const RefPtr<Label> caption = Label::createWithSystemFont(
            "ファン " + std::to_string(row + 1) + " 番", "HiraKakuPro-W6", 28);
        caption->setTextColor({27, 27, 27, 255});
        caption->setPosition(150, 50);
        stripe->addChild(caption.get());
    }
    const RefPtr<ScrollView> scroll = ScrollView::create({300, 200}, list.get());
    scroll->setDirection(ScrollView::Direction::Vertical);
    scroll->setContentOffset(scroll->minContainerOffset());
    scroll->setPosition(300, 150);
    scene->addChild(scroll.get(), 1);

    // Japanese text in the fallback font, wrapped at a fixed width.
    const RefPtr<Label> story = Label::createWithTTF(
        "ファンがたくさん来てくれました。今月もみんなでがんばろう！",
        "fonts/rounded-l-mplus-1c-regular.ttf", 30, Size(400, 0), TextHAlignment::CENTER);
    story->setAnchorPoint({0.5f, 1});
    story->setPosition(320, 1100);
    scene->addChild(story.get(), 3);

    Director& director = Director::getInstance();
    director.setRenderer(&renderer);
    director.runWithScene(scene.get());
    director.mainLoop(1.0f / 60.0f);
    ASSERT_TRUE(ImageIO::savePng(renderer.getFramebuffer(), "engine_visual_check.png"));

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
