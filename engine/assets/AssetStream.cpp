/*
 * Opens asset files as SDL streams and reads whole files through them, refusing a file whose size
 * is unknown or over the cap before a buffer is made.
 */
#include "engine/assets/AssetStream.h"

namespace engine {

SDL_RWops* AssetStream::open(const std::string& path) {
    return path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
}

std::optional<std::vector<std::uint8_t>> AssetStream::read(const std::string& path,
                                                           std::size_t maxBytes) {
    SDL_RWops* stream = open(path);
    if (stream == nullptr) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(stream);
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) {
        SDL_RWclose(stream);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // An empty file skips the read and gives an empty vector, which is not the same as none.
    const std::size_t got = bytes.empty() ? 0 : SDL_RWread(stream, bytes.data(), 1, bytes.size());
    SDL_RWclose(stream);
    if (got != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
