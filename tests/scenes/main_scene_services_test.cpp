#include <gtest/gtest.h>

#include "main_scene_test_support.h"
#include "scenes/SceneManager.h"

namespace {

// Each main scene keeps the services its screens share: a main scene made after another one, in
// the same process and without resetting the director in between, starts with no scene value,
// no tutorial run and no touch taken by what the first one left on screen.
class MainSceneServicesTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        markNamedUnit();
        markEveryPageShown();
        startMainScene();
    }

    // A page of the current main scene on screen, its buttons shown.
    engine::Node* showHelpPage() {
        EXPECT_TRUE(scenes().showTutorial(main, TUTORIAL_HELP, 0.0f, {}, {}));
        step(0.1f, 8);
        return main->getChildByName("tutorialPage");
    }

    // A second main scene replaces the first and takes a tap on a footer button.
    void expectASecondSceneThatTakesTouches(const MainScene* first) {
        startMainScene();
        ASSERT_NE(main, first);
        EXPECT_EQ(scenes().getContext(), main);
        ASSERT_EQ(main->getCurrentTab(), TAB_ROOM);
        tapNode(main->getTabItem(TAB_LIVE));
        step(MainScene::TAB_SHOW_DELAY);
        EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
    }
};

TEST_F(MainSceneServicesTest, ASecondMainSceneSharesNoSceneValueAndNoTutorialRunWithTheFirst) {
    MainScene* const first = main;
    scenes().setSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE, 3);
    ASSERT_NE(showHelpPage(), nullptr);
    scenes().stopTouchEvent(first);

    // The first scene's page and blocker swallowed every touch; they went with its services.
    expectASecondSceneThatTakesTouches(first);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE), 0);
    EXPECT_FALSE(scenes().isTutorialShowing());
    EXPECT_TRUE(scenes().showTutorial(main, TUTORIAL_HELP, 0.0f, {}, {}));
}

TEST_F(MainSceneServicesTest, APageStillShrinkingAwayGoesWithItsScene) {
    MainScene* const first = main;
    engine::Node* const page = showHelpPage();
    ASSERT_NE(page, nullptr);
    tapNode(page->getChildByName("tutorialNextButton"));
    ASSERT_FALSE(scenes().isTutorialShowing());
    ASSERT_NE(first->getChildByName("tutorialPage"), nullptr) << "still shrinking";

    expectASecondSceneThatTakesTouches(first);
}

}  // namespace
