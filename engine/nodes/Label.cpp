/*
 * Turns text into a texture in two stages. Setters that affect measurement run updateLayout() at
 * once, which breaks the text into lines_, measures them and sets the content size; those for
 * colour and alignment only raise textureDirty_. getTexture(), which draw() calls, renders when
 * that flag is up, so several changes before a draw cost one render. Rendering reuses the line
 * widths, font metrics and missingGlyphs_ of the last layout, so a change of text, font,
 * dimensions or outline has to pass through updateLayout() first.
 */
#include "engine/nodes/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/FontCache.h"
#include "engine/assets/PixelMath.h"
#include "engine/backend/Renderer.h"
#include "engine/nodes/GlyphRuns.h"
#include "engine/nodes/LabelLayout.h"

namespace engine {

namespace {

constexpr const char* kDefaultSystemFont = "sans-serif";

using pixel::div255;

// Lays the coverage of a rendered line (white glyphs) over `texture` at (x, y) in `color`.
void blendGlyphs(Texture& texture, SDL_Surface* rendered, int x, int y, Color4B color) {
    if (rendered == nullptr) {
        return;
    }
    // RGBA32 puts the bytes in R, G, B, A order on every platform, so the coverage is always byte
    // 3 of a pixel. The function owns `rendered` and frees it even when the conversion fails.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return;
    }
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    std::uint8_t* const out = texture.getData();
    // Clips the line to the texture, since aligned text can start outside it or run past it: with
    // x = -3 the first column read is 3.
    const int firstRow = std::max(0, -y);
    const int lastRow = std::min(rgba->h, texture.getHeight() - y);
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(rgba->w, texture.getWidth() - x);
    for (int row = firstRow; row < lastRow; ++row) {
        const std::uint8_t* s = source + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        // The surface's rows are `pitch` bytes apart and may be padded; the texture's rows are
        // packed at four bytes a pixel.
        std::uint8_t* d = out + (static_cast<std::ptrdiff_t>(y + row) * texture.getWidth() + x) * 4;
        for (int column = firstColumn; column < lastColumn; ++column) {
            const std::uint32_t alpha =
                div255(s[column * 4 + 3] * static_cast<std::uint32_t>(color.a));
            if (alpha == 0) {
                continue;
            }
            std::uint8_t* p = d + column * 4;
            const std::uint32_t inverse = 255 - alpha;
            // Source-over blending with premultiplied colour: red 255 at alpha 128 over an empty
            // pixel stores red 128 and alpha 128. Adding alpha to the colour a second time when
            // drawing would darken the edges.
            p[0] = static_cast<std::uint8_t>(div255(color.r * alpha) + div255(p[0] * inverse));
            p[1] = static_cast<std::uint8_t>(div255(color.g * alpha) + div255(p[1] * inverse));
            p[2] = static_cast<std::uint8_t>(div255(color.b * alpha) + div255(p[2] * inverse));
            p[3] = static_cast<std::uint8_t>(alpha + div255(p[3] * inverse));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Draws `text` in `font` with its top left at (x, y), over its outline when there is one.
void drawText(Texture& texture, TTF_Font* font, const std::string& text, int x, int y,
              Color4B textColor, int outline, Color4B outlineColor) {
    const SDL_Color white{255, 255, 255, 255};
    if (outline > 0) {
        // An outlined rendering is larger by `outline` on each side, so it starts that much
        // further up and left to stay centred behind the fill.
        TTF_SetFontOutline(font, outline);
        blendGlyphs(texture, TTF_RenderUTF8_Blended(font, text.c_str(), white), x - outline,
                    y - outline, outlineColor);
        // The font is shared through the cache, so the outline is taken off again before the fill
        // is drawn and before anyone else measures with it.
        TTF_SetFontOutline(font, 0);
    }
    blendGlyphs(texture, TTF_RenderUTF8_Blended(font, text.c_str(), white), x, y, textColor);
}

// The label's font followed by the fonts that stand in for the glyphs it lacks.
// The font the label's settings ask for, from the font cache.
TTF_Font* fontOf(const Label& label, int pixelSize) {
    FontCache& fonts = FontCache::getInstance();
    if (label.isSystemFont()) {
        return fonts.getSystemFont(label.getSystemFontName(), pixelSize);
    }
    return fonts.getFont(label.getTTFConfig().fontFilePath, pixelSize);
}

// The label's font goes first because GlyphRuns prefers earlier fonts; it is skipped among the
// fallbacks so that it is not listed twice.
GlyphRuns fallbackRuns(TTF_Font* font, int pixelSize) {
    std::vector<TTF_Font*> fonts{font};
    for (TTF_Font* fallback : FontCache::getInstance().getGlyphFallbackFonts(pixelSize)) {
        if (fallback != font) {
            fonts.push_back(fallback);
        }
    }
    return GlyphRuns(std::move(fonts));
}

}  // namespace

RefPtr<Label> Label::create() {
    return makeRef<Label>();
}

RefPtr<Label> Label::createLaidOut(const std::string& text, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    RefPtr<Label> label = create();
    // The fields are written directly, without a layout. The caller must follow with a font
    // setter, which lays everything out once.
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->dimensions_ = dimensions;
    label->text_ = text;
    return label;
}

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    RefPtr<Label> label = createLaidOut(text, dimensions, hAlignment, vAlignment);
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    return label;
}

RefPtr<Label> Label::createWithTTF(const TTFConfig& config, const std::string& text,
                                   TextHAlignment hAlignment, float maxLineWidth) {
    return createWithTTF(text, config.fontFilePath, config.fontSize, Size(maxLineWidth, 0.0f),
                         hAlignment);
}

RefPtr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                          float fontSize, const Size& dimensions,
                                          TextHAlignment hAlignment, TextVAlignment vAlignment) {
    RefPtr<Label> label = createLaidOut(text, dimensions, hAlignment, vAlignment);
    // Assigned directly, so that the setter below lays out once with both the size and the name in
    // place.
    label->systemFontSize_ = fontSize;
    label->setSystemFontName(fontName);
    return label;
}

bool Label::init(const InitKey& key) {
    if (!Node::init(key)) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    systemFontName_ = kDefaultSystemFont;
    updateLayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    updateLayout();
}

std::size_t Label::getStringLength() const {
    return LabelLayout::countCharacters(text_);
}

void Label::setTTFConfig(const TTFConfig& config) {
    ttfConfig_ = config;
    // Whichever font setter ran last decides between the font file and the system font.
    systemFont_ = false;
    updateLayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    systemFontName_ = fontName;
    systemFont_ = true;
    updateLayout();
}

void Label::setSystemFontSize(float fontSize) {
    systemFontSize_ = fontSize;
    systemFont_ = true;
    updateLayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    textureDirty_ = true;
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Alignment only moves lines inside the content rectangle, so the measured layout stays valid
    // and just the pixels are redone.
    textureDirty_ = true;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    hAlignment_ = hAlignment;
    textureDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    vAlignment_ = vAlignment;
    textureDirty_ = true;
}

void Label::setDimensions(float width, float height) {
    // A dimension of 0 means that side follows the text; negative values are treated the same way.
    dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
    updateLayout();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = std::max(0, size);
    // The outline takes room from the wrapping width and adds to an automatic content size, so new
    // pixels alone would not do.
    updateLayout();
}

int Label::fontPixelSize() const {
    // Rounds to whole pixels, 23.5 becoming 24. Layout and rendering both ask here, so they get
    // the same font size.
    return static_cast<int>(std::lround(getFontSize()));
}

void Label::updateLayout() {
    textureDirty_ = true;
    // Cleared before the early return below, because renderTexture() takes an empty lines_ to mean
    // that there is nothing to draw.
    lines_.clear();
    lineWidths_.clear();
    missingGlyphs_ = false;
    // A stray or cut-off byte would be measured and drawn as a replacement box (text typed out
    // byte by byte passes through such states), so only whole characters are laid out.
    const std::string shown = LabelLayout::dropMalformedUtf8(text_);
    // The font is opened even for an empty text: a label made empty when its screen is built
    // (a balloon, a counter) then shows its first text without opening a font on that frame.
    TTF_Font* font = fontOf(*this, fontPixelSize());
    if (font == nullptr || shown.empty()) {
        setContentSize(dimensions_);
        return;
    }
    // Wrapping and the content size measure the same runs that are drawn. A text the font draws
    // whole is measured by the font alone.
    missingGlyphs_ = !GlyphRuns::providesAll(font, shown);
    LabelLayout::Measure measure = [font](const std::string& line) {
        return GlyphRuns::measure(font, line);
    };
    // One missing glyph switches the whole label to run-by-run measuring, and renderTexture()
    // follows the same flag, so the stored widths match what is drawn.
    if (missingGlyphs_) {
        measure = [runs = fallbackRuns(font, fontPixelSize())](const std::string& line) {
            return runs.measure(line);
        };
    }
    const float margin = 2.0f * static_cast<float>(outlineSize_);
    // A width of 200 with an outline of 2 leaves 196 for the text. The minimum of 1 keeps a narrow
    // label, say width 3 with margin 4, from reaching the 0 that stands for no set width.
    const float wrapWidth =
        dimensions_.width > 0.0f ? std::max(1.0f, dimensions_.width - margin) : 0.0f;
    lines_ = LabelLayout::breakLines(shown, wrapWidth, measure);
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(measure(line));
        widest = std::max(widest, lineWidths_.back());
    }
    lineSkip_ = TTF_FontLineSkip(font);
    fontHeight_ = TTF_FontHeight(font);
    // Each line but the last takes a line skip and the last takes the font height: three lines
    // with skip 20 and height 24 make 64.
    const int textHeight = static_cast<int>(lines_.size() - 1) * lineSkip_ + fontHeight_;
    // Each side is decided alone: a set dimension wins, otherwise the text plus the outline on
    // both sides counts, so a widest line of 120 with outline 2 gives 124.
    setContentSize(
        {dimensions_.width > 0.0f ? dimensions_.width : static_cast<float>(widest) + margin,
         dimensions_.height > 0.0f ? dimensions_.height : static_cast<float>(textHeight) + margin});
}

Texture* Label::getTexture() {
    if (textureDirty_) {
        renderTexture();
        // Cleared even when nothing was rendered, so a null result stays until a setter raises the
        // flag again.
        textureDirty_ = false;
    }
    return texture_.get();
}

void Label::renderTexture() {
    // Dropped first, so that the early return leaves no texture with the previous text.
    texture_.reset();
    TTF_Font* font = lines_.empty() ? nullptr : fontOf(*this, fontPixelSize());
    const Size& size = getContentSize();
    // Rounded up so that a fractional size does not cut off the last pixels: 100.2 becomes 101.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    if (font == nullptr || width <= 0 || height <= 0) {
        return;
    }
    texture_ = Texture::create(width, height);
    const int outline = outlineSize_;
    const int textHeight = static_cast<int>(lines_.size() - 1) * lineSkip_ + fontHeight_;
    int top = outline;
    if (vAlignment_ == TextVAlignment::CENTER) {
        // Text of height 64 in a height of 100 starts at 18. Text taller than the label gives a
        // negative top, and blendGlyphs() clips what sticks out.
        top = (height - textHeight) / 2;
    } else if (vAlignment_ == TextVAlignment::BOTTOM) {
        top = height - outline - textHeight;
    }
    const std::optional<GlyphRuns> runs =
        missingGlyphs_ ? std::optional(fallbackRuns(font, fontPixelSize())) : std::nullopt;
    const int ascent = TTF_FontAscent(font);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // A blank line draws nothing but keeps its place, since y is computed from the line's
        // index.
        if (lines_[i].empty()) {
            continue;
        }
        int left = outline;
        if (hAlignment_ == TextHAlignment::CENTER) {
            // In a width of 124, a line of 100 starts at 12 when centred and, with outline 2, at
            // 22 when aligned right.
            left = (width - lineWidths_[i]) / 2;
        } else if (hAlignment_ == TextHAlignment::RIGHT) {
            left = width - outline - lineWidths_[i];
        }
        const int y = top + static_cast<int>(i) * lineSkip_;
        if (!runs) {
            drawText(*texture_, font, lines_[i], left, y, textColor_, outline, outlineColor_);
            continue;
        }
        // Runs in another font sit on the label font's baseline.
        for (const GlyphRuns::Run& run : runs->split(lines_[i])) {
            // With an ascent of 20 here and 26 in the run's font, the run starts 6 pixels higher.
            drawText(*texture_, run.font, run.text, left, y + ascent - TTF_FontAscent(run.font),
                     textColor_, outline, outlineColor_);
            // Advances by the width without outline, so neighbouring outlines may overlap by
            // design of the measuring.
            left += run.width;
        }
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToTarget, Color4B displayedColor) {
    const Texture* texture = getTexture();
    if (texture == nullptr) {
        return;
    }
    const Size size = texture->getContentSize();
    // The text colour is already in the pixels; the node's displayed colour and opacity are handed
    // to the renderer with each draw.
    renderer.drawTexture(*texture, {{0.0f, 0.0f}, size}, {{0.0f, 0.0f}, size}, nodeToTarget,
                         displayedColor, false, false);
}

}  // namespace engine
