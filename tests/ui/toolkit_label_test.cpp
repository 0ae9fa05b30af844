/*
 * Checks how labels are created and how their font size is fitted to a width. The fitting tests
 * use a font whose full-width characters are as wide as the font size, so the text width is simply
 * the character count times that size and each expected result can be worked out by hand. The
 * parameterised cases fit the label's present text, and the later tests cover fitting with new
 * text and with none.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "toolkit_test_support.h"
#include "ui/LabelCreation.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

using LabelCreationTest = ToolkitTest;

constexpr const char* FONT = "fonts/rounded-l-mplus-1c-regular.ttf";

// Full-width characters are one em wide in the M+ fonts.
std::string fullWidthCharacters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // One character but three bytes in UTF-8, so the string's size() is three times `count`.
        text += "あ";
    }
    return text;
}

TEST_F(LabelCreationTest, LabelsAreNamedAfterTheirTextAndSystemFontsDrawSmaller) {
    const engine::Label* label = createLabel(scene, "ゼニー", 20, engine::TextHAlignment::CENTER, 2,
                                             Vec2(0.5f, 0.5f), Vec2(320, 568));
    EXPECT_EQ(label->getName(), "ゼニー");
    EXPECT_TRUE(label->isSystemFont());
    EXPECT_EQ(label->getSystemFontName(), DEFAULT_SYSTEM_FONT_NAME);
    // A system font asked for at 20 is set at 19, whereas the TTF label below keeps its 20.
    EXPECT_FLOAT_EQ(label->getFontSize(), 19.0f);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
    EXPECT_EQ(label->getDimensions(), engine::Size(0, 0));

    const engine::Label* ttf =
        createTTFLabel(scene, FONT, "ゼニー", 20, engine::TextHAlignment::RIGHT, 2, Vec2(), Vec2());
    EXPECT_FALSE(ttf->isSystemFont());
    EXPECT_FLOAT_EQ(ttf->getFontSize(), 20.0f);
}

// One fit to a width of 480. The expected size is 480 divided by `characters`, limited by
// `maxFontSize`; a maximum of 0 means the present size is the limit.
struct FitCase {
    int characters;
    float fontSize;
    float maxFontSize;
    float expectedFontSize;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.characters << " characters at " << fit.fontSize << ", maximum " << fit.maxFontSize;
}

class LabelFitTest : public LabelCreationTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitTest, FontSizeFillsTheWidthUpToTheMaximum) {
    const FitCase& fit = GetParam();
    const RefPtr<engine::Label> label =
        createTTFLabel(nullptr, FONT, fullWidthCharacters(fit.characters), fit.fontSize,
                       engine::TextHAlignment::LEFT, 0, Vec2(), Vec2());
    // The expected sizes hold only if each character is one em wide, so the test stops here when
    // the measured width disagrees.
    ASSERT_FLOAT_EQ(label->getContentSize().width, fit.characters * fit.fontSize);

    setTTFLabelWidth(label, 480, fit.maxFontSize);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, fit.expectedFontSize);
}

// 24 characters at 40 are 960 wide, so halving the size to 20 fits 480. 12 characters at 20 are
// 240 wide and could double to 40, which the maximum of 30 cuts to 30 and the maximum of 0 keeps
// at 20.
INSTANTIATE_TEST_SUITE_P(Cases, LabelFitTest,
                         ::testing::Values(FitCase{24, 40, 40, 20},  // 960 wide shrinks
                                           FitCase{12, 20, 40, 40},  // 240 wide grows
                                           FitCase{12, 20, 0, 20},   // no maximum: only shrinks
                                           FitCase{12, 20, 30, 30}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // Gives names such as 24CharactersAt40Max40. Names must be unique and
                             // free of punctuation, and the casts drop fractions, so cases that
                             // differ only in a fraction would clash.
                             const FitCase& fit = info.param;
                             return std::to_string(fit.characters) + "CharactersAt" +
                                    std::to_string(static_cast<int>(fit.fontSize)) + "Max" +
                                    std::to_string(static_cast<int>(fit.maxFontSize));
                         });

TEST_F(LabelCreationTest, FittingWithNewTextMeasuresTheNewText) {
    const RefPtr<engine::Label> label =
        createTTFLabel(nullptr, FONT, "あ", 40, engine::TextHAlignment::LEFT, 0, Vec2(), Vec2());
    // Measured by the new text, 960 wide at 40, the size halves to 20; measured by the old single
    // character, it would have stayed at the maximum of 40.
    setTTFLabelWidth(label, fullWidthCharacters(24), 480, 40);
    EXPECT_EQ(label->getString(), fullWidthCharacters(24));
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20.0f);
}

TEST_F(LabelCreationTest, EmptyLabelKeepsItsSizeWithinTheMaximum) {
    const RefPtr<engine::Label> label =
        createTTFLabel(nullptr, FONT, "", 20, engine::TextHAlignment::LEFT, 0, Vec2(), Vec2());
    // Empty text has no width to scale by, so the size stays as it is and only a maximum below it,
    // such as 16, can change it.
    setTTFLabelWidth(label, 480, 0);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20.0f);
    setTTFLabelWidth(label, 480, 16);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 16.0f);
}

}  // namespace
