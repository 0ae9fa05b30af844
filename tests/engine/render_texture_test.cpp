/*
 * Draws nodes into an off-screen texture and checks the pixels, both directly and after saving to
 * a PNG and loading it again. Nodes count y upwards from the bottom while pixel rows count
 * downwards from the top, so node height y ends up in row height - 1 - y. The last test covers
 * which file names may be saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "draw_test_support.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/RenderTexture.h"

namespace engine {
namespace {

using RenderTextureTest = drawtest::AssetTest;

TEST_F(RenderTextureTest, NodeRenderedToAPngReadsBackWithAlpha) {
    // Red 10 × 10 in the bottom-left corner, half-transparent green 5 × 5 over its top right.
    const RefPtr<LayerColor> red = LayerColor::create({255, 0, 0, 255}, 10, 10);
    const RefPtr<LayerColor> green = LayerColor::create({0, 255, 0, 128}, 5, 5);
    green->setPosition(5, 5);
    red->addChild(green.get());

    const RefPtr<RenderTexture> target = RenderTexture::create(20, 16);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(*red);
    target->end();
    std::string path;
    ASSERT_TRUE(target->saveToFile("shots/jacket.png", &path));
    EXPECT_EQ(path, FileUtils::getInstance().getWritablePath() + "shots/jacket.png");

    const RefPtr<Texture> file = ImageIO::loadImage(path);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->getWidth(), 20);
    ASSERT_EQ(file->getHeight(), 16);
    // In a picture 16 high, row 15 is the bottom and row 8 is height 7. So (2, 8) shows plain red,
    // and (7, 8) lies in the green square, which covers 5 to 10 both ways.
    EXPECT_EQ(file->getStraightPixel(0, 15), Color4B(255, 0, 0, 255));
    EXPECT_EQ(file->getStraightPixel(2, 8), Color4B(255, 0, 0, 255));
    const Color4B mixed = file->getStraightPixel(7, 8);
    // Green at alpha 128 covers about half of the red: 255 × (1 - 128 / 255) = 127 red remains and
    // 128 green is added, over an opaque base.
    EXPECT_NEAR(mixed.r, 127, 1);
    EXPECT_NEAR(mixed.g, 128, 1);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_EQ(file->getStraightPixel(15, 12).a, 0);
    EXPECT_EQ(file->getStraightPixel(2, 4).a, 0);
}

TEST_F(RenderTextureTest, NodeKeepsItsPlaceUnderItsParent) {
    const RefPtr<Node> parent = Node::create();
    parent->setPosition(3, 0);
    const RefPtr<LayerColor> square = LayerColor::create({0, 0, 255, 255}, 2, 2);
    parent->addChild(square.get());

    const RefPtr<RenderTexture> target = RenderTexture::create(8, 8);
    // Drawing before begin must leave the texture untouched.
    target->drawNode(*square);
    EXPECT_EQ(target->getTexture()->getPixel(3, 7).a, 0) << "drawn outside begin/end";
    target->begin();
    target->drawNode(*square);
    target->end();
    // The parent's offset of 3 counts although just the child is drawn, so the square starts in
    // column 3 and column 2 stays empty.
    EXPECT_EQ(target->getTexture()->getPixel(3, 7), Color4B(0, 0, 255, 255));
    EXPECT_EQ(target->getTexture()->getPixel(2, 7).a, 0);
}

TEST_F(RenderTextureTest, FileNamesStayInsideTheWritableDirectory) {
    const RefPtr<RenderTexture> target = RenderTexture::create(2, 2);
    // The third name goes down one folder and up two, so it ends outside even though it does not
    // start with dots. The empty name names no file.
    for (const char* name : {"../escape.png", "/tmp/absolute.png", "a/../../b.png", ""}) {
        EXPECT_FALSE(target->saveToFile(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(pathOf("escape.png")));
    // Two dots inside a file name are not a step up, so the check must not reject them.
    EXPECT_TRUE(target->saveToFile("ok..png"));
}

}  // namespace
}  // namespace engine
