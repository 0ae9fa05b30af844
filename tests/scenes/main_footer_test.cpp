#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "main_scene_test_support.h"
#include "tests/support/SavedState.h"

namespace {

using engine::Color3B;

// Indexes the result by tab, so the expected arrays list room, lives, power-ups and collection in
// that order.
std::array<bool, FOOTER_TAB_COUNT> enabledButtons(const MainScene& main) {
    std::array<bool, FOOTER_TAB_COUNT> enabled{};
    for (int tab = TAB_ROOM; tab <= TAB_COLLECTION; ++tab) {
        enabled[tab] = main.getTabItem(static_cast<TabType>(tab))->isEnabled();
    }
    return enabled;
}

// Page 8 opens the power-ups and the collection, page 14 the lives; the badge greys with the
// collection button.
TEST_F(MainSceneTest, FooterButtonsFollowTheTutorialPagesSeen) {
    struct Case {
        std::initializer_list<int> tutorials;
        std::array<bool, FOOTER_TAB_COUNT> enabled;
        Color3B badge;
    };
    const Case cases[] = {
        {{}, {true, false, false, false}, Color3B::gray()},
        {{14}, {true, true, false, false}, Color3B::gray()},
        {{8}, {true, false, true, true}, Color3B::white()},
        {{8, 14}, {true, true, true, true}, Color3B::white()},
    };
    markNamedUnit();
    startMainScene();
    for (const Case& c : cases) {
        fillSavedFlags(*gameState(), "tutorialHasShown", false);
        markTutorials(c.tutorials);

        main->setEnableFooter(true);

        EXPECT_EQ(enabledButtons(*main), c.enabled);
        EXPECT_EQ(main->getCollectionBadge()->getColor(), c.badge);
    }

    main->setEnableFooter(false);
    EXPECT_EQ(enabledButtons(*main), (std::array<bool, FOOTER_TAB_COUNT>{}));
    EXPECT_EQ(main->getCollectionBadge()->getColor(), Color3B::gray());
}

TEST_F(MainSceneTest, BadgeShowsNewsOnlyOnceTheCollectionIsOpen) {
    markNamedUnit();
    startMainScene();
    GameManager* gameManager = gameState();

    startFromSaved(*gameManager, {{"newBadgeForCollection", true}});
    main->drawRefresh();
    EXPECT_FALSE(main->getCollectionBadge()->isVisible()) << "before page 8";

    markTutorials({8});
    main->drawRefresh();
    EXPECT_TRUE(main->getCollectionBadge()->isVisible());

    startFromSaved(*gameManager, {{"newBadgeForCollection", false}});
    changeTabAndWait(TAB_ROOM);
    EXPECT_FALSE(main->getCollectionBadge()->isVisible()) << "a tab change redraws the badge";
}

TEST_F(MainSceneTest, DisabledButtonsTakeNoTap) {
    markNamedUnit();
    startMainScene();

    tap({192, 64});
    // Gives a tab change time to happen, so that staying on the room tab means something.
    step(MainScene::TAB_SHOW_DELAY);

    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_EQ(countEffects("se_tap.ogg"), 0);
}

}  // namespace
