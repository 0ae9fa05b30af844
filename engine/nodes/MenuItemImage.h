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
    bool init(const std::string& normalImage, const std::string& selectedImage,
              const std::string& disabledImage, Callback callback);
};

}  // namespace engine
