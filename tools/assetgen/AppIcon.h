#pragma once

#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace assetgen {

// The game's icon, for the desktop's menus and the window: a pink tile with the three idols as
// pompoms of their colours under a heart. Drawn at each size rather than scaled, so that the
// small sizes stay sharp.
struct AppIcon {
    // The square sizes the desktop's icon theme expects.
    static std::vector<int> sizes();
    // "icons/pomerune-64.png": where the asset folder holds the icon of that size.
    static std::string assetName(int size);
    static engine::RefPtr<engine::Texture> paint(int size);
};

}  // namespace assetgen
