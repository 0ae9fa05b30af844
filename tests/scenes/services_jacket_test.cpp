/*
 * Checks how SceneManager decorates a jacket picture with a title, a band and two name labels, and
 * how it saves the current jacket as a screenshot. The label tests decorate an empty sprite
 * through decoratedJacket and then look the parts up by name; for the plain jackets the colour,
 * position and size getters are asked directly. The screenshot tests differ in whether the jacket
 * picture was written beforehand, and read the result from the path given to the callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "services_test_support.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

class JacketLabelTest : public ScenesServicesTest {
  protected:
    // A jacket of type `jacketType` decorated with the nickname "nick" and the unit name "unit".
    engine::RefPtr<engine::Sprite> decoratedJacket(int jacketType) {
        // The title picture has to be in the search folder before createJacketLabel looks for it
        // by this resource name.
        writePicture(getResourceJacketTitleName(jacketType), 640, 640);
        engine::RefPtr<engine::Sprite> jacket = engine::Sprite::create();
        // The sprite is made without a picture, so it gets the 640 by 640 size of a jacket by
        // hand.
        jacket->setContentSize({640, 640});
        // A non-fatal check, because googletest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(scenes().createJacketLabel(jacket, jacketType, "nick", "unit", 2, 3),
                  jacket.get());
        return jacket;
    }
    static engine::Label* labelNamed(const engine::Node* parent, const std::string& text) {
        // Labels carry their own text as node name. A missing child and a child that is no label
        // both give null.
        return dynamic_cast<engine::Label*>(parent->getChildByName(text));
    }
};

TEST_F(JacketLabelTest, TiltedBandOfJacketTwoCarriesBothLabels) {
    const engine::RefPtr<engine::Sprite> jacket = decoratedJacket(2);
    const auto* band = dynamic_cast<engine::LayerColor*>(jacket->getChildByName("jacketLabelBand"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getLocalZOrder(), 2);
    EXPECT_EQ(band->getPosition(), engine::Vec2(306, 52));
    EXPECT_EQ(band->getContentSize(), engine::Size(350, 50));
    EXPECT_EQ(band->getColor(), engine::Color3B::black());
    EXPECT_EQ(band->getOpacity(), 127);
    EXPECT_EQ(band->getRotation(), -24.0f);

    // Here the labels are children of the band, so their positions are relative to it and they
    // tilt with its -24 degrees; looking them up on the jacket itself would find nothing.
    engine::Label* const nickname = labelNamed(band, "nick");
    engine::Label* const unitName = labelNamed(band, "unit");
    ASSERT_NE(nickname, nullptr);
    ASSERT_NE(unitName, nullptr);
    EXPECT_EQ(nickname->getPosition(), engine::Vec2(5, 27));
    EXPECT_EQ(unitName->getPosition(), engine::Vec2(5, 2));
    EXPECT_EQ(nickname->getLocalZOrder(), 3);
    EXPECT_EQ(nickname->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(nickname->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(nickname->getFontSize(), 18.0f);
    EXPECT_EQ(unitName->getFontSize(), 20.0f);
    EXPECT_EQ(nickname->getColor(), engine::Color3B::yellow());
    EXPECT_EQ(unitName->getColor(), engine::Color3B::white());
    EXPECT_EQ(nickname->getTTFConfig().fontFilePath, "fonts/JKG-M_3.ttf");
    EXPECT_EQ(unitName->getTTFConfig().fontFilePath, "fonts/lanobe_POP.ttf");

    const engine::Node* title = jacket->getChildByName(getResourceJacketTitleName(2));
    ASSERT_NE(title, nullptr);
    // The order on this jacket is title 1, band 2, so the band is drawn over the title where they
    // overlap.
    EXPECT_EQ(title->getLocalZOrder(), 1);
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(JacketLabelTest, JacketSixIsRightAlignedBesideAYellowBand) {
    const engine::RefPtr<engine::Sprite> jacket = decoratedJacket(6);
    const engine::Node* band = jacket->getChildByName("jacketLabelBand");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getPosition(), engine::Vec2(289, 6));
    EXPECT_EQ(band->getColor(), engine::Color3B::yellow());
    EXPECT_EQ(band->getOpacity(), 255);
    EXPECT_EQ(band->getRotation(), 0.0f);
    // Unlike on jacket 2, the labels hang on the jacket itself, and their positions below are in
    // jacket coordinates.
    EXPECT_EQ(band->getChildrenCount(), 0u);

    engine::Label* const nickname = labelNamed(jacket, "nick");
    engine::Label* const unitName = labelNamed(jacket, "unit");
    ASSERT_NE(nickname, nullptr);
    ASSERT_NE(unitName, nullptr);
    EXPECT_EQ(nickname->getPosition(), engine::Vec2(627, 34));
    EXPECT_EQ(unitName->getPosition(), engine::Vec2(627, 8));
    // With the anchor at the right edge, x = 627 is where the text ends, 13 short of the 640 wide
    // jacket, so a longer name grows to the left.
    EXPECT_EQ(nickname->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(unitName->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(nickname->getColor(), engine::Color3B(107, 49, 255));
    EXPECT_EQ(unitName->getColor(), engine::Color3B(27, 27, 27));
}

TEST_F(JacketLabelTest, OtherJacketsUseTheTopCornerAndTheirColours) {
    struct Case {
        int jacket;
        engine::Color3B nickname;
        engine::Color3B unitName;
    };
    // Each row gives the jacket type, then the nickname colour, then the unit name colour.
    // Position, font size and rotation are the same for these five types and are checked once per
    // row in the loop.
    const Case cases[] = {
        {0, {0, 255, 255}, {255, 255, 255}}, {4, {0, 99, 146}, {68, 69, 115}},
        {8, {0, 255, 255}, {68, 69, 115}},   {10, {0, 255, 255}, {255, 255, 255}},
        {11, {27, 27, 27}, {255, 255, 255}},
    };
    const SceneManager* const manager = &scenes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jacket);
        EXPECT_EQ(manager->getNicknameLabelColor(c.jacket), c.nickname);
        EXPECT_EQ(manager->getUnitNameLabelColor(c.jacket), c.unitName);
        EXPECT_EQ(manager->getNicknameLabelPos(c.jacket), engine::Vec2(12, 522));
        EXPECT_EQ(manager->getUnitNameLabelPos(c.jacket), engine::Vec2(12, 482));
        EXPECT_EQ(manager->getNicknameLabelFontSize(c.jacket), 28.0f);
        EXPECT_EQ(manager->getUnitNameLabelFontSize(c.jacket), 32.0f);
        EXPECT_EQ(manager->getNameLabelRotate(c.jacket), 0.0f);
    }
    const engine::RefPtr<engine::Sprite> jacket = decoratedJacket(0);
    // The band node exists on a jacket that shows none; it is fully transparent rather than left
    // out, so code may still find it by name.
    EXPECT_EQ(jacket->getChildByName("jacketLabelBand")->getOpacity(), 0);
}

TEST_F(JacketLabelTest, ScreenshotOfTheCurrentJacketIsWrittenAndReported) {
    // The picture must bear the name of the jacket type the new game currently has, or there would
    // be nothing to draw.
    writePicture(getResourceProfileJacketName(gameState()->fame().getCurrentJacketType()), 64, 80);
    std::string savedPath;
    scenes().takeScreenShotOfJacket(*gameState(),
                                    [&](const std::string& path) { savedPath = path; });

    // No frame is stepped in between, so the callback must have run before takeScreenShotOfJacket
    // returned.
    ASSERT_FALSE(savedPath.empty());
    const std::filesystem::path file(savedPath);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(file.parent_path(), folder / "data");
    const std::string name = file.filename().string();
    // rfind with position 0 matches at the very start of the name and nowhere else, which makes it
    // a prefix test.
    EXPECT_EQ(name.rfind("screenshot_", 0), 0u) << name;
    EXPECT_EQ(file.extension(), ".png");
}

// Nothing to draw writes no file, and the post of the path fails as a post of a missing picture.
TEST_F(JacketLabelTest, ScreenshotWithoutAJacketPictureHandsOnAPathWithNoFile) {
    std::string savedPath;
    scenes().takeScreenShotOfJacket(*gameState(),
                                    [&](const std::string& path) { savedPath = path; });
    // The callback still gets a path, so a caller cannot take a non-empty path as proof that a
    // file exists.
    ASSERT_FALSE(savedPath.empty());
    EXPECT_EQ(std::filesystem::path(savedPath).parent_path(), folder / "data");
    EXPECT_FALSE(std::filesystem::exists(savedPath));
}

}  // namespace
