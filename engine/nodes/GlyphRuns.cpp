/*
 * Picks a font for each character, joins neighbours that share one into runs, and measures a line
 * as the sum of its runs. Layout and drawing both go through split(), so their widths agree.
 */
#include "engine/nodes/GlyphRuns.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/nodes/LabelLayout.h"

namespace engine {

int GlyphRuns::measure(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

bool GlyphRuns::providesAll(TTF_Font* font, const std::string& text) {
    const std::vector<LabelLayout::Character> characters = LabelLayout::decode(text);
    return std::all_of(characters.begin(), characters.end(),
                       [font](const LabelLayout::Character& c) {
                           return TTF_GlyphIsProvided32(font, c.code) != 0;
                       });
}

TTF_Font* GlyphRuns::fontFor(char32_t code) const {
    for (TTF_Font* font : fonts_) {
        if (TTF_GlyphIsProvided32(font, code) != 0) {
            return font;
        }
    }
    return fonts_.front();
}

// If only the middle one of three characters needs another font, three runs result. An empty line
// gives none and so has width 0.
std::vector<GlyphRuns::Run> GlyphRuns::split(const std::string& line) const {
    std::vector<Run> runs;
    for (const LabelLayout::Character& c : LabelLayout::decode(line)) {
        TTF_Font* font = fontFor(c.code);
        if (runs.empty() || runs.back().font != font) {
            runs.push_back({font, {}, 0});
        }
        runs.back().text.append(line, c.start, c.length);
    }
    // Measured once the run is complete, because a run is drawn as one string and its width need
    // not equal the sum of its characters' widths.
    for (Run& run : runs) {
        run.width = measure(run.font, run.text);
    }
    return runs;
}

int GlyphRuns::measure(const std::string& line) const {
    int width = 0;
    for (const Run& run : split(line)) {
        width += run.width;
    }
    return width;
}

}  // namespace engine
