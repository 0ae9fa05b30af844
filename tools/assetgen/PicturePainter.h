#pragma once

#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "tools/assetgen/Picture.h"

namespace assetgen {

// Draws one placeholder picture from its description. Safe to call from several threads.
class PicturePainter {
  public:
    // The finished picture; none (with `error`) when its size is not positive.
    static engine::RefPtr<engine::Texture> paint(const Picture& picture, std::string& error);
};

}  // namespace assetgen
