#include "engine/assets/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStream.h"
#include "engine/assets/PngFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Above what a decoder takes in one piece.
constexpr std::size_t MAX_PICTURE_FILE_BYTES = static_cast<std::size_t>(INT32_MAX);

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

// Pictures other than PNG (JPG and the rest SDL_image reads), premultiplied from the decoded
// surface without a copy of it in between.
RefPtr<Texture> textureFromSurface(SDL_Surface* loaded, const std::string& name,
                                   std::string* error) {
    if (loaded == nullptr) {
        return fail(name, IMG_GetError(), error);
    }
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            return fail(name, SDL_GetError(), error);
        }
    }
    SDL_LockSurface(rgba);
    RefPtr<Texture> texture = Texture::createFromStraightRgba(
        rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels),
        static_cast<std::size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (!texture) {
        return fail(name, "empty image", error);
    }
    return texture;
}

RefPtr<Texture> pngResult(RefPtr<Texture> texture, const std::string& reason,
                          const std::string& name, std::string* error) {
    return texture ? texture : fail(name, reason, error);
}

bool cannotWrite(const std::string& path, const std::string& reason) {
    logLine("cannot write picture: " + path + " (" + reason + ")");
    return false;
}

}  // namespace

RefPtr<Texture> ImageIO::loadImage(const std::string& path, std::string* error) {
    // Through SDL's stream, which reads a folder here and the APK's assets on Android.
    const std::optional<std::vector<std::uint8_t>> bytes =
        AssetStream::read(path, MAX_PICTURE_FILE_BYTES);
    if (!bytes) {
        return fail(path, std::string("cannot be read: ") + SDL_GetError(), error);
    }
    return decodeImage(bytes->data(), bytes->size(), path, error);
}

RefPtr<Texture> ImageIO::decodeImage(const void* bytes, std::size_t size, const std::string& name,
                                     std::string* error) {
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        return fail(name, "no data", error);
    }
    if (PngFile::isPng(bytes, size)) {
        std::string reason;
        RefPtr<Texture> texture = PngFile::readMemory(bytes, size, reason);
        return pngResult(std::move(texture), reason, name, error);
    }
    initDecodersOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    return textureFromSurface(IMG_Load_RW(stream, 1), name, error);
}

bool ImageIO::savePng(const Texture& texture, const std::string& path) {
    // Written beside the target under a name of its own and moved over it, so a reader never
    // sees half a picture. The name is made new here (mkstemp opens it exclusively), so a link
    // or a file planted beside the target is neither followed nor written.
    std::string partial = path + ".partial-XXXXXX";
    const int descriptor = ::mkostemp(partial.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return cannotWrite(path, std::error_code(errno, std::generic_category()).message());
    }
    // mkstemp makes it private; a picture is readable by others as any file written plainly.
    ::fchmod(descriptor, 0644);
    std::error_code removal;
    std::FILE* const file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
        std::filesystem::remove(partial, removal);
        return cannotWrite(path, "cannot open the partial file");
    }
    std::string reason;
    const bool encoded = PngFile::write(texture, file, reason);
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::filesystem::remove(partial, removal);
        return cannotWrite(path, encoded ? "the partial file could not be closed" : reason);
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, removal);
        return cannotWrite(path, error.message());
    }
    return true;
}

}  // namespace engine
