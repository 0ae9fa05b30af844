/*
 * Checks how a label measures, wraps, outlines, aligns and draws text with a real font. Glyph
 * shapes depend on the font, so the tests mostly compare one label with another or allow a
 * tolerance instead of expecting exact sizes. They read content sizes, lines and texture pixels,
 * and two of them also draw through a software renderer and look at its framebuffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/nodes/Label.h"

namespace engine {
namespace {

class LabelTest : public drawtest::AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        font = FontCache::fallbackFontPath("regular");
        // Skipping in SetUp keeps the test body from running, so the tests can rely on a font path
        // that is not empty.
        if (font.empty()) {
            GTEST_SKIP() << "fonts-mplus is not installed";
        }
    }
    RefPtr<Label> japanese(const std::string& text, float size = 24.0f) {
        return Label::createWithTTF(text, font, size);
    }
    std::string font;
};

// The leftmost column of the label's texture with any ink in it.
int firstInkedColumn(Label& label) {
    const Texture* texture = label.getTexture();
    for (int x = 0; x < texture->getWidth(); ++x) {
        for (int y = 0; y < texture->getHeight(); ++y) {
            if (texture->getPixel(x, y).a > 0) {
                return x;
            }
        }
    }
    // No ink at all gives -1, which is why the alignment test first checks that its left column is
    // at least 0.
    return -1;
}

TEST_F(LabelTest, JapaneseTextIsMeasuredFromTheGlyphs) {
    const RefPtr<Label> short_ = japanese("ぽめるね");
    const RefPtr<Label> long_ = japanese("ぽめるねぽめるね");
    const Size one = short_->getContentSize();
    // Four glyphs at size 24 are nominally 96 wide. The bounds are loose because the font decides
    // the real advances: more than 67.2 wide, and between 21.6 and 48 high.
    EXPECT_GT(one.width, 4 * 24 * 0.7f);
    EXPECT_GT(one.height, 24 * 0.9f);
    EXPECT_LT(one.height, 24 * 2.0f);
    EXPECT_NEAR(long_->getContentSize().width, 2 * one.width, 4.0f);
    EXPECT_FLOAT_EQ(long_->getContentSize().height, one.height);
    EXPECT_GT(japanese("ぽめるね", 48)->getContentSize().width, 1.8f * one.width);
    EXPECT_TRUE(reportedMissing().empty());
}

TEST_F(LabelTest, FixedWidthWrapsIntoMoreLines) {
    const std::string text = "ファンがたくさん来てくれました。今月もがんばろう！";
    const RefPtr<Label> free = japanese(text);
    const RefPtr<Label> wrapped = japanese(text);
    wrapped->setWidth(200.0f);
    EXPECT_EQ(free->getLineCount(), 1u);
    ASSERT_GE(wrapped->getLineCount(), 3u);
    // With a fixed width the content size reports the box, not the longest line in it.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 200.0f);
    EXPECT_GT(wrapped->getContentSize().height,
              static_cast<float>(wrapped->getLineCount()) * free->getContentSize().height * 0.9f);
    // Each line is measured again as a label of its own without a width, which shows that it
    // really fits and was not merely cut to the box.
    for (const std::string& line : wrapped->getLines()) {
        EXPECT_LE(japanese(line)->getContentSize().width, 200.0f) << line;
    }
    // The width of 200 stays set, but both letters are far narrower, so the two lines come from
    // the explicit break alone.
    wrapped->setString("a\nb");
    EXPECT_EQ(wrapped->getLineCount(), 2u);
}

TEST_F(LabelTest, OutlineEnlargesTheSizeOnEverySide) {
    const RefPtr<Label> label = japanese("ファン");
    const Size plain = label->getContentSize();
    label->enableOutline({0, 0, 0, 255}, 3);
    // An outline of 3 adds 3 on the left and 3 on the right, so 6 to the width, and likewise 6 to
    // the height.
    EXPECT_FLOAT_EQ(label->getContentSize().width, plain.width + 6);
    EXPECT_FLOAT_EQ(label->getContentSize().height, plain.height + 6);
    // Black ink around white text.
    bool black = false;
    bool white = false;
    const Texture* texture = label->getTexture();
    for (int y = 0; y < texture->getHeight(); ++y) {
        for (int x = 0; x < texture->getWidth(); ++x) {
            const Color4B p = texture->getPixel(x, y);
            // Full alpha is required because an empty pixel can also have a red value of 0 and
            // would otherwise pass for outline.
            black = black || (p.a == 255 && p.r == 0);
            white = white || (p.a == 255 && p.r == 255);
        }
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsBox) {
    int columns[3] = {};
    int i = 0;
    for (const TextHAlignment alignment :
         {TextHAlignment::LEFT, TextHAlignment::CENTER, TextHAlignment::RIGHT}) {
        // The box is 300 wide, and the height of 0 leaves the vertical size open.
        const RefPtr<Label> label = Label::createWithTTF("ねこ", font, 24, Size(300, 0), alignment);
        EXPECT_FLOAT_EQ(label->getContentSize().width, 300.0f);
        columns[i++] = firstInkedColumn(*label);
    }
    EXPECT_GE(columns[0], 0);
    EXPECT_LT(columns[0], 5);
    // Two glyphs at size 24 take about 48, so centred text starts near (300 - 48) / 2 = 126 and
    // right-aligned text near 252. The tolerance of 6 covers the blank margin beside a glyph's
    // ink.
    EXPECT_NEAR(columns[1], (300 - 48) / 2, 6);
    EXPECT_NEAR(columns[2], 300 - 48, 6);
}

TEST_F(LabelTest, MissingFontsFallBackAndAreReportedOnce) {
    // Same missing path, different sizes: the report depends on the name, so the second label must
    // not add another one.
    const RefPtr<Label> first = Label::createWithTTF("ぽめるね", "fonts/JKG-M_3.ttf", 24);
    const RefPtr<Label> second = Label::createWithTTF("ファン", "fonts/JKG-M_3.ttf", 30);
    EXPECT_GT(first->getContentSize().width, 0.0f);
    EXPECT_GT(second->getContentSize().width, 0.0f);
    const std::vector<std::string> reports = reportedMissing();
    ASSERT_EQ(reports.size(), 1u);
    // Finding the text at position 0 makes this a prefix check, so the report may go on with a
    // reason.
    EXPECT_EQ(reports[0].rfind("missing font: fonts/JKG-M_3.ttf", 0), 0u) << reports[0];

    const RefPtr<Label> system = Label::createWithSystemFont("ぽめるね", "HiraKakuPro-W6", 24);
    // The system font name also ends up with a usable font. Its width may differ from the first
    // label's by one glyph, and it adds no report.
    EXPECT_NEAR(system->getContentSize().width, first->getContentSize().width, 24.0f);
    EXPECT_EQ(reportedMissing().size(), 1u);
}

TEST_F(LabelTest, TextIsRedrawnOnlyAfterAChange) {
    const RefPtr<Label> label = japanese("1,000");
    const Texture* before = label->getTexture();
    ASSERT_NE(before, nullptr);
    // The same pointer twice means that asking again without a change does not build a new
    // texture.
    EXPECT_EQ(label->getTexture(), before);
    label->setString("12,000");
    EXPECT_GT(label->getTexture()->getWidth(), japanese("1,000")->getTexture()->getWidth());

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getTexture(), nullptr);
    SoftwareRenderer renderer(8, 8, Size(8, 8));
    renderer.beginFrame({0, 0, 0, 255});
    label->render(renderer, AffineTransform::identity());
    // Rendering a label that has no texture must be harmless and leave the background as it was
    // cleared.
    EXPECT_EQ(renderer.getFramebuffer().getPixel(4, 4), Color4B(0, 0, 0, 255));
}

TEST_F(LabelTest, MalformedUtf8IsNeitherMeasuredNorDrawn) {
    const RefPtr<Label> alpha = japanese("α");
    struct Case {
        const char* name;
        std::string text;
    };
    // What a text typed out byte by byte goes through, and a stray byte.
    const Case cases[] = {
        {"lead byte cut off", "α\xE3"},
        {"two of three bytes", "α\xE3\x81"},
        {"stray continuation byte", "\x81α"},
    };
    for (const Case& c : cases) {
        const RefPtr<Label> label = japanese(c.text);
        // The label hands back the string exactly as it was set, broken bytes included. Dropping
        // them affects just the measuring, the lines and the drawing, which must match those of a
        // plain α.
        EXPECT_EQ(label->getString(), c.text) << c.name;
        EXPECT_EQ(label->getContentSize(), alpha->getContentSize()) << c.name;
        EXPECT_EQ(label->getLines(), alpha->getLines()) << c.name;
        EXPECT_EQ(label->getTexture()->getWidth(), alpha->getTexture()->getWidth()) << c.name;
    }
    // Nothing whole left: sized and drawn like an empty label.
    const RefPtr<Label> none = japanese("\xE3");
    EXPECT_EQ(none->getContentSize(), Size(0, 0));
    EXPECT_EQ(none->getTexture(), nullptr);
}

TEST_F(LabelTest, TextColourAndNodeTintBothColourTheGlyphs) {
    const RefPtr<Label> label = japanese("■", 40);
    // Text colour and node colour multiply per channel: yellow (255, 255, 0) times magenta (255,
    // 0, 255) leaves (255, 0, 0). Either colour alone would leave green or blue in the frame, so
    // the loop fails if one of them is ignored.
    label->setTextColor({255, 255, 0, 255});
    label->setColor({255, 0, 255});
    // With the anchor in the corner and an identity transform, the glyph starts at the frame's
    // origin instead of being partly outside it.
    label->setAnchorPoint({0, 0});
    SoftwareRenderer renderer(64, 64, Size(64, 64));
    renderer.beginFrame({0, 0, 0, 255});
    label->render(renderer, AffineTransform::identity());
    bool red = false;
    const Texture& frame = renderer.getFramebuffer();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color4B p = frame.getPixel(x, y);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
            red = red || p.r == 255;
        }
    }
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace engine
