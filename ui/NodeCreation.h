#pragma once

// Helpers that create a node, configure it in one call and attach it to a parent.
//
// Ownership: every helper returns an owning pointer. When a parent is given, the parent holds the
// node too, so the caller may keep just the raw pointer (the result converts to one) for as long
// as the node stays in the tree. With a null parent the returned pointer is the node's only
// owner: keep it until the node has been added somewhere, or the node is freed with it.
//
// Positions and anchors are in the parent's space; sizes are in points.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"

// An empty node of that content size, named "Node".
engine::RefPtr<engine::Node> createNode(engine::Node* parent, int z, const engine::Vec2& position,
                                        const engine::Size& size);

// A sprite of the picture file imageName when such a file exists, else of the sprite frame of
// that name in the cache (an empty sprite, reported once, when it is in neither). Named after the
// image.
engine::RefPtr<engine::Sprite> createSprite(engine::Node* parent, const std::string& imageName,
                                            int z, const engine::Vec2& anchor,
                                            const engine::Vec2& position);

// An image menu item named after its normal image. The two-image form shows the normal image when
// disabled; the one-image form shows it in every state.
engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const std::string& selectedImage,
    const std::string& disabledImage, const engine::MenuItem::Callback& callback,
    const engine::Vec2& anchor, const engine::Vec2& position);
engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const std::string& selectedImage,
    const engine::MenuItem::Callback& callback, const engine::Vec2& anchor,
    const engine::Vec2& position);
engine::RefPtr<engine::MenuItemImage> createMenuItemImage(
    const std::string& normalImage, const engine::MenuItem::Callback& callback,
    const engine::Vec2& anchor, const engine::Vec2& position);

// A menu of up to three items (null items are left out), named "menu" followed by the first
// item's name.
engine::RefPtr<engine::Menu> createMenu(engine::Node* parent, engine::MenuItem* item1,
                                        engine::MenuItem* item2, engine::MenuItem* item3, int z,
                                        const engine::Vec2& anchor, const engine::Vec2& position);
engine::RefPtr<engine::Menu> createMenu(engine::Node* parent,
                                        const std::vector<engine::MenuItem*>& items, int z,
                                        const engine::Vec2& anchor, const engine::Vec2& position);

// One image item at anchor and position, inside a menu at the origin with a zero anchor, so that
// the item's position reads in the parent's space. The one-image form shows the normal image when
// selected.
engine::RefPtr<engine::Menu> createOneMenu(engine::Node* parent, const std::string& normalImage,
                                           const std::string& selectedImage,
                                           const engine::MenuItem::Callback& callback, int z,
                                           const engine::Vec2& anchor,
                                           const engine::Vec2& position);
engine::RefPtr<engine::Menu> createOneMenu(engine::Node* parent, const std::string& normalImage,
                                           const engine::MenuItem::Callback& callback, int z,
                                           const engine::Vec2& anchor,
                                           const engine::Vec2& position);

// A menu at position whose items stand in rows of itemsPerRow (the last row holds the rest),
// aligned by the menu's column alignment. Fewer than one item per row counts as one.
engine::RefPtr<engine::Menu> createMenuWithArrayRowAlign(
    engine::Node* parent, const std::vector<engine::MenuItem*>& items, int itemsPerRow, int z,
    const engine::Vec2& position);

// A scroll view over container, placed by its anchor, showing the top-right corner of the
// container at its own top-right corner (the top of a vertical list).
engine::RefPtr<engine::ScrollView> createScrollView(engine::Node* parent, engine::Node* container,
                                                    engine::ScrollView::Direction direction,
                                                    bool bounceable, const engine::Size& viewSize,
                                                    int z, const engine::Vec2& anchor,
                                                    const engine::Vec2& position);

// A solid colour layer of that size, placed by its anchor, named "layerColor".
engine::RefPtr<engine::LayerColor> createLayerColor(engine::Node* parent,
                                                    const engine::Color4B& color, int z,
                                                    const engine::Size& size,
                                                    const engine::Vec2& anchor,
                                                    const engine::Vec2& position);
