/*
 * Checks the functions that create sprites, layers, scroll views and menus and place them in a
 * parent. Pictures are written to the temporary asset folder or put into the frame cache with
 * different sizes, so the size of a node tells where its picture came from. Placement is checked
 * through bounding boxes and taps, and ownership through reference counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

using NodeCreationTest = ToolkitTest;

TEST_F(NodeCreationTest, SpritePrefersThePictureFileOverACachedFrameOfTheSameName) {
    // The file is 4 by 2 and the cached frame of the same name 10 by 10, so the content size shows
    // which one was used.
    writePicture("icon.png", 4, 2);
    const RefPtr<engine::Texture> sheet = engine::Texture::create(10, 10);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(engine::SpriteFrame::create(sheet),
                                                           "icon.png");
    engine::SpriteFrameCache::getInstance().addSpriteFrame(engine::SpriteFrame::create(sheet),
                                                           "sheet_only.png");

    engine::Sprite* fromFile = createSprite(scene, "icon.png", 3, Vec2(0.5f, 0.5f), Vec2(50, 60));
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(4, 2));
    EXPECT_EQ(fromFile->getName(), "icon.png");
    EXPECT_EQ(fromFile->getParent(), scene.get());
    EXPECT_EQ(fromFile->getLocalZOrder(), 3);
    // The centre anchor puts half the size on each side: 50 - 4 / 2 = 48 and 60 - 2 / 2 = 59.
    EXPECT_EQ(fromFile->getBoundingBox().origin, Vec2(48, 59));

    const engine::Sprite* fromSheet = createSprite(scene, "sheet_only.png", 0, Vec2(), Vec2());
    EXPECT_EQ(fromSheet->getContentSize(), engine::Size(10, 10));
    EXPECT_TRUE(engine::reportedMissing().empty()) << "a cached frame is not a missing file";
}

TEST_F(NodeCreationTest, NodeMadeWithoutParentBelongsToTheCallerAlone) {
    const RefPtr<engine::LayerColor> alone =
        createLayerColor(nullptr, {0, 0, 0, 128}, 0, {10, 10}, Vec2(), Vec2());
    EXPECT_EQ(alone->getParent(), nullptr);
    // The one reference is the RefPtr held here; a higher count would mean that the node outlives
    // its caller.
    EXPECT_EQ(alone->getReferenceCount(), 1);

    const RefPtr<engine::Node> attached = createNode(scene, 2, Vec2(5, 5), {10, 10});
    EXPECT_EQ(attached->getReferenceCount(), 2) << "the parent holds it as well";
    EXPECT_EQ(attached->getName(), "Node");
}

TEST_F(NodeCreationTest, LayersAndScrollViewsArePlacedByTheirAnchor) {
    engine::LayerColor* layer =
        createLayerColor(scene, {255, 0, 0, 255}, 1, {100, 50}, Vec2(1, 1), Vec2(200, 200));
    // Anchor (1, 1) puts the top right corner at (200, 200), so the origin is (200 - 100, 200 -
    // 50).
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(100, 150, 100, 50));
    EXPECT_EQ(layer->getName(), "layerColor");

    const RefPtr<engine::Node> list = createNode(nullptr, 0, Vec2(), {300, 1000});
    engine::ScrollView* view =
        createScrollView(scene, list, engine::ScrollView::Direction::Vertical, false, {300, 400}, 4,
                         Vec2(0.5f, 0.5f), Vec2(320, 568));
    // 320 - 300 / 2 = 170 and 568 - 400 / 2 = 368.
    EXPECT_EQ(view->getBoundingBox(), engine::Rect(170, 368, 300, 400));
    // A list of 1000 in a view of 400 has to move down by 600 to bring its top edge to the top of
    // the view.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600)) << "the top of the list shows first";
    EXPECT_FALSE(view->isBounceable());
}

TEST_F(NodeCreationTest, OneMenuItemIsTappedWhereItWasPlacedInTheParent) {
    writePicture("button.png", 40, 20);
    int taps = 0;
    engine::Menu* menu = createOneMenu(
        scene, "button.png", [&](engine::MenuItem*) { ++taps; }, 5, Vec2(0.5f, 0.5f),
        Vec2(100, 100));
    EXPECT_EQ(menu->getName(), "menubutton.png");
    // The menu stays at the origin and its item carries the position, so the item's coordinates
    // are those of the parent.
    EXPECT_EQ(menu->getPosition(), Vec2());

    // The 40 by 20 item centred on (100, 100) covers x from 80 to 120 and y from 90 to 110: this
    // point is just inside, the next one just outside.
    tap(Vec2(119, 109));
    EXPECT_EQ(taps, 1);
    tap(Vec2(121, 100));
    EXPECT_EQ(taps, 1);
}

TEST_F(NodeCreationTest, MenuLeavesOutNullItemsAndIsNamedAfterTheFirst) {
    const RefPtr<engine::MenuItemImage> ok = createMenuItemImage("ok.png", {}, Vec2(), Vec2());
    const RefPtr<engine::MenuItemImage> back = createMenuItemImage("back.png", {}, Vec2(), Vec2());
    // The null third item is skipped, leaving two children, and the name is "menu" followed by the
    // name of the first item.
    const engine::Menu* menu = createMenu(scene, ok, back, nullptr, 0, Vec2(), Vec2());
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getName(), "menuok.png");
}

TEST_F(NodeCreationTest, RowAlignedMenuPutsTheRestInTheLastRow) {
    writePicture("button.png", 40, 20);
    // `items` holds plain pointers and the items have no parent yet, so these references keep them
    // alive until the menu takes them.
    std::vector<RefPtr<engine::MenuItemImage>> owned;
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < 7; ++i) {
        owned.push_back(createMenuItemImage("button.png", {}, Vec2(0.5f, 0.5f), Vec2()));
        items.push_back(owned.back());
    }
    const engine::Menu* menu = createMenuWithArrayRowAlign(scene, items, 3, 6, Vec2(320, 500));
    EXPECT_EQ(menu->getLocalZOrder(), 6);
    EXPECT_EQ(menu->getPosition(), Vec2(320, 500));

    // Rows top to bottom: count the items at each height, highest first.
    std::map<float, int, std::greater<>> itemsAtHeight;
    for (const engine::MenuItem* item : items) {
        // The heights are exact map keys, so items of one row must have identical y values or they
        // would count as separate rows.
        ++itemsAtHeight[item->getPositionY()];
    }
    std::vector<int> rows;
    for (const auto& [height, count] : itemsAtHeight) {
        rows.push_back(count);
    }
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 1}));
    // Item positions are relative to the menu, so 0 here is 320 in the scene.
    EXPECT_EQ(items[6]->getPositionX(), 0.0f) << "a lone last item is centred";
}

}  // namespace
