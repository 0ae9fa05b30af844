#pragma once

#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A line of text cut into runs that are each drawn in one font. The fonts are tried in order:
// the label's own font first, then the fonts standing in for glyphs it lacks. Every character
// goes to the first font with a glyph for it, or to the label's own font when none has one.
class GlyphRuns {
  public:
    struct Run {
        TTF_Font* font = nullptr;
        std::string text;
        // The width of the run alone, as SDL_ttf measures and draws it.
        int width = 0;
    };

    // The width of `text` in `font`; 0 for an empty text or one the font cannot measure.
    static int measure(TTF_Font* font, const std::string& text);
    // Whether `font` has a glyph for every character of the well-formed UTF-8 `text`.
    static bool providesAll(TTF_Font* font, const std::string& text);

    // `fonts` starts with the label's own font, which is never null.
    explicit GlyphRuns(std::vector<TTF_Font*> fonts) : fonts_(std::move(fonts)) {}

    std::vector<Run> split(const std::string& line) const;
    // The width of the line drawn run after run.
    int measure(const std::string& line) const;

  private:
    TTF_Font* fontFor(char32_t code) const;

    std::vector<TTF_Font*> fonts_;
};

}  // namespace engine
