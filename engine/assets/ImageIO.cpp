#include "engine/assets/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

void initDecodersOnce() {
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

RefPtr<Texture> fail(const std::string& name, const std::string& reason, std::string* error) {
    if (error != nullptr) {
        *error = reason;
    } else {
        logLine("unreadable picture: " + name + " (" + reason + ")");
    }
    return {};
}

RefPtr<Texture> textureFromSurface(SDL_Surface* loaded, const std::string& name,
                                   std::string* error) {
    if (loaded == nullptr) {
        return fail(name, IMG_GetError(), error);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return fail(name, SDL_GetError(), error);
    }
    RefPtr<Texture> texture = Texture::create(rgba->w, rgba->h);
    if (!texture) {
        SDL_FreeSurface(rgba);
        return fail(name, "empty image", error);
    }
    std::vector<std::uint8_t> rows(texture->getByteCount());
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(texture->getPitch());
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&rows[static_cast<std::size_t>(y) * rowBytes],
                    pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);
    return Texture::createFromStraightRgba(width, height, rows.data());
}

}  // namespace

RefPtr<Texture> ImageIO::loadImage(const std::string& path, std::string* error) {
    initDecodersOnce();
    return textureFromSurface(IMG_Load(path.c_str()), path, error);
}

RefPtr<Texture> ImageIO::decodeImage(const void* bytes, std::size_t size, const std::string& name,
                                     std::string* error) {
    initDecodersOnce();
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        return fail(name, "no data", error);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    return textureFromSurface(IMG_Load_RW(stream, 1), name, error);
}

bool ImageIO::savePng(const Texture& texture, const std::string& path) {
    initDecodersOnce();
    std::vector<std::uint8_t> straight = texture.toStraightRgba();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), texture.getWidth(), texture.getHeight(),
                                           32, texture.getPitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        logLine("cannot write picture: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    // Written beside the target and moved over it, so a reader never sees half a picture.
    const std::string partial = path + ".partial";
    const bool written = IMG_SavePNG(surface, partial.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (!written) {
        logLine("cannot write picture: " + path + " (" + IMG_GetError() + ")");
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        logLine("cannot write picture: " + path + " (" + error.message() + ")");
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine
