/*
 * Builds the sprites for a menu item's states from image names and hands them to MenuItemSprite.
 * The normal image's name is remembered in normalFile_, because it stands in for a selected or
 * disabled image that cannot be loaded, both at init and in the later setters.
 */
#include "engine/nodes/MenuItemImage.h"

#include "engine/nodes/Sprite.h"

namespace engine {

namespace {

// The picture of `name`, or of `fallback` when `name` is missing.
RefPtr<Sprite> spriteOr(const std::string& name, const std::string& fallback) {
    // An empty name skips loading and goes straight to the fallback.
    RefPtr<Sprite> sprite = name.empty() ? nullptr : Sprite::create(name);
    if (!sprite || sprite->isEmpty()) {
        sprite = Sprite::create(fallback);
    }
    return sprite;
}

}  // namespace

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                            const std::string& selectedImage, Callback callback) {
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                            const std::string& selectedImage,
                                            const std::string& disabledImage, Callback callback) {
    return makeRef<MenuItemImage>(normalImage, selectedImage, disabledImage, std::move(callback));
}

bool MenuItemImage::init(const InitKey& key, const std::string& normalImage,
                         const std::string& selectedImage, const std::string& disabledImage,
                         Callback callback) {
    normalFile_ = normalImage;
    const RefPtr<Sprite> normal = Sprite::create(normalImage);
    const RefPtr<Sprite> selected = spriteOr(selectedImage, normalImage);
    // With no disabled name the sprite stays null rather than becoming a copy of the normal
    // picture.
    const RefPtr<Sprite> disabled =
        disabledImage.empty() ? nullptr : spriteOr(disabledImage, normalImage);
    return MenuItemSprite::init(key, normal, selected, disabled, std::move(callback));
}

void MenuItemImage::setNormalImage(const std::string& file) {
    // Later fallbacks use this new name; selected and disabled sprites already built from the old
    // one are not rebuilt here.
    normalFile_ = file;
    setNormalImage(Sprite::create(file).get());
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    setSelectedImage(spriteOr(file, normalFile_).get());
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    // An empty name passes null, whereas a name that fails to load gives the normal picture.
    setDisabledImage(file.empty() ? nullptr : spriteOr(file, normalFile_).get());
}

}  // namespace engine
