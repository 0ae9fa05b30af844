#pragma once

#include <string>

#include "engine/nodes/MenuItemSprite.h"

namespace engine {

// A MenuItemSprite made from picture files. A selected picture that is missing (or not named)
// becomes a copy of the normal picture; a disabled picture that is not named is left out, one
// named but missing becomes a copy of the normal picture. Missing pictures are reported once by
// the sprite that loads them.
class MenuItemImage : public MenuItemSprite {
  public:
    static RefPtr<MenuItemImage> create(const std::string& normalImage,
                                        const std::string& selectedImage, Callback callback = {});
    static RefPtr<MenuItemImage> create(const std::string& normalImage,
                                        const std::string& selectedImage,
                                        const std::string& disabledImage, Callback callback = {});
    bool init(const InitKey& key, const std::string& normalImage, const std::string& selectedImage,
              const std::string& disabledImage, Callback callback);

    // Swap one picture for another file, with the fallbacks above; "the normal picture" of a
    // fallback is the file last set as normal. The item's size follows the normal picture.
    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);

  private:
    std::string normalFile_;
};

}  // namespace engine
