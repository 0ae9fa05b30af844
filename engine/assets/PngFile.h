#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// PNG pictures through libpng. Reading decodes straight into the pixels of a texture, with no
// whole picture in between: a sprite sheet of tens of megabytes costs its texture and nothing
// more while it loads.
class PngFile {
  public:
    // True when `bytes` begin with the PNG signature.
    static bool isPng(const void* bytes, std::size_t size);
    // Sides beyond this are refused before any pixel is allocated (a damaged header can claim
    // a million on each).
    static constexpr int MAX_SIDE = 16384;

    // The picture of a PNG held in memory (files are read through AssetStream), or none with the
    // reason in `error`.
    static RefPtr<Texture> readMemory(const void* bytes, std::size_t size, std::string& error);
    // Writes `texture` as a PNG with straight alpha to the open `file` (the caller closes it);
    // false with the reason in `error`.
    static bool write(const Texture& texture, std::FILE* file, std::string& error);
};

}  // namespace engine
