/*
 * Follows tutorial runs from the call to the last page's close: the delay, the dimmed and blocked
 * screen, the buttons, the turning of pages and the answers. A run is started with showTutorial or
 * showTutorials, and the tests wait with waitForButtons before tapping, as a hidden button takes
 * no taps. Progress is kept at two levels, a mark for each closed page and a mark for the whole
 * run under its first page's type. waitForClose then lets the last page shrink away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "tutorial_test_support.h"
#include "ui/NodeCreation.h"

namespace {

TEST_F(TutorialTest, SinglePageAppearsAfterTheDelayWithAClosePictureOnADimmedScreen) {
    ASSERT_TRUE(scenes().showTutorial(scene, TUTORIAL_GATHER_FANS, 0.5f, {}, {}));
    EXPECT_TRUE(scenes().isTutorialShowing());
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_GATHER_FANS))
        << "seen once closed";
    // 0.4 s is short of the 0.5 s delay; two more frames make 0.6 s and pass it.
    step(0.1f, 4);
    EXPECT_EQ(page(), nullptr);

    step(0.1f, 2);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(shows(page(), getResourceTutorialName(TUTORIAL_GATHER_FANS)));
    EXPECT_EQ(page()->getGlobalZOrder(), 10000.0f);
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 127);
    engine::Sprite* const close = button("tutorialNextButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(shows(close, "tutorial_close_button.png"));
    // The button is built together with the page but stays hidden until later, so finding it does
    // not mean it can be tapped.
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(close->getGlobalZOrder(), 10000.0f);

    waitForButtons();
    EXPECT_EQ(page()->getScale(), 1.0f);
    EXPECT_TRUE(close->isVisible());
}

TEST_F(TutorialTest, ScreenIsBlockedWhileThePageWaitsToAppear) {
    writePicture("button.png", 100, 60);
    int presses = 0;
    createOneMenu(scene, "button.png", [&](engine::MenuItem*) { ++presses; }, 1, {0.5f, 0.5f},
                  {50, 50});
    scenes().showTutorial(scene, TUTORIAL_FAN, 1.0f, {}, {});
    // No time has been stepped, so the 1 s delay is still running and there is no page yet; the
    // block must come from the call itself.
    tap({50, 50});
    EXPECT_EQ(presses, 0);
}

// The caller's node leaving during the wait must not leave the screen blocked with no page.
TEST_F(TutorialTest, PageStillComesWhenTheCallersNodeLeavesDuringTheWait) {
    writePicture("button.png", 100, 60);
    int presses = 0;
    createOneMenu(scene, "button.png", [&](engine::MenuItem*) { ++presses; }, 1, {0.5f, 0.5f},
                  {50, 50});
    engine::RefPtr<engine::Node> dialog = engine::Node::create();
    dialog->setContentSize(scene->getContentSize());
    scene->addChild(dialog);
    ASSERT_TRUE(scenes().showTutorial(dialog, TUTORIAL_FAN, 0.5f, {}, {}));
    dialog->removeFromParent();
    // Dropping the test's own reference as well leaves the node to whoever else still holds it, so
    // the wait cannot lean on this test keeping it alive.
    dialog = nullptr;

    step(0.1f, 6);
    ASSERT_NE(page(), nullptr);
    waitForButtons();
    tapButton("tutorialNextButton");
    waitForClose();
    EXPECT_FALSE(scenes().isTutorialShowing());
    // The press counted here shows that closing the page also lifted the block, although the node
    // that asked for the tutorial is gone.
    tap({50, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(TutorialTest, RunOfThreeMarksEachPageAsItClosesTurnsPagesAndClosesOnTheLast) {
    std::vector<TutorialType> closed;
    ASSERT_TRUE(
        scenes().showTutorials(scene, {TUTORIAL_POWERUP, TUTORIAL_FAN, TUTORIAL_POWERUP_VARIETY},
                               0.0f, [&](TutorialType type) { closed.push_back(type); }, {}));
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_POWERUP));

    waitForButtons();
    EXPECT_TRUE(shows(button("tutorialNextButton"), "tutorial_next_button.png"));
    tapButton("tutorialNextButton");
    // Closing one page marks that page at once, while the run's own mark waits for the last page.
    EXPECT_TRUE(gameState()->progress().isTutorialPageClosed(TUTORIAL_POWERUP));
    EXPECT_FALSE(gameState()->progress().isTutorialPageClosed(TUTORIAL_FAN));
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_POWERUP))
        << "the run is not over";
    EXPECT_TRUE(shows(page(), getResourceTutorialName(TUTORIAL_FAN)));
    EXPECT_TRUE(shows(button("tutorialNextButton"), "tutorial_next_button.png"));
    EXPECT_FALSE(button("tutorialNextButton")->isVisible());

    // A turned page needs a shorter wait than a new one: 0.2 s is enough for its button to show
    // again.
    step(0.1f, 2);
    tapButton("tutorialNextButton");
    EXPECT_TRUE(shows(page(), getResourceTutorialName(TUTORIAL_POWERUP_VARIETY)));
    EXPECT_TRUE(shows(button("tutorialNextButton"), "tutorial_close_button.png"));
    EXPECT_TRUE(closed.empty());

    step(0.1f, 2);
    tapButton("tutorialNextButton");
    // The run ends with the tap itself, before the page has finished shrinking, so the callback
    // and the marks are checked before waitForClose.
    EXPECT_FALSE(scenes().isTutorialShowing());
    // The callback comes once per run with the first page's type, not once for each of the three
    // pages.
    EXPECT_EQ(closed, std::vector<TutorialType>{TUTORIAL_POWERUP});
    EXPECT_TRUE(gameState()->progress().hasTutorialShown(TUTORIAL_POWERUP));
    EXPECT_TRUE(gameState()->progress().isTutorialPageClosed(TUTORIAL_POWERUP_VARIETY));
    // A page inside a run is marked as closed but not as shown, so FAN can still count as unseen
    // on its own.
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_FAN));

    waitForClose();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 0);
}

TEST_F(TutorialTest, YesAndNoAnswerAfterTheRunHasClosed) {
    struct Case {
        const char* button;
        int answer;
    };
    for (const Case c : {Case{"tutorialYesButton", 0}, Case{"tutorialNoButton", 1}}) {
        SCOPED_TRACE(c.button);
        std::vector<std::string> calls;
        ASSERT_TRUE(scenes().showTutorial(
            scene, TUTORIAL_RESTART_YEAR, 0.0f,
            [&](TutorialType type) { calls.push_back("closed " + std::to_string(type)); },
            [&](int answer) { calls.push_back("select " + std::to_string(answer)); }));
        waitForButtons();
        EXPECT_EQ(button("tutorialNextButton"), nullptr);
        tapButton(c.button);
        // The order matters: the closed callback comes first, then the answer, 0 for yes and 1 for
        // no.
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"closed 19", "select " + std::to_string(c.answer)}));
        // The next round starts the same tutorial again, so the old page must be gone before
        // buttons are looked up by name.
        waitForClose();
    }
}

TEST_F(TutorialTest, TapsBesideOrBeforeTheButtonsDoNothing) {
    bool closed = false;
    scenes().showTutorial(scene, TUTORIAL_MONEY, 0.0f, [&](TutorialType) { closed = true; }, {});
    // After 0.2 s the page is there with its button still hidden, so the tap on the button's place
    // must not close it.
    step(0.1f, 2);
    ASSERT_NE(button("tutorialNextButton"), nullptr);
    tap(centreOf(button("tutorialNextButton")));
    EXPECT_FALSE(closed);

    waitForButtons();
    // A tap on the page's middle and one near the screen corner: neither may act as the button.
    tap(centreOf(page()));
    tap({10, 10});
    EXPECT_FALSE(closed);
    EXPECT_TRUE(scenes().isTutorialShowing());
    EXPECT_EQ(page()->getScale(), 1.0f);
}

TEST_F(TutorialTest, SecondRunIsRefusedWhileOneShowsAndAcceptedAfterItCloses) {
    ASSERT_TRUE(scenes().showTutorial(scene, TUTORIAL_MINI_LIVE, 0.0f, {}, {}));
    // A refused run returns false and is not queued; its type stays unmarked, so the caller can
    // ask again later.
    EXPECT_FALSE(scenes().showTutorial(scene, TUTORIAL_MINI_LIVE_COUNT, 0.0f, {}, {}));
    EXPECT_FALSE(gameState()->progress().hasTutorialShown(TUTORIAL_MINI_LIVE_COUNT));
    EXPECT_FALSE(scenes().showTutorials(scene, {}, 0.0f, {}, {}));

    waitForButtons();
    tapButton("tutorialNextButton");
    EXPECT_TRUE(gameState()->progress().hasTutorialShown(TUTORIAL_MINI_LIVE));
    // There is no waitForClose before this call: the new run is accepted while the first page is
    // still shrinking.
    ASSERT_TRUE(scenes().showTutorial(scene, TUTORIAL_MINI_LIVE_COUNT, 0.0f, {}, {}));
    waitForButtons();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(shows(page(), getResourceTutorialName(TUTORIAL_MINI_LIVE_COUNT)));
    // The first page has shrunk away without lifting the second one's dim.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 127);
}

}  // namespace
