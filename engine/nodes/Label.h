#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// The TrueType font of a label: the font file (an asset name) and its size in points.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;

    TTFConfig() = default;
    TTFConfig(std::string path, float size) : fontFilePath(std::move(path)), fontSize(size) {}
};

// A line or block of UTF-8 text in a TrueType or system font. The content size comes from the
// font's real glyph metrics: the widest line by the lines' height, plus the outline on each side;
// with fixed dimensions the box is that size and the text is aligned in it. A fixed width wraps
// the text (Japanese between any two characters, Latin at spaces). The text is drawn into a
// texture once and redrawn only after the text or a property changed; the node's colour and
// opacity tint it on screen. A character the font has no glyph for is measured and drawn in the
// first fallback font that has one, at the same size and on the same baseline. Malformed or
// truncated UTF-8 is neither measured nor drawn, though getString returns the text exactly as set.
class Label : public Node {
  public:
    // An empty label in the default system font.
    static RefPtr<Label> create();
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                       float fontSize, const Size& dimensions = Size(0, 0),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static RefPtr<Label> createWithTTF(const TTFConfig& config, const std::string& text,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       float maxLineWidth = 0.0f);
    static RefPtr<Label> createWithSystemFont(const std::string& text, const std::string& fontName,
                                              float fontSize, const Size& dimensions = Size(0, 0),
                                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                                              TextVAlignment vAlignment = TextVAlignment::TOP);

    bool init(const InitKey& key) override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The number of characters (not bytes) of the text.
    std::size_t getStringLength() const;

    // Switches to a TrueType font.
    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return ttfConfig_; }
    // Switches to a system font.
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return systemFontName_; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return systemFontSize_; }
    bool isSystemFont() const { return systemFont_; }
    // The size of whichever font is in use.
    float getFontSize() const { return systemFont_ ? systemFontSize_ : ttfConfig_.fontSize; }

    // The colour the glyphs are drawn in (white by default), before the node's tint.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // A fixed box; 0 on a side means "as the text needs". A width wraps the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    // A fixed width with a free height.
    void setWidth(float width) { setDimensions(width, 0.0f); }
    void setMaxLineWidth(float width) { setWidth(width); }

    // An outline `size` pixels wide around the glyphs; size 0 removes it.
    void enableOutline(const Color4B& color, int size);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineSize() const { return outlineSize_; }

    // The lines after wrapping, as drawn (malformed UTF-8 left out).
    const std::vector<std::string>& getLines() const { return lines_; }
    std::size_t getLineCount() const { return lines_.size(); }

    // The rendered text (none while the text is empty or no font could be opened).
    Texture* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override;

  private:
    // A label with its text and layout set, before its font is chosen.
    static RefPtr<Label> createLaidOut(const std::string& text, const Size& dimensions,
                                       TextHAlignment hAlignment, TextVAlignment vAlignment);
    int fontPixelSize() const;
    void updateLayout();
    void renderTexture();

    std::string text_;
    bool systemFont_ = true;
    std::string systemFontName_;
    float systemFontSize_ = 12.0f;
    TTFConfig ttfConfig_;
    Color4B textColor_{255, 255, 255, 255};
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size dimensions_;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    int lineSkip_ = 0;
    int fontHeight_ = 0;
    // Whether some character of the text needs a glyph the font lacks.
    bool missingGlyphs_ = false;
    RefPtr<Texture> texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
