/*
 * Checks the help dialog in two parts: how a plate's index leads to a tutorial page, and how the
 * dialog behaves when laid over a scene. The fixture writes pictures of known sizes, creates the
 * dialog and installs a close procedure that counts its runs and detaches the dialog. A tap on a
 * plate shrinks the dialog and opens a page, and closing that page brings the dialog back without
 * running the close procedure. The tests advance the time themselves, so they can look just before
 * and just after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "scenes/HelpDialog.h"
#include "tests/support/FrameSteps.h"
#include "tutorial_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Uses the static functions alone, so it needs no scene and no dialog.
TEST(HelpIndexTest, HelpIndexesSkipTheYearEndPages) {
    const std::pair<int, TutorialType> cases[] = {
        {0, TUTORIAL_IDOL_BORN}, {14, TUTORIAL_HELP},    {15, TUTORIAL_LIVE},
        {16, TUTORIAL_ALBUM},    {18, TUTORIAL_PROFILE}, {23, TUTORIAL_RARE_FAN},
    };
    for (const auto& [index, type] : cases) {
        EXPECT_EQ(HelpDialog::getTutorialTypeFromHelpIndex(index), type) << index;
        EXPECT_TRUE(HelpDialog::isUnlocked(index)) << index;
    }
    // Index 17 is the gap between the album at 16 and the profile at 18, and 24 is the first index
    // past the end. That leaves 0 to 23 without 17, the 23 plates counted below.
    EXPECT_FALSE(HelpDialog::isUnlocked(17));
    EXPECT_FALSE(HelpDialog::isUnlocked(24));
}

// The dialog laid over the scene as the main scene lays its over-layers.
class HelpDialogTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // The pictures have to be there before the dialog is created from them.
        writePicture("help_bg.png", 560, 760);
        writePicture("help_text.png", 300, 60);
        writePicture("help_plate.png", 480, 60);
        writePicture("drovek_banner.png", 480, 120);
        writePicture("dialog_close_button.png", 60, 60);
        dialog = HelpDialog::create(scenes());
        ASSERT_NE(dialog, nullptr);
        // Detaching does not destroy the dialog, because the fixture's RefPtr still holds it; a
        // test can therefore ask for its parent after the close.
        dialog->setCloseProc([this] {
            ++closeProcRuns;
            dialog->removeFromParent();
        });
        dialog->setPosition(320, 620);
        scene->addChild(dialog, 10);
        // Lets the opening finish, so that the tests start from a dialog at its full scale of 1.
        step(0.1f, 3);
    }

    // The plates of the list, top first.
    std::vector<engine::MenuItem*> plates() const {
        std::vector<engine::MenuItem*> found;
        recursiveCallFunc(dialog, [&](engine::Node* node) {
            if (node->getName() == "help_plate.png") {
                // A node of this name that is not a menu item would enter the list as null.
                found.push_back(dynamic_cast<engine::MenuItem*>(node));
            }
        });
        return found;
    }

    engine::RefPtr<HelpDialog> dialog;
    int closeProcRuns = 0;
};

TEST_F(HelpDialogTest, PlatesListTheHelpPagesTopDownWithTheirTitles) {
    EXPECT_EQ(dialog->getDialogSprite()->getScale(), 1.0f);
    const std::vector<engine::MenuItem*> list = plates();
    ASSERT_EQ(list.size(), 23u);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const int index = list[k]->getTag();
        SCOPED_TRACE(index);
        // Tags follow the position up to 16 and are one ahead after the gap: position 16 has tag
        // 16, position 17 has tag 18 and the last, 22, has tag 23.
        EXPECT_EQ(index, k < 17 ? static_cast<int>(k) : static_cast<int>(k) + 1);
        if (k > 0) {
            EXPECT_FLOAT_EQ(list[k - 1]->getPositionY() - list[k]->getPositionY(), 68.0f);
        }
        // The title label is looked up by its own text, which serves as its node name.
        const auto* title =
            dynamic_cast<const engine::Label*>(list[k]->getChildByName(getTextHelpTitle(index)));
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->getString().empty());
        EXPECT_EQ(title->getPosition(), getLocalCenterPos(list[k]));
    }
}

TEST_F(HelpDialogTest, PlateOpensItsPageAndTheDialogComesBackWhenItCloses) {
    engine::MenuItem* const first = plates().front();
    tap(centreOf(first));
    step(0.1f, 3);
    // The dialog is shrunk to a twentieth and kept in the scene, not removed, so it can grow back
    // later.
    EXPECT_NEAR(dialog->getDialogSprite()->getScale(), 0.05f, 1e-4);
    waitForButtons();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(
        shows(page(), getResourceTutorialName(HelpDialog::getTutorialTypeFromHelpIndex(0))));

    tapButton("tutorialNextButton");
    // These 0.4 s cover the 0.1 s wait and the 0.2 s of growing with some to spare.
    step(0.1f, 4);
    EXPECT_EQ(dialog->getDialogSprite()->getScale(), 1.0f);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(closeProcRuns, 0);
}

// The page comes 0.2 s after the plate's tap; once it closes the dialog waits 0.1 s and grows
// back over 0.2 s.
TEST_F(HelpDialogTest, ThePageAndTheDialogsReturnComeAtTheirInstants) {
    constexpr float MARGIN = 0.02f;
    tap(centreOf(plates().front()));
    float elapsed = 0;
    // The second argument is a time since elapsed was last set to 0, not a further wait;
    // runFramesTo moves elapsed along.
    runFramesTo(elapsed, 0.2f - MARGIN);
    EXPECT_EQ(page(), nullptr) << "the page before 0.2 s";
    runFramesTo(elapsed, 0.2f + MARGIN);
    EXPECT_NE(page(), nullptr) << "the page after 0.2 s";
    waitForButtons();

    tapButton("tutorialNextButton");
    engine::Node* const sprite = dialog->getDialogSprite();
    elapsed = 0;
    runFramesTo(elapsed, 0.1f - MARGIN);
    EXPECT_NEAR(sprite->getScale(), 0.05f, 1e-4) << "the dialog waits 0.1 s";
    runFramesTo(elapsed, 0.2f);
    // Growth from 0.05 to 1 is half done 0.1 s after it starts: 0.05 + 0.95 / 2 = 0.525.
    EXPECT_NEAR(sprite->getScale(), 0.525f, 0.03f) << "halfway back";
    runFramesTo(elapsed, 0.3f - MARGIN);
    EXPECT_LT(sprite->getScale(), 1.0f);
    runFramesTo(elapsed, 0.3f + MARGIN);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
}

TEST_F(HelpDialogTest, CloseButtonRunsTheCloseProcedureOnceAndLiftsTheBlock) {
    engine::Menu* const closeMenu = dynamic_cast<engine::Menu*>(
        dialog->getDialogSprite()->getChildByName("menudialog_close_button.png"));
    ASSERT_NE(closeMenu, nullptr);
    // Worked out once, before the first tap, so that both taps land on the same point whatever the
    // dialog does in between.
    const engine::Vec2 closeCentre = centreOf(closeMenu->getChildren().front());
    tap(closeCentre);
    // Comes with no frame between, while the close may still be under way, and must not run the
    // procedure again.
    tap(closeCentre);
    step(0.1f, 3);
    EXPECT_EQ(closeProcRuns, 1);
    EXPECT_EQ(dialog->getParent(), nullptr);

    writePicture("button.png", 100, 60);
    int presses = 0;
    createOneMenu(scene, "button.png", [&](engine::MenuItem*) { ++presses; }, 1, {0.5f, 0.5f},
                  {50, 50});
    // Gives up the fixture's reference to the detached dialog, after which a press has to reach
    // the button in the scene.
    dialog = nullptr;
    tap({50, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(HelpDialogTest, TouchesUnderTheDialogAreBlocked) {
    writePicture("button.png", 100, 60);
    int presses = 0;
    // The same button as in the test above, but here the dialog is still open, so the press must
    // not arrive.
    createOneMenu(scene, "button.png", [&](engine::MenuItem*) { ++presses; }, 1, {0.5f, 0.5f},
                  {50, 50});
    tap({50, 50});
    EXPECT_EQ(presses, 0);
}

}  // namespace
