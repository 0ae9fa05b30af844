/*
 * Keeps up to three child nodes as the pictures of a menu item and shows one at a time through
 * their visible flags. Each setter puts its picture in through replaceImage(), and each state
 * change goes to MenuItem first. Both then end in updateImagesVisibility(), which reads the state
 * back and picks the picture.
 */
#include "engine/nodes/MenuItemSprite.h"

namespace engine {

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                              Callback callback) {
    return makeRef<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(const InitKey& key, Node* normal, Node* selected, Node* disabled,
                          Callback callback) {
    if (!MenuItem::init(key, std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot.get() == image) {
        return;
    }
    // The old child is removed while the slot still holds a reference, so it stays alive until
    // removeChild() has finished.
    if (slot) {
        removeChild(slot.get());
    }
    slot = RefPtr<Node>(image);
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    setContentSize(image ? image->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_.get();
    // Disabled is tested before selected: a disabled item without a disabled picture falls back to
    // the normal one even while pressed, not to the selected one.
    if (!isEnabled()) {
        if (disabled_) {
            shown = disabled_.get();
        }
    } else if (isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

}  // namespace engine
