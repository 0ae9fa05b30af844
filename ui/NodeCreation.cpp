/*
 * Creates scene nodes in a common order: make the node, set its geometry, name it where the helper
 * gives a name, and attach it last, so that the parent receives a configured node. The shorter
 * menu and menu item forms fill in arguments and forward to a fuller one. attachTo() and place()
 * hold the steps that the helpers share. The owning pointer in each helper keeps the node alive
 * while it is set up, before a parent holds it.
 */
#include "ui/NodeCreation.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"

namespace {

void attachTo(engine::Node* parent, engine::Node* node, int z) {
    // Without a parent z is dropped here, so the caller has to pass it when adding the node later.
    if (parent) {
        parent->addChild(node, z);
    }
}

void place(engine::Node* node, const engine::Vec2& anchor, const engine::Vec2& position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

engine::RefPtr<engine::Node> createNode(engine::Node* parent, int z, const engine::Vec2& position,
                                        const engine::Size& size) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setContentSize(size);
    // The anchor stays at the node's default, unlike in the helpers that call place().
    node->setPosition(position);
    node->setName("Node");
    attachTo(parent, node, z);
    return node;
}

engine::RefPtr<engine::Sprite> createSprite(engine::Node* parent, const std::string& imageName,
                                            int z, const engine::Vec2& anchor,
                                            const engine::Vec2& position) {
    // Asking whether the file exists reports nothing, so a picture that lives only in a sprite
    // sheet raises no missing-file notice.
    engine::RefPtr<engine::Sprite> sprite =
        engine::FileUtils::getInstance().isFileExist(imageName)
            ? engine::Sprite::create(imageName)
            : engine::Sprite::createWithSpriteFrameName(imageName);
    place(sprite, anchor, position);
    sprite->setName(imageName);
    attachTo(parent, sprite, z);
    return sprite;
}

engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const std::string& selectedImage,
    const std::string& disabledImage, const engine::MenuItem::Callback& callback,
    const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::RefPtr<engine::MenuItemImage> item =
        engine::MenuItemImage::create(normalImage, selectedImage, disabledImage, callback);
    place(item, anchor, position);
    item->setName(normalImage);
    return item;
}

engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const std::string& selectedImage,
    const engine::MenuItem::Callback& callback, const engine::Vec2& anchor,
    const engine::Vec2& position) {
    return createMenuItemImage(normalImage, selectedImage, normalImage, callback, anchor, position);
}

engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const engine::MenuItem::Callback& callback,
    const engine::Vec2& anchor, const engine::Vec2& position) {
    return createMenuItemImage(normalImage, normalImage, normalImage, callback, anchor, position);
}

engine::RefPtr<engine::Menu> createMenu(engine::Node* parent, engine::MenuItem* item1,
                                        engine::MenuItem* item2, engine::MenuItem* item3, int z,
                                        const engine::Vec2& anchor, const engine::Vec2& position) {
    // The vector may hold nulls, so the overload that takes it must not assume that the first
    // entry is an item.
    return createMenu(parent, std::vector<engine::MenuItem*>{item1, item2, item3}, z, anchor,
                      position);
}

engine::RefPtr<engine::Menu> createMenu(engine::Node* parent,
                                        const std::vector<engine::MenuItem*>& items, int z,
                                        const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::RefPtr<engine::Menu> menu = engine::Menu::createWithArray(items);
    place(menu, anchor, position);
    // The name comes from the first real item: a null followed by an item named "play.png" gives
    // "menuplay.png". With no item at all the name is just "menu".
    const auto first = std::find_if(items.begin(), items.end(),
                                    [](const engine::MenuItem* item) { return item != nullptr; });
    menu->setName("menu" + (first != items.end() ? (*first)->getName() : std::string()));
    attachTo(parent, menu, z);
    return menu;
}

engine::RefPtr<engine::Menu> createOneMenu(engine::Node* parent, const std::string& normalImage,
                                           const std::string& selectedImage,
                                           const engine::MenuItem::Callback& callback, int z,
                                           const engine::Vec2& anchor,
                                           const engine::Vec2& position) {
    // This local pointer owns the item until the menu holds it, because createMenu() takes only a
    // raw pointer.
    const engine::RefPtr<engine::MenuItemImage> item =
        createMenuItemImage(normalImage, selectedImage, callback, anchor, position);
    // The position went to the item, so the menu itself gets zeros; giving it to both would shift
    // the item twice.
    return createMenu(parent, item, nullptr, nullptr, z, engine::Vec2(), engine::Vec2());
}

engine::RefPtr<engine::Menu> createOneMenu(engine::Node* parent, const std::string& normalImage,
                                           const engine::MenuItem::Callback& callback, int z,
                                           const engine::Vec2& anchor,
                                           const engine::Vec2& position) {
    return createOneMenu(parent, normalImage, normalImage, callback, z, anchor, position);
}

engine::RefPtr<engine::Menu> createMenuWithArrayRowAlign(
    engine::Node* parent, const std::vector<engine::MenuItem*>& items, int itemsPerRow, int z,
    const engine::Vec2& position) {
    engine::RefPtr<engine::Menu> menu = engine::Menu::createWithArray(items);
    // Unlike createMenu(), this helper sets neither an anchor nor a name.
    menu->setPosition(position);

    // A step of 0 would keep the loop below from ending, and a negative one would run it
    // backwards.
    const int perRow = std::max(1, itemsPerRow);
    // Counts the menu's children rather than the entries of items, since null entries do not
    // become children and the row sizes have to add up to what the menu really holds.
    const int itemCount = static_cast<int>(menu->getChildrenCount());
    std::vector<int> rows;
    // Splits the children into rows: 7 children with 3 per row give 3, 3 and 1. With no children,
    // rows stays empty.
    for (int placed = 0; placed < itemCount; placed += perRow) {
        rows.push_back(std::min(perRow, itemCount - placed));
    }
    menu->alignItemsInColumns(rows);

    // Set on the menu itself, so z is kept even when parent is null and attachTo() does nothing.
    menu->setLocalZOrder(z);
    attachTo(parent, menu, z);
    return menu;
}

engine::RefPtr<engine::ScrollView> createScrollView(engine::Node* parent, engine::Node* container,
                                                    engine::ScrollView::Direction direction,
                                                    bool bounceable, const engine::Size& viewSize,
                                                    int z, const engine::Vec2& anchor,
                                                    const engine::Vec2& position) {
    engine::RefPtr<engine::ScrollView> scrollView = engine::ScrollView::create(viewSize, container);
    scrollView->setDirection(direction);
    scrollView->setBounceable(bounceable);
    // Lets the anchor count in the placement below; while the flag is set, the position ignores
    // it.
    scrollView->setIgnoreAnchorPointForPosition(false);
    place(scrollView, anchor, position);
    // Worked out once from the sizes at this moment, so the container should have its final size
    // before it is passed in.
    scrollView->setContentOffset(scrollView->minContainerOffset());
    attachTo(parent, scrollView, z);
    return scrollView;
}

engine::RefPtr<engine::LayerColor> createLayerColor(engine::Node* parent,
                                                    const engine::Color4B& color, int z,
                                                    const engine::Size& size,
                                                    const engine::Vec2& anchor,
                                                    const engine::Vec2& position) {
    engine::RefPtr<engine::LayerColor> layer =
        engine::LayerColor::create(color, size.width, size.height);
    // The flag has to be off here too for the anchor to count: with anchor (0.5, 0.5), a 100 by 40
    // layer at (200, 100) covers x 150 to 250 and y 80 to 120.
    layer->setIgnoreAnchorPointForPosition(false);
    place(layer, anchor, position);
    layer->setName("layerColor");
    attachTo(parent, layer, z);
    return layer;
}
