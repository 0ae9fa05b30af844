#include <gtest/gtest.h>

#include <initializer_list>

#include "main_scene_test_support.h"
#include "scenes/BaseLayer.h"
#include "tests/support/SavedState.h"

namespace {

using engine::Rect;
using engine::Vec2;

TEST_F(MainSceneTest, LaysOutHeaderContentBannerAndFooter) {
    markNamedUnit();
    startMainScene();

    EXPECT_EQ(main->getContentRect(), Rect(0, 228, 640, 808));

    const engine::Sprite* header = main->getHeaderSprite();
    EXPECT_EQ(header->getLocalZOrder(), 4);
    EXPECT_EQ(header->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(header->getPosition(), Vec2(0, 1136));

    const float buttonX[] = {64, 192, 320, 448};
    for (int tab = TAB_ROOM; tab <= TAB_COLLECTION; ++tab) {
        const engine::MenuItemImage* item = main->getTabItem(static_cast<TabType>(tab));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getParent()->getLocalZOrder(), 6);
        EXPECT_EQ(item->convertToWorldSpaceAR(Vec2()), Vec2(buttonX[tab], 64)) << tab;
    }
    EXPECT_EQ(main->getTabItem(TAB_PROFILE), nullptr);

    const engine::MenuItemImage* banner = main->getBannerItem();
    EXPECT_EQ(banner->getParent()->getLocalZOrder(), 3);
    EXPECT_EQ(banner->convertToWorldSpace(Vec2(320, 0)), Vec2(320, 128));

    const engine::Sprite* badge = main->getCollectionBadge();
    EXPECT_EQ(badge->getParent(), main->getTabItem(TAB_COLLECTION));
    EXPECT_EQ(badge->convertToWorldSpaceAR(Vec2()), Vec2(448, 64));

    const engine::LayerColor* dim = main->getDimLayer();
    EXPECT_EQ(dim->getLocalZOrder(), 8);
    EXPECT_FALSE(dim->isVisible());
    EXPECT_EQ(dim->getOpacity(), 127);
    EXPECT_EQ(dim->getBoundingBox(), Rect(0, 0, 640, 1136));

    EXPECT_EQ(scenes().getContext(), main);
    EXPECT_EQ(gameState()->getDelegate(), main);
    ASSERT_NE(scenes().getFadeLayer(), nullptr);
    EXPECT_EQ(scenes().getFadeLayer()->getGlobalZOrder(), 20);
}

// The first run goes through the opening, episode 1 and naming the unit before the room: the scene
// settles on the first step not yet done and shows its layer, the room standing hidden behind it,
// and tells the story player which episode to play and where to go after it.
TEST_F(MainSceneTest, StartsOnTheFirstStepOfTheFirstRunNotYetDone) {
    struct Case {
        std::initializer_list<int> tutorials;
        TabType tab;
        int storyValue;
        int tabAfterStoryValue;
    };
    for (const Case& c : {Case{{}, TAB_STORY, 0, TAB_STORY}, Case{{0}, TAB_STORY, 1, TAB_UNIT},
                          Case{{0, 1}, TAB_UNIT, 0, 0}, Case{{0, 1, 2}, TAB_ROOM, 0, 0}}) {
        SCOPED_TRACE(c.tab);
        gameState()->resetToNewGame();
        markTutorials(c.tutorials);
        startMainScene();

        EXPECT_EQ(main->getCurrentTab(), c.tab);
        EXPECT_FALSE(main->isTabChanging());
        const BaseLayer* const shown = main->getCurrentLayer();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getParent(), main);
        EXPECT_TRUE(shown->isVisible());
        const BaseLayer* const room = main->getLayer(TAB_ROOM);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->isVisible(), c.tab == TAB_ROOM);
        EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), c.storyValue);
        EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY),
                  c.tabAfterStoryValue);
        main = nullptr;
        scene = nullptr;
        director().reset();
    }
}

TEST_F(MainSceneTest, StartInAFinishedYearOffersTheRestartAgain) {
    markNamedUnit();
    GameManager* gameManager = gameState();
    startFromSaved(*gameManager, {{"month", MONTH_AFTER_YEAR_OVER}});
    gameManager->ignoredRestartDialog();
    ASSERT_TRUE(gameManager->isNowMonthAfterClear());

    startMainScene();

    EXPECT_FALSE(gameManager->getIgnoredRestartDialog());
}

}  // namespace
