/*
 * Follows two pictures through the texture cache to show when an unused one goes: an ordinary
 * frame keeps it, while a requested release or a change of scene, followed by a frame, drops it.
 * The director is a singleton, so the fixture resets it before and after the test.
 */
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

class TextureReleaseTest : public drawtest::AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        director().reset();
        writePicture("shown.png", *drawtest::solidTexture(8, 8, {255, 0, 0, 255}));
        writePicture("left.png", *drawtest::solidTexture(8, 8, {0, 255, 0, 255}));
    }
    void TearDown() override {
        director().reset();
        AssetTest::TearDown();
    }
    static Director& director() { return Director::getInstance(); }
    // Only looks the name up; a lookup that loaded the file would make a dropped picture seem
    // kept.
    static bool cached(const char* name) {
        return static_cast<bool>(TextureCache::getInstance().getTextureForKey(name));
    }
};

TEST_F(TextureReleaseTest, PicturesNoNodeHoldsGoWhenAScreenOrSceneIsLeft) {
    const RefPtr<Scene> first = Scene::create();
    first->addChild(Sprite::create("shown.png").get());
    director().runWithScene(first);
    // No node is given this picture, so nothing in the scene keeps it.
    ASSERT_TRUE(TextureCache::getInstance().addImage("left.png"));
    director().mainLoop(0.1f);
    EXPECT_TRUE(cached("left.png")) << "kept until a screen is left";

    director().releaseUnusedPictures();
    director().mainLoop(0.1f);
    EXPECT_FALSE(cached("left.png"));
    EXPECT_TRUE(cached("shown.png")) << "a sprite holds it";

    director().replaceScene(Scene::create().get());
    director().mainLoop(0.1f);
    EXPECT_TRUE(cached("shown.png")) << "the test's scene still holds its sprite";
    // `first` keeps its sprite, and the sprite its picture, until the children are removed; the
    // next change of scene can then drop it.
    first->removeAllChildren();
    director().replaceScene(Scene::create().get());
    director().mainLoop(0.1f);
    EXPECT_FALSE(cached("shown.png"));
    EXPECT_TRUE(TextureCache::getInstance().addImage("shown.png")) << "loaded again when asked";
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
