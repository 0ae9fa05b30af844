#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "tools/assetgen/SpriteSheets.h"

namespace assetgen {

// Where the frames of a sprite sheet sit in its atlas picture. Each frame keeps only the part of
// its painted picture that holds visible texels, with one clear texel round it, so that filtering
// at the rim reads the same clear texels it would read in the whole picture and the frame draws
// as the whole picture would. Frames painted alike share one place. The parts stand in
// rows, tallest first, as wide as gives the smallest atlas, with a gap between neighbours so that
// no filter bleeds one into the next.
class AtlasLayout {
  public:
    // A frame's stored part: its rectangle in the painted picture (origin top left) and the
    // painted picture's size.
    struct Trim {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
    };
    struct Placement {
        int x = 0;
        int y = 0;
    };

    // The smallest rectangle of `picture` that holds every texel not fully transparent, grown
    // by one texel on each side within the picture; a picture with no visible texel keeps one.
    static Trim trim(const engine::Texture& picture);

    // Lays the painted frames out in rows into the smallest atlas no larger than `maxWidth` ×
    // `maxHeight`; empty `error` on success.
    static AtlasLayout pack(const std::vector<engine::RefPtr<engine::Texture>>& pictures,
                            int maxWidth, int maxHeight, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // By frame, in the order given: its stored part and where that part sits in the atlas.
    const std::vector<Trim>& trims() const { return trims_; }
    const std::vector<Placement>& placements() const { return placements_; }
    // The atlas picture: each frame's stored part copied to its place, clear everywhere else;
    // none when there is nothing to place.
    engine::RefPtr<engine::Texture> paint(
        const std::vector<engine::RefPtr<engine::Texture>>& pictures) const;

    // The property list the engine's sprite-frame cache reads (format 2): every frame by name,
    // trimmed and unrotated, and the atlas file in the metadata.
    std::string plistText(const SpriteSheet& sheet) const;

  private:
    // Places the stored parts in `order`, left to right in rows no wider than `rowWidth`.
    void placeInRows(const std::vector<std::size_t>& order, int rowWidth);

    int width_ = 0;
    int height_ = 0;
    std::vector<Trim> trims_;
    std::vector<Placement> placements_;
    // True for the first frame of each group painted alike: the ones whose texels are copied.
    std::vector<bool> stored_;
};

}  // namespace assetgen
