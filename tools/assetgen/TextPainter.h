#pragma once

#include <string>

#include "engine/core/Color.h"
#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Writes text onto a canvas with the M+ fonts through SDL_ttf; a character M+ lacks (full-width
// Latin letters, some symbols) is drawn in the same fallback fonts the game's labels use. Each
// thread opens its own fonts (FreeType faces must not be shared between threads); opening and
// closing are serialised.
class TextPainter {
  public:
    enum class Weight { Regular, Bold };

    struct Style {
        engine::Color4B colour{40, 40, 40, 255};
        Weight weight = Weight::Bold;
        // A dark rim around the letters, in pixels; 0 for none.
        int outline = 0;
        engine::Color4B outlineColour{30, 30, 30, 255};
        int maxPixelSize = 48;
        int minPixelSize = 9;
        // Underscores mark where a line may break and are not drawn; false draws them as
        // letters (file names).
        bool underscoresBreak = true;
    };

    // Initialises SDL_ttf; false (with `error`) when it or the fonts are unavailable.
    static bool initialise(std::string& error);

    // Writes `text` centred in the box, as large as fits up to the style's size. A text that does
    // not fit on one line is broken at underscores into up to three lines, and cut with "…" if
    // even that fails at the smallest size; the underscores themselves are never drawn. Returns
    // false when no font could be opened.
    static bool drawCentred(Canvas& canvas, const std::string& text, float boxX, float boxY,
                            float boxWidth, float boxHeight, const Style& style);

    // Writes `text` from the top left of the box, wrapped to its width as labels wrap Japanese
    // ("\n" always breaks), at the largest size up to the style's at which it fits the box's
    // height. Returns false when no font could be opened.
    static bool drawParagraph(Canvas& canvas, const std::string& text, float boxX, float boxY,
                              float boxWidth, float boxHeight, const Style& style);

    // The characters of `text` that no font of the weight draws (controls aside); empty when
    // every one has a glyph.
    static std::string missingGlyphs(const std::string& text, Weight weight);

    // The width in pixels of `text` at `pixelSize`, or -1 when no font could be opened.
    static int measure(const std::string& text, int pixelSize, Weight weight);
};

}  // namespace assetgen
