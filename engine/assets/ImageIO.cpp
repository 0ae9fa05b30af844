/*
 * Loads pictures into textures and saves textures as PNG files. loadImage reads the file into
 * memory under a size cap and passes the bytes to decodeImage, which sends PNG data to PngFile and
 * the rest to SDL_image. Failures on the loading side end in one helper that either fills the
 * caller's error string or logs. Saving runs the PNG encoder inside writeOutputFile, which
 * provides the file to write to.
 */
#include "engine/assets/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStream.h"
#include "engine/assets/OutputFile.h"
#include "engine/assets/PngFile.h"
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

// Returns the empty reference, so a caller can report and leave in one statement. The reason goes
// to one place only: a caller that passes `error` gets no log line.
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
    // This function owns the surface it is given. After a conversion the source is freed at once,
    // even if the conversion failed, so that from here on `rgba` is the only surface left to free.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            return fail(name, SDL_GetError(), error);
        }
    }
    SDL_LockSurface(rgba);
    // The pitch goes along because a surface's rows may be padded: a row can take more than width
    // * 4 bytes.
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

}  // namespace

RefPtr<Texture> ImageIO::loadImage(const std::string& path, std::string* error) {
    // A file's size is known before it is opened on the desktop; the stream's cap holds where it
    // is not (inside an APK).
    std::error_code sizeError;
    // The size is asked for first, which sets sizeError. On an error the returned value is the
    // largest possible one, so without the second test a file of unknown size would be refused as
    // too large.
    if (std::filesystem::file_size(path, sizeError) > MAX_FILE_BYTES && !sizeError) {
        return fail(path, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes", error);
    }
    // Through SDL's stream, which reads a folder here and the APK's assets on Android.
    const std::optional<std::vector<std::uint8_t>> bytes =
        AssetStream::read(path, static_cast<std::size_t>(MAX_FILE_BYTES));
    if (!bytes) {
        return fail(path, std::string("cannot be read: ") + SDL_GetError(), error);
    }
    return decodeImage(bytes->data(), bytes->size(), path, error);
}

RefPtr<Texture> ImageIO::decodeImage(const void* bytes, std::size_t size, const std::string& name,
                                     std::string* error) {
    // The upper limit is there for SDL_RWFromConstMem below, which takes the size as an int.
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
    // The 1 makes SDL_image close the stream, also on failure. The stream reads `bytes` in place,
    // which is fine as decoding is over when this call returns.
    return textureFromSurface(IMG_Load_RW(stream, 1), name, error);
}

bool ImageIO::savePng(const Texture& texture, const std::string& path) {
    std::string failure;
    // The lambda holds `texture` by reference, so it must not outlive this call.
    const OutputWriter encode = [&texture](std::FILE* file, std::string& reason) {
        return PngFile::write(texture, file, reason);
    };
    if (!writeOutputFile(path, encode, failure)) {
        logLine("cannot write picture: " + failure);
        return false;
    }
    return true;
}

}  // namespace engine
