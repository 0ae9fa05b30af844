#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

// Reading and writing picture files. Decoding goes through SDL_image (PNG and JPG at least);
// everything comes out as an RGBA texture with premultiplied alpha.
class ImageIO {
  public:
    // A picture file larger than this is refused before it is read: the largest generated picture
    // is under half a megabyte, and real art of the game's largest sheet well under this.
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{64} * 1024 * 1024;

    // Loads the picture at `path`; none when the file cannot be read or decoded. The reason goes
    // to `error` when one is given, else it is logged with the file name.
    static RefPtr<Texture> loadImage(const std::string& path, std::string* error = nullptr);
    // Decodes a picture held in memory; `name` only serves the report of a bad image.
    static RefPtr<Texture> decodeImage(const void* bytes, std::size_t size, const std::string& name,
                                       std::string* error = nullptr);
    // Writes `texture` as a PNG with alpha; false (reported) when the file cannot be written.
    static bool savePng(const Texture& texture, const std::string& path);
};

}  // namespace engine
