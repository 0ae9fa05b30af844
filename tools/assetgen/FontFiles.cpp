#include "tools/assetgen/FontFiles.h"

#include "engine/assets/FontCache.h"

namespace assetgen {

std::vector<FontFile> fontFiles() {
    const std::filesystem::path bold = engine::FontCache::fallbackFontPath("bold");
    const std::filesystem::path regular = engine::FontCache::fallbackFontPath("regular");
    return {
        {"fonts/rounded-l-mplus-1c-bold.ttf", bold},
        {"fonts/rounded-l-mplus-1c-regular.ttf", regular},
        {"fonts/JKG-M_3.ttf", regular},
        {"fonts/lanobe_POP.ttf", bold},
        // The engine looks for "fonts/<system font name>.ttf" before its own fallback, so the
        // asset folder carries Japanese glyphs for system-font labels by itself.
        {"fonts/HiraKakuPro-W6.ttf", bold},
    };
}

}  // namespace assetgen
