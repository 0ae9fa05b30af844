/*
 * Cuts a trailing ".png" off a picture's name.
 */
#include "tools/assetgen/Picture.h"

namespace assetgen {

std::string shortNameOf(const std::string& fileName) {
    constexpr std::string_view extension = ".png";
    // Strictly longer, so a bare ".png" stays whole.
    if (fileName.size() > extension.size() && fileName.ends_with(extension)) {
        return fileName.substr(0, fileName.size() - extension.size());
    }
    return fileName;
}

}  // namespace assetgen
