#pragma once

#include <SDL_rwops.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Asset files opened through SDL's streams rather than the file system, so that the same code
// reads them from a folder on the desktop and, on Android, from inside the APK (where SDL maps
// a relative name to the package's assets).
struct AssetStream {
    // A stream over the file, for a decoder to take over (SDL_image, SDL_mixer and SDL_ttf read
    // and close it); null when it cannot be opened.
    static SDL_RWops* open(const std::string& path);
    // The whole file; none when it cannot be opened or read, or holds more than maxBytes.
    static std::optional<std::vector<std::uint8_t>> read(const std::string& path,
                                                         std::size_t maxBytes);
};

}  // namespace engine
