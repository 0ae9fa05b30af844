// The placeholders read as what they stand for: moving result pictures, jacket labels on a
// ground they read on, tutorial pages that fit the screen's frame, captions without their
// break marks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/assets/ImageIO.h"
#include "engine/assets/Texture.h"
#include "scenes/SceneManager.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/TextPainter.h"
#include "ui/catalogue/ResourceNames.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = POMERUNE_GENERATED_ASSETS_DIR;

engine::RefPtr<engine::Texture> load(const std::string& name) {
    return engine::ImageIO::loadImage((kAssets / name).string());
}

bool samePixel(engine::Color4B a, engine::Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

double differingShare(const engine::Texture& a, const engine::Texture& b) {
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            differing += samePixel(a.getPixel(x, y), b.getPixel(x, y)) ? 0 : 1;
        }
    }
    return static_cast<double>(differing) / (a.getWidth() * a.getHeight());
}

// Relative luminance of a colour, as contrast ratios count it.
double luminance(double r, double g, double b) {
    const auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The mean luminance of the opaque picture's rows [top, bottom) and columns [left, right).
double meanLuminance(const engine::Texture& picture, int left, int top, int right, int bottom) {
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color4B p = picture.getPixel(x, y);
            sum += luminance(p.r, p.g, p.b);
        }
    }
    return sum / ((right - left) * (bottom - top));
}

TEST(PlaceholderTextTest, UnderscoresMarkLineBreaksAndAreNeverDrawn) {
    std::string error;
    ASSERT_TRUE(TextPainter::initialise(error)) << error;
    const auto paint = [](const std::string& text, float width, bool underscoresBreak) {
        engine::RefPtr<engine::Texture> texture = engine::Texture::create(480, 120);
        Canvas canvas(texture);
        TextPainter::Style style;
        style.underscoresBreak = underscoresBreak;
        TextPainter::drawCentred(canvas, text, 0, 0, width, 120, style);
        return texture;
    };
    // On one line the marked text draws as the text without its marks.
    EXPECT_EQ(differingShare(*paint("総合人気が上がって_新しいごほうび", 480, true),
                             *paint("総合人気が上がって新しいごほうび", 480, true)),
              0.0);
    // A file name keeps its underscores.
    EXPECT_GT(differingShare(*paint("live_bg_1", 480, false), *paint("livebg1", 480, false)), 0.0);
}

// A paragraph is drawn at the size at which all its lines fit the box, the last one included.
TEST(PlaceholderTextTest, AParagraphDrawsItsLastLineInsideTheBox) {
    std::string error;
    ASSERT_TRUE(TextPainter::initialise(error)) << error;
    const auto paint = [](const std::string& lastLine) {
        engine::RefPtr<engine::Texture> texture = engine::Texture::create(300, 240);
        Canvas canvas(texture);
        TextPainter::Style style;
        style.maxPixelSize = 40;
        style.minPixelSize = 10;
        TextPainter::drawParagraph(
            canvas, "あいう\nかきく\nさしす\nたちつ\nなにぬ\nはひふ\nまみむ\n" + lastLine, 0, 0,
            300, 240, style);
        return texture;
    };
    EXPECT_GT(differingShare(*paint("やゆよ"), *paint("らりる")), 0.0);
}

// The result page animates two frames at 0.1 s: they must differ enough to read as movement,
// the three outcomes must look unlike each other, and the corners are rounded off.
TEST(PlaceholderPicturesTest, LiveResultPicturesMoveAndTellTheOutcomeApart) {
    const auto successA = load("live_success_image_a.png");
    const auto successB = load("live_success_image_b.png");
    const auto greatA = load("live_excellent_image_a.png");
    const auto greatB = load("live_excellent_image_b.png");
    const auto failure = load("live_failure_image.png");
    ASSERT_TRUE(successA && successB && greatA && greatB && failure);
    EXPECT_GT(differingShare(*successA, *successB), 0.05);
    EXPECT_GT(differingShare(*greatA, *greatB), 0.05);
    EXPECT_GT(differingShare(*successA, *greatA), 0.2);
    const int w = failure->getWidth();
    const int h = failure->getHeight();
    EXPECT_GT(differingShare(*successA, *failure), 0.2);
    EXPECT_GT(differingShare(*greatA, *failure), 0.2);
    for (const auto& picture : {successA, greatB, failure}) {
        EXPECT_EQ(picture->getPixel(0, 0).a, 0);
        EXPECT_EQ(picture->getPixel(w - 1, h - 1).a, 0);
        EXPECT_EQ(picture->getPixel(w / 2, h / 2).a, 255);
    }
}

// Both labels the screens write on a sleeve (nickname and unit name, each in its jacket's colour)
// stand on a ground that contrasts with them, except on sleeves 2, 3 and 6, which lay their own
// band under the labels.
TEST(PlaceholderPicturesTest, JacketLabelsReadOnTheSleevesGround) {
    const SceneManager scenes;
    for (int jacket = 0; jacket < RESOURCE_JACKET_COUNT; ++jacket) {
        if (jacket == 2 || jacket == 3 || jacket == 6) {
            continue;
        }
        SCOPED_TRACE(jacket);
        const auto sleeve = load(getResourceProfileJacketName(jacket));
        ASSERT_TRUE(sleeve);
        const int height = sleeve->getHeight();
        // Label positions are bottom-left anchored, counted from the sleeve's bottom edge.
        const int nicknameBottom = height - static_cast<int>(scenes.getNicknameLabelPos(jacket).y);
        const int unitBottom = height - static_cast<int>(scenes.getUnitNameLabelPos(jacket).y);
        const int nicknameTop =
            nicknameBottom - static_cast<int>(scenes.getNicknameLabelFontSize(jacket));
        const int unitTop = unitBottom - static_cast<int>(scenes.getUnitNameLabelFontSize(jacket));
        const engine::Color3B nickname = scenes.getNicknameLabelColor(jacket);
        const engine::Color3B unit = scenes.getUnitNameLabelColor(jacket);
        EXPECT_GE(contrast(luminance(nickname.r, nickname.g, nickname.b),
                           meanLuminance(*sleeve, 12, nicknameTop, 400, nicknameBottom)),
                  4.5)
            << "nickname";
        EXPECT_GE(contrast(luminance(unit.r, unit.g, unit.b),
                           meanLuminance(*sleeve, 12, unitTop, 400, unitBottom)),
                  4.5)
            << "unit name";
    }
}

// A page is centred 0.59 up the 1136-high screen with its button 16 below it: the button must end
// above the banner strip (y 228) and the page stay under the header (y 1036); its corners are
// round.
TEST(PlaceholderPicturesTest, TutorialPagesFitBetweenTheHeaderAndTheBanner) {
    const auto button = load("tutorial_next_button.png");
    ASSERT_TRUE(button);
    constexpr float centre = 1136.0f * 0.59f;
    for (int type = 0; type < RESOURCE_TUTORIAL_COUNT; ++type) {
        const std::string name = getResourceTutorialName(type);
        if (name == RESOURCE_NO_IMAGE_NAME) {
            continue;
        }
        SCOPED_TRACE(name);
        const auto page = load(name);
        ASSERT_TRUE(page);
        const float half = static_cast<float>(page->getHeight()) * 0.5f;
        EXPECT_GE(centre - half - 16.0f - static_cast<float>(button->getHeight()), 228.0f);
        EXPECT_LE(centre + half, 1036.0f);
        EXPECT_EQ(page->getPixel(0, 0).a, 0);
        EXPECT_EQ(page->getPixel(page->getWidth() - 1, page->getHeight() - 1).a, 0);
    }
}

}  // namespace
}  // namespace assetgen
