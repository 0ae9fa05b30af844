/*
 * Drives menus through simulated touches and checks selection, activation, layout and the pictures
 * of menu items. MenuTest puts one menu into the scene and records the tags of activated items in
 * a list, so a test can check both which items fired and in what order. The alignment tests use
 * menus outside the scene, since they read just positions. MenuItemImageTest writes real PNG files
 * to a temporary folder to try out the fallbacks between pictures.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/Texture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

using namespace engine::testing;

class MenuTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        menu = Menu::create();
        // With the menu at the origin, item positions can be used directly as touch positions.
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
    // A 100 × 40 item centred at `center`, logging its activations.
    RefPtr<MenuItemSprite> addItem(Vec2 center, int tag) {
        RefPtr<MenuItemSprite> item = MenuItemSprite::create(
            MarkerNode::create(tag, {100, 40}), MarkerNode::create(tag + 100, {100, 40}),
            MarkerNode::create(tag + 200, {100, 40}),
            [this](MenuItem* sender) { pressed.push_back(sender->getTag()); });
        item->setTag(tag);
        item->setPosition(center);
        menu->addChild(item);
        return item;
    }

    RefPtr<Menu> menu;
    std::vector<int> pressed;
};

TEST_F(MenuTest, APressSelectsWhileDownAndActivatesOnRelease) {
    RefPtr<MenuItemSprite> item = addItem({200, 200}, 1);
    // The item covers x 150 to 250 and y 180 to 220, so this point is off centre but inside.
    touch(Phase::Began, {180, 190});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(pressed.empty());
    touch(Phase::Ended, {180, 190});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(pressed, (std::vector<int>{1}));
}

TEST_F(MenuTest, MovingOffUnselectsAndMovingBackReselects) {
    RefPtr<MenuItemSprite> item = addItem({200, 200}, 1);
    touch(Phase::Began, {200, 200});
    // x = 400 is well past the item's right edge at 250. Releasing there must not activate it, but
    // the same press may still come back, as the second half shows.
    touch(Phase::Moved, {400, 200});
    EXPECT_FALSE(item->isSelected());
    touch(Phase::Ended, {400, 200});
    EXPECT_TRUE(pressed.empty());

    touch(Phase::Began, {200, 200});
    touch(Phase::Moved, {400, 200});
    touch(Phase::Moved, {210, 210});
    EXPECT_TRUE(item->isSelected());
    touch(Phase::Ended, {210, 210});
    EXPECT_EQ(pressed, (std::vector<int>{1}));
}

TEST_F(MenuTest, OnlyEnabledVisibleItemsUnderTheFingerArePressed) {
    RefPtr<MenuItemSprite> back = addItem({200, 200}, 1);
    RefPtr<MenuItemSprite> front = addItem({220, 200}, 2);
    // The items cover x 150 to 250 and 170 to 270, so x = 210 lies on both, and the one added
    // later wins.
    tap({210, 200});
    front->setEnabled(false);
    EXPECT_TRUE(front->getDisabledImage()->isVisible());
    // The disabled front item no longer takes the press, so it goes to the item behind. Once that
    // one is hidden too, the next tap presses nothing, which leaves the list at 2, 1.
    tap({210, 200});
    back->setVisible(false);
    tap({210, 200});
    tap({500, 500});
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));

    front->setEnabled(true);
    // The front item is enabled again first, so it is the menu's own switch that stops this tap.
    menu->setEnabled(false);
    tap({210, 200});
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
}

TEST_F(MenuTest, TheMenuSwallowsTouchesOnItsItemsOnly) {
    addItem({200, 200}, 1);
    int below = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        // Returning false means the listener does not claim the touch. It merely counts the
        // touches that get past the menu: the tap on the item is swallowed, the one on empty space
        // arrives.
        return false;
    };
    director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    tap({200, 200});
    tap({500, 500});
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, AnItemThatRemovesTheMenuInItsCallbackIsSafe) {
    RefPtr<MenuItemSprite> item = addItem({200, 200}, 1);
    item->setCallback([this](MenuItem* sender) {
        // Both the scene's reference and the fixture's are dropped while the menu is still
        // handling the touch. The menu has to survive until the callback returns, and the sender
        // has to stay usable after the removal.
        menu->removeFromParent();
        menu = nullptr;
        pressed.push_back(sender->getTag());
    });
    tap({200, 200});
    EXPECT_EQ(pressed, (std::vector<int>{1}));
}

TEST_F(MenuTest, ColumnAlignmentFillsRowsInOrder) {
    RefPtr<Menu> grid = Menu::create();
    for (int i = 0; i < 7; ++i) {
        RefPtr<MenuItem> item = MenuItem::create();
        item->setContentSize({50, i < 3 ? 20.0f : 40.0f});
        grid->addChild(item);
    }
    // The row counts add up to the seven items. Starting from the top at y = 60, the first row is
    // centred at 50. The second begins at 60 - 20 - 10 = 30 and is centred at 10, and the third
    // begins at 30 - 40 - 10 = -20 and is centred at -40.
    grid->alignItemsInColumns({3, 3, 1}, 10);
    std::vector<Vec2> positions;
    for (const auto& child : grid->getChildren()) {
        positions.push_back(child->getPosition());
    }
    // Rows of 20, 40 and 40 points with 10 between: 120 high, centred on y = 0.
    // Three per row over 640 points sit 160 apart; one sits in the middle.
    EXPECT_EQ(positions,
              (std::vector<Vec2>{
                  {-160, 50}, {0, 50}, {160, 50}, {-160, 10}, {0, 10}, {160, 10}, {0, -40}}));
}

TEST_F(MenuTest, VerticalAlignmentStacksItemsAroundTheOrigin) {
    RefPtr<Menu> list = Menu::create();
    for (float h : {20.0f, 40.0f}) {
        RefPtr<MenuItem> item = MenuItem::create();
        item->setContentSize({50, h});
        list->addChild(item);
    }
    list->alignItemsVerticallyWithPadding(10);
    // The stack is 20 + 10 + 40 = 70 high, so its top is at 35. The first item is centred at 35 -
    // 10 = 25; the second starts at 5 and is centred at -15.
    EXPECT_EQ(list->getChildren()[0]->getPosition(), Vec2(0, 25));
    EXPECT_EQ(list->getChildren()[1]->getPosition(), Vec2(0, -15));
}

TEST_F(MenuTest, MenusAndItemsCascadeColourToTheirImages) {
    RefPtr<MenuItemSprite> item = addItem({200, 200}, 1);
    menu->setColor({100, 100, 100});
    item->setOpacity(128);
    // The displayed colour is read from what the marker stored while it was drawn, so a frame has
    // to be drawn before the check.
    RecordingRenderer renderer;
    director().drawScene(renderer);
    auto* image = static_cast<MarkerNode*>(item->getNormalImage());
    EXPECT_EQ(image->lastDisplayedColor, Color4B(100, 100, 100, 128));
}

class MenuItemImageTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // The process id keeps test processes that run at the same time from sharing a folder and
        // deleting each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("pomerune-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(ImageIO::savePng(*Texture::create(30, 20), (folder / "button.png").string()));
        FileUtils::getInstance().addSearchPath(folder.string(), true);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        DirectorTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(MenuItemImageTest, MissingSelectedAndDisabledPicturesFallBackToTheNormalOne) {
    RefPtr<MenuItemImage> item = MenuItemImage::create("button.png", "button_missing_selected.png",
                                                       "button_missing_disabled.png");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    auto* selected = dynamic_cast<Sprite*>(item->getSelectedImage());
    auto* disabled = dynamic_cast<Sprite*>(item->getDisabledImage());
    ASSERT_TRUE(selected && disabled);
    EXPECT_FALSE(selected->isEmpty());
    EXPECT_FALSE(disabled->isEmpty());

    // An empty name for the selected picture still falls back to the normal one, while an item
    // created without a disabled picture has none at all.
    RefPtr<MenuItemImage> plain = MenuItemImage::create("button.png", "");
    EXPECT_FALSE(static_cast<Sprite*>(plain->getSelectedImage())->isEmpty());
    EXPECT_EQ(plain->getDisabledImage(), nullptr);
}

TEST_F(MenuItemImageTest, PicturesSwappedByNameKeepTheFallbacks) {
    ASSERT_TRUE(ImageIO::savePng(*Texture::create(50, 10), (folder / "banner.png").string()));
    RefPtr<MenuItemImage> item =
        MenuItemImage::create("button.png", "button.png", "button.png", {});
    item->setNormalImage("banner.png");
    EXPECT_EQ(item->getContentSize(), Size(50, 10));
    // A missing picture falls back to the normal picture as it is now.
    item->setSelectedImage("banner_missing_selected.png");
    auto* selected = dynamic_cast<Sprite*>(item->getSelectedImage());
    ASSERT_TRUE(selected);
    EXPECT_FALSE(selected->isEmpty());
    EXPECT_EQ(selected->getContentSize(), Size(50, 10));
    item->setDisabledImage("");
    EXPECT_EQ(item->getDisabledImage(), nullptr);

    // With no disabled picture left, a disabled item has to go on showing its normal one, which
    // must still be its child.
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(item->getNormalImage()->getParent(), item.get());
}

}  // namespace
}  // namespace engine
