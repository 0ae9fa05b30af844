#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/SpriteSheets.h"

namespace assetgen {

// Where the frames of a sprite sheet sit in its atlas picture: rows of frames, left to right,
// with a gap between neighbours so that filtering never bleeds one frame into the next.
class AtlasLayout {
  public:
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Lays the frames out in rows no wider than `maxWidth`; empty `error` on success.
    static AtlasLayout pack(const PictureList& frames, int maxWidth, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Placement>& placements() const { return placements_; }

    // The property list the engine's sprite-frame cache reads (format 2): every frame by name,
    // untrimmed and unrotated, and the atlas file in the metadata.
    std::string plistText(const SpriteSheet& sheet) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Placement> placements_;
};

}  // namespace assetgen
