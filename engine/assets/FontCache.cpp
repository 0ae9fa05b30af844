/*
 * Opens TrueType fonts through SDL_ttf and keeps each one open for reuse by file path and pixel
 * size. A requested name is first resolved to a path, as an asset or else as an installed
 * fallback, and that answer is remembered in resolved_; open then finds or creates the font for
 * the size. Glyph fallbacks have a path list of their own but share the same open fonts. The cache
 * owns every font it returns, so callers must not close them.
 */
#include "engine/assets/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "engine/assets/AssetStream.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Symbols the M+ fonts leave out (★ ☆ ♪ …), then the full-width forms they lack too (＋ ％ Ａ ～).
constexpr const char* kSymbolFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};
constexpr const char* kMissingGlyphsDetail = "glyphs the fonts lack are drawn as boxes";

bool initLibraryOnce() {
    // The static is set on the first call only, so a failed start is logged once and remembered:
    // later calls answer false without trying again.
    static const bool ready = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            logLine(std::string("fonts unavailable: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

std::string lowercase(std::string text) {
    // The characters pass as unsigned char because tolower is undefined for negative values, which
    // the bytes of non-ASCII names can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A match anywhere in the name counts, whatever its case: "Title-W8" becomes "title-w8" and
// contains "w8", while "Title-Regular" contains none of the marks.
bool asksForBold(const std::string& name) {
    const std::string lower = lowercase(name);
    for (const char* mark : {"bold", "black", "heavy", "w6", "w7", "w8", "w9"}) {
        if (lower.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

FontCache& FontCache::getInstance() {
    static FontCache* const instance = new FontCache();
    return *instance;
}

std::string FontCache::fallbackFontPath(const std::string& requestedName) {
    // The names the package has used over the Debian releases, the current one first.
    static constexpr std::array<const char*, 3> kRegular = {
        "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
        "/usr/share/fonts/truetype/mplus/mplus-1p-regular.ttf",
        "/usr/share/fonts/truetype/mplus/mplus-1c-regular.ttf"};
    static constexpr std::array<const char*, 3> kBold = {
        "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
        "/usr/share/fonts/truetype/mplus/mplus-1p-bold.ttf",
        "/usr/share/fonts/truetype/mplus/mplus-1c-bold.ttf"};
    std::error_code error;
    // When no bold file is installed, the search goes on to the regular ones: text in the wrong
    // weight is preferred to none.
    if (asksForBold(requestedName)) {
        for (const char* path : kBold) {
            if (std::filesystem::is_regular_file(path, error)) {
                return path;
            }
        }
    }
    for (const char* path : kRegular) {
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return {};
}

TTF_Font* FontCache::open(const std::string& path, int pixelSize) {
    if (path.empty() || !initLibraryOnce()) {
        return nullptr;
    }
    // Sizes below 1 are raised to 1 before the key is made, so requests for 0 and for -3 share one
    // font.
    const int size = std::max(1, pixelSize);
    const auto key = std::make_pair(path, size);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // The 1 hands the stream over to SDL_ttf, which closes it with the font, or at once when
    // opening fails.
    TTF_Font* font = TTF_OpenFontRW(AssetStream::open(path), 1, size);
    if (font == nullptr) {
        // A failure is not stored in fonts_, so the next request for this path and size tries the
        // file again.
        reportMissingOnce("font", path, std::string("unreadable: ") + TTF_GetError());
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int pixelSize) {
    // The resolved path does not depend on the size, so a second size of the same font skips the
    // lookup and only opens the file anew.
    auto resolved = resolved_.find(fontFile);
    if (resolved == resolved_.end()) {
        std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
        if (path.empty()) {
            path = fallbackFontPath(fontFile);
            reportMissingOnce("font", fontFile,
                              path.empty() ? "no fallback font" : "using " + path);
        }
        resolved = resolved_.emplace(fontFile, path).first;
    }
    TTF_Font* font = open(resolved->second, pixelSize);
    // The comparison stops a second try when the path that failed already was the fallback. When
    // the paths differ, the new one replaces the old in resolved_, so later requests go straight
    // to the fallback.
    if (font == nullptr && resolved->second != fallbackFontPath(fontFile)) {
        // The asset exists but cannot be read: the fallback keeps the text on screen.
        resolved->second = fallbackFontPath(fontFile);
        font = open(resolved->second, pixelSize);
    }
    return font;
}

TTF_Font* FontCache::getSystemFont(const std::string& fontName, int pixelSize) {
    // The prefix keeps the two kinds of request apart in the shared map: the system font "Title"
    // is stored as "system:Title" and cannot take the entry of an asset named "Title".
    const std::string key = "system:" + fontName;
    auto resolved = resolved_.find(key);
    if (resolved == resolved_.end()) {
        std::string path =
            FileUtils::getInstance().fullPathForFilename("fonts/" + fontName + ".ttf");
        if (path.empty()) {
            path = fallbackFontPath(fontName);
        }
        // Unlike in getFont, falling back is the normal case here and goes unreported; only having
        // no fallback at all is worth a report.
        if (path.empty()) {
            reportMissingOnce("font", fontName, "no fallback font");
        }
        resolved = resolved_.emplace(key, path).first;
    }
    return open(resolved->second, pixelSize);
}

std::vector<std::string> FontCache::symbolFallbackFontPaths() {
    return {std::begin(kSymbolFallbackFonts), std::end(kSymbolFallbackFonts)};
}

std::vector<TTF_Font*> FontCache::getGlyphFallbackFonts(int pixelSize) {
    // An unset optional means "not looked up yet", while an empty list means "looked up, none
    // installed", so the disk is not searched again in the second case.
    if (!glyphFallbackPaths_) {
        std::vector<std::string> paths;
        const std::string regular = fallbackFontPath("regular");
        if (regular.empty()) {
            reportMissingOnce("font", "M+ regular (fonts-mplus)", kMissingGlyphsDetail);
        } else {
            paths.push_back(regular);
        }
        for (const char* symbols : kSymbolFallbackFonts) {
            std::error_code error;
            if (std::filesystem::is_regular_file(symbols, error)) {
                paths.emplace_back(symbols);
            } else {
                reportMissingOnce("font", symbols, kMissingGlyphsDetail);
            }
        }
        glyphFallbackPaths_ = std::move(paths);
    }
    std::vector<TTF_Font*> fonts;
    for (const std::string& path : *glyphFallbackPaths_) {
        // A font that is installed but does not open is skipped; the others keep their order.
        if (TTF_Font* font = open(path, pixelSize)) {
            fonts.push_back(font);
        }
    }
    return fonts;
}

// Every font pointer handed out before becomes invalid here, so holders must ask again. Forgetting
// the resolved paths as well makes the next request search the assets and fallbacks afresh. It has
// to run while SDL_ttf is still initialised, as TTF_CloseFont needs the library.
void FontCache::clear() {
    for (const auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
    resolved_.clear();
    glyphFallbackPaths_.reset();
}

}  // namespace engine
