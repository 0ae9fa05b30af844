#include <gtest/gtest.h>

#include "main_scene_test_support.h"
#include "scenes/SceneManager.h"

namespace {

// Each main scene keeps the services its screens share: a main scene made after another one, in
// the same process and without resetting the director in between, starts with no scene value,
// no tutorial run and no touch blocked by what the first one left on screen.
TEST_F(MainSceneTest, ASecondMainSceneSharesNoSceneValueAndNoTutorialRunWithTheFirst) {
    markNamedUnit();
    markEveryPageShown();
    startMainScene();
    MainScene* const first = main;
    scenes().setSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE, 3);
    ASSERT_TRUE(scenes().showTutorial(first, TUTORIAL_HELP, 0.0f, {}, {}));
    step(0.1f, 8);
    ASSERT_NE(first->getChildByName("tutorialPage"), nullptr) << "the first scene's page is up";
    scenes().stopTouchEvent(first);

    startMainScene();
    ASSERT_NE(main, first);
    EXPECT_EQ(scenes().getContext(), main);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE), 0);
    EXPECT_FALSE(scenes().isTutorialShowing());

    // The first scene's page and blocker swallowed every touch; they went with its services.
    ASSERT_EQ(main->getCurrentTab(), TAB_ROOM);
    tap(centreOf(main->getTabItem(TAB_LIVE)));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);

    EXPECT_TRUE(scenes().showTutorial(main, TUTORIAL_HELP, 0.0f, {}, {}));
}

}  // namespace
