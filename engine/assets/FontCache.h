#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType fonts opened once per file and pixel size. A font file that is not among the assets
// falls back to the M+ fonts of the system (fonts-mplus), reported once by name; system font names
// map to the same fallback, unless the assets hold "fonts/<name>.ttf".
class FontCache {
  public:
    static FontCache& getInstance();

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font of the asset `fontFile` at `pixelSize`; null only when neither it nor any
    // fallback can be opened.
    TTF_Font* getFont(const std::string& fontFile, int pixelSize);
    // The font standing in for the system font `fontName`.
    TTF_Font* getSystemFont(const std::string& fontName, int pixelSize);
    // The fonts that draw the glyphs a label's font lacks, at `pixelSize`, in the order they are
    // tried: the M+ regular fallback, then DejaVu Sans (fonts-dejavu-core) for the symbols M+
    // leaves out, then Droid Sans Fallback (fonts-droid-fallback) for the full-width forms it
    // lacks. A font that is not installed is left out and reported once.
    std::vector<TTF_Font*> getGlyphFallbackFonts(int pixelSize);

    // The fallback font file for text asked of a font with this name (bold when the name says
    // so); empty when no fallback is installed.
    static std::string fallbackFontPath(const std::string& requestedName);
    // The symbol and full-width fallback font files, in the order they are tried, whether
    // installed or not; tools that draw text themselves use the same ones.
    static std::vector<std::string> symbolFallbackFontPaths();

    // Closes every font (the library stays initialised).
    void clear();

  private:
    FontCache() = default;
    TTF_Font* open(const std::string& path, int pixelSize);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Resolved paths by requested name, so fallbacks are looked up once.
    std::map<std::string, std::string> resolved_;
    // The glyph fallback font files found, looked up on first use.
    std::optional<std::vector<std::string>> glyphFallbackPaths_;
};

}  // namespace engine
