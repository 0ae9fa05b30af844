/*
 * Checks that a label measures and draws characters its own font lacks with a fallback font, and
 * that other text is unaffected. Expected values come from SDL_ttf itself or from labels with
 * shorter texts, and the pixels of the label's texture show what was really drawn. The tests
 * depend on fonts installed on the system and are skipped without them.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelLayout.h"

namespace engine {
namespace {

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelFallbackTest : public drawtest::AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        font = FontCache::fallbackFontPath("regular");
        // Skipping here keeps the test bodies from running, so they can rely on both font files.
        if (font.empty() || !std::filesystem::is_regular_file(kDejaVuSans)) {
            GTEST_SKIP() << "fonts-mplus or fonts-dejavu-core is not installed";
        }
    }
    // The size matches the 24 that the tests pass to getFont, so label sizes and font metrics can
    // be compared directly.
    RefPtr<Label> label(const std::string& text) const {
        return Label::createWithTTF(text, font, 24.0f);
    }
    std::string font;
};

// The ink of a texture inside columns [left, right) and rows [top, bottom): its bounds, or -1
// without ink.
struct Ink {
    // Bounds are inclusive: bottom and right name the last row and column with ink.
    int top = -1;
    int bottom = -1;
    int right = -1;
};

// The bottom is cut to the texture's height but the right side is not, so callers must keep right
// within the width.
Ink inkWithin(const Texture& texture, int left, int right, int top, int bottom) {
    Ink ink;
    for (int y = top; y < std::min(bottom, texture.getHeight()); ++y) {
        for (int x = left; x < right; ++x) {
            if (texture.getPixel(x, y).a > 0) {
                // Rows are visited from top to bottom, so the first one with ink fixes the top and
                // each later one moves the bottom.
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

Ink inkBetween(const Texture& texture, int left, int right) {
    return inkWithin(texture, left, right, 0, texture.getHeight());
}

TEST_F(LabelFallbackTest, AMissingSymbolIsMeasuredAndDrawnInTheFallbackFont) {
    TTF_Font* mplus = FontCache::getInstance().getFont(font, 24);
    TTF_Font* dejavu = FontCache::getInstance().getFont(kDejaVuSans, 24);
    ASSERT_NE(mplus, nullptr);
    ASSERT_NE(dejavu, nullptr);
    // The premise of the test: if the label's own font had the star, no fallback would be used.
    ASSERT_FALSE(TTF_GlyphIsProvided32(mplus, U'★'));
    int starAdvance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(dejavu, U'★', nullptr, nullptr, nullptr, nullptr, &starAdvance),
              0);

    const RefPtr<Label> name = label("スピカ");
    const RefPtr<Label> starred = label("スピカ★");
    const int nameWidth = static_cast<int>(name->getContentSize().width);
    // The added width is the star's advance in DejaVu, so the label must have measured it there
    // and not in its own font.
    EXPECT_NEAR(starred->getContentSize().width, nameWidth + starAdvance, 2.0f);
    EXPECT_FLOAT_EQ(starred->getContentSize().height, name->getContentSize().height);

    // A star is solid in its middle where the box drawn for a missing glyph is hollow, and it
    // stands on the same line as the katakana.
    const Texture& texture = *starred->getTexture();
    const Ink kana = inkBetween(texture, 0, nameWidth);
    // Everything right of the plain name's width belongs to the star alone.
    const Ink star = inkBetween(texture, nameWidth, texture.getWidth());
    ASSERT_GE(star.top, 0);
    const int middleX = nameWidth + starAdvance / 2;
    const int middleY = (star.top + star.bottom) / 2;
    EXPECT_EQ(texture.getPixel(middleX, middleY).a, 255);
    EXPECT_NEAR(middleY, (kana.top + kana.bottom) / 2, 3);

    // The outline goes around the fallback glyph too.
    starred->enableOutline({0, 0, 0, 255}, 2);
    // The texture is fetched again because the outline changes it. A 2 pixel outline moves the
    // glyphs 2 right and 2 down, hence the + 2 on the old positions.
    const Texture& outlined = *starred->getTexture();
    EXPECT_EQ(outlined.getPixel(middleX + 2, middleY + 2), Color4B(255, 255, 255, 255));
    // The star's tip is now in row star.top + 2, so one row higher there should be only the black
    // outline.
    const Color4B aboveTheTip = outlined.getPixel(middleX + 2, star.top + 2 - 1);
    EXPECT_EQ(aboveTheTip.r, 0);
    EXPECT_GT(aboveTheTip.a, 128);
    // Using a fallback font must not count as a missing asset.
    EXPECT_TRUE(reportedMissing().empty());
}

TEST_F(LabelFallbackTest, WrappingMeasuresTheSymbolsAsDrawn) {
    // Lines may break between any two of these characters.
    const std::string text = "スピカ★のうた♪ほし☆ひかる♥きらきら★";
    const float wrapWidth = 130.0f;
    const RefPtr<Label> wrapped = label(text);
    wrapped->setWidth(wrapWidth);
    const std::vector<std::string>& lines = wrapped->getLines();
    ASSERT_GE(lines.size(), 3u);
    // Line i fills the rows from i * lineSkip up to (i + 1) * lineSkip, which lets the ink of each
    // line be looked at separately.
    const int lineSkip = TTF_FontLineSkip(FontCache::getInstance().getFont(font, 24));
    const Texture& texture = *wrapped->getTexture();
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        const int lineWidth = static_cast<int>(label(lines[i])->getContentSize().width);
        EXPECT_LE(lineWidth, wrapWidth) << lines[i];
        if (i + 1 < lines.size()) {
            // The next line's first character would not have fitted.
            const std::string& next = lines[i + 1];
            // The length is in UTF-8 bytes, so substr takes one whole character, 3 bytes for a
            // kana.
            const std::size_t firstLength = LabelLayout::decode(next).front().length;
            EXPECT_GT(label(lines[i] + next.substr(0, firstLength))->getContentSize().width,
                      wrapWidth)
                << lines[i];
        }
        // The line's ink ends within the width it was measured at.
        const int top = static_cast<int>(i) * lineSkip;
        // The last glyph may keep a little blank space on its right, so its ink can end up to 4
        // pixels early.
        EXPECT_GE(inkWithin(texture, 0, lineWidth, top, top + lineSkip).right, lineWidth - 4)
            << lines[i];
        // No ink at all may lie past the measured width, apart from one column of leeway.
        EXPECT_EQ(inkWithin(texture, lineWidth + 1, texture.getWidth(), top, top + lineSkip).right,
                  -1)
            << lines[i];
    }
    // Wrapping may neither drop nor repeat a character at a break.
    EXPECT_EQ(joined, text);
}

TEST_F(LabelFallbackTest, TextTheFontDrawsWholeLooksAsInTheFontAlone) {
    const std::string text = "ぽめるね 1,000";
    TTF_Font* mplus = FontCache::getInstance().getFont(font, 24);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(mplus, text.c_str(), {255, 255, 255, 255});
    ASSERT_NE(rendered, nullptr);
    // In this format the bytes of a pixel are in the order R, G, B, A, so alpha is at x * 4 + 3
    // below.
    SDL_Surface* alone = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    ASSERT_NE(alone, nullptr);

    const RefPtr<Label> plain = label(text);
    // The same line under a line that needs a fallback font.
    const RefPtr<Label> mixed = label(text + "\n★");
    const Texture& plainTexture = *plain->getTexture();
    const Texture& mixedTexture = *mixed->getTexture();
    ASSERT_EQ(plainTexture.getWidth(), alone->w);
    // The star's line is the narrower one, so both textures are as wide as the text and can be
    // compared column by column.
    ASSERT_EQ(mixedTexture.getWidth(), alone->w);
    SDL_LockSurface(alone);
    for (int y = 0; y < plainTexture.getHeight(); ++y) {
        // Rows are pitch bytes apart, which can be more than 4 bytes per pixel times the width.
        const auto* row = static_cast<const std::uint8_t*>(alone->pixels) + y * alone->pitch;
        for (int x = 0; x < alone->w; ++x) {
            // A label's texture may be taller than the surface; those extra rows must be empty.
            const std::uint8_t alpha = y < alone->h ? row[x * 4 + 3] : 0;
            ASSERT_EQ(plainTexture.getPixel(x, y).a, alpha) << x << "," << y;
            // The whole colour is compared, so a second line that needs a fallback must not alter
            // the first in any way.
            ASSERT_EQ(mixedTexture.getPixel(x, y), plainTexture.getPixel(x, y)) << x << "," << y;
        }
    }
    SDL_UnlockSurface(alone);
    SDL_FreeSurface(alone);
}

// The game's texts use full-width forms that neither M+ nor DejaVu draw: each must come out as a
// real glyph of some fallback font, never as the box of the label's own font.
TEST_F(LabelFallbackTest, FullWidthFormsTheFontsLackAreDrawnByAFallback) {
    TTF_Font* mplus = FontCache::getInstance().getFont(font, 24);
    ASSERT_NE(mplus, nullptr);
    const std::vector<TTF_Font*> fallbacks = FontCache::getInstance().getGlyphFallbackFonts(24);
    for (const char32_t glyph : {U'％', U'＋', U'Ａ', U'～'}) {
        // If the label's font had this form, the case would prove nothing about fallbacks.
        ASSERT_FALSE(TTF_GlyphIsProvided32(mplus, glyph));
        // One font that has the glyph is enough, wherever it stands in the list.
        const bool drawn = std::any_of(fallbacks.begin(), fallbacks.end(), [glyph](TTF_Font* f) {
            return TTF_GlyphIsProvided32(f, glyph) != 0;
        });
        EXPECT_TRUE(drawn) << "U+" << std::hex << static_cast<std::uint32_t>(glyph);
    }
    const RefPtr<Label> digits = label("37");
    const RefPtr<Label> percent = label("37％");
    // The full-width sign must add real width to the label, more than 10 pixels at size 24.
    EXPECT_GT(percent->getContentSize().width, digits->getContentSize().width + 10.0f);
}

}  // namespace
}  // namespace engine
