/*
 * Reads and writes PNG through libpng's simplified API, whose png_image struct carries the state
 * and the error message of one operation. A read parses the header first, then checks the size,
 * allocates the texture and decodes into it. Textures hold premultiplied alpha and PNG straight
 * alpha, so pixels are converted on the way in and out.
 */
#include "engine/assets/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Finishes a read begun on `image`: the texture of its size, filled and premultiplied.
RefPtr<Texture> finishRead(png_image& image, std::string& error) {
    if (image.width > static_cast<png_uint_32>(PngFile::MAX_SIDE) ||
        image.height > static_cast<png_uint_32>(PngFile::MAX_SIDE)) {
        // The begun read holds libpng memory, so each return before png_image_finish_read must
        // free it; that call frees it itself, even when it fails.
        png_image_free(&image);
        error = "picture too large";
        return {};
    }
    // Makes libpng convert grey, palette or 16-bit files to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    RefPtr<Texture> texture =
        Texture::create(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!texture) {
        png_image_free(&image);
        error = "empty image";
        return {};
    }
    // libpng counts the stride in components, which are single bytes here, so the pitch fits.
    if (png_image_finish_read(&image, nullptr, texture->getData(), texture->getPitch(), nullptr) ==
        0) {
        error = image.message;
        return {};
    }
    texture->premultiplyDecodedPixels();
    return texture;
}

png_image emptyImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses an image whose version is not set.
    image.version = PNG_IMAGE_VERSION;
    return image;
}

}  // namespace

bool PngFile::isPng(const void* bytes, std::size_t size) {
    constexpr std::size_t kSignature = 8;
    // The size is tested first because png_sig_cmp reads all eight bytes.
    return bytes != nullptr && size >= kSignature &&
           png_sig_cmp(static_cast<png_const_bytep>(bytes), 0, kSignature) == 0;
}

RefPtr<Texture> PngFile::readMemory(const void* bytes, std::size_t size, std::string& error) {
    png_image image = emptyImage();
    if (png_image_begin_read_from_memory(&image, bytes, size) == 0) {
        error = image.message;
        return {};
    }
    return finishRead(image, error);
}

bool PngFile::write(const Texture& texture, std::FILE* file, std::string& error) {
    const std::vector<std::uint8_t> straight = texture.toStraightRgba();
    png_image image = emptyImage();
    image.width = static_cast<png_uint_32>(texture.getWidth());
    image.height = static_cast<png_uint_32>(texture.getHeight());
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_stdio(&image, file, 0, straight.data(), texture.getPitch(), nullptr) ==
        0) {
        error = image.message;
        return false;
    }
    return true;
}

}  // namespace engine
