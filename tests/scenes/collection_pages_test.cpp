/*
 * Checks the four collection pages as a player meets them: which icons are known, which carry a
 * badge for not having been looked at, what unknown ones answer, and where the list stands after a
 * replayed story. Badges are followed from the icon to the page's count, the page's tab and the
 * footer, which have to agree after a tap. The tests put progress into the game model, open the
 * layer and touch it; a few call a callback directly to reach a guard that a touch alone would not
 * prove. An alert locks the page until its OK, so loops over several cases must press it before
 * going on.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "story/StoryLayer.h"
#include "tests/scenes/album_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Index into the saved "tutorialHasShown" flags. Until this one is set, the hint for a rare fan
// leaves its chance out.
constexpr int START_TUTORIAL = 17;

class CollectionPagesTest : public AlbumTest {};

TEST_F(CollectionPagesTest, AFreshGameShowsTheIdolsAndTheFirstJacketAsNewAndTheRestUnknown) {
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getCurrentPage(), COLLECTION_PAGE_IDOL);
    EXPECT_TRUE(album->getPageBackground(COLLECTION_PAGE_IDOL)->isVisible());
    EXPECT_FALSE(album->getPageBackground(COLLECTION_PAGE_FAN)->isVisible());

    const engine::MenuItem* const profile =
        album->getIcon(COLLECTION_PAGE_IDOL, CollectionLayer::TAG_PROFILE_ICON);
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(hasBadge(profile));
    // The idols are known from the start but not yet looked at, so they all begin with a badge.
    for (int tag = CollectionLayer::TAG_FIRST_IDOL; tag <= CollectionLayer::TAG_LAST_IDOL; ++tag) {
        EXPECT_TRUE(hasBadge(album->getIcon(COLLECTION_PAGE_IDOL, tag))) << tag;
    }
    for (int tag = CollectionLayer::TAG_FIRST_PHOTO; tag <= CollectionLayer::TAG_LAST_PHOTO;
         ++tag) {
        const engine::MenuItem* const photo = album->getIcon(COLLECTION_PAGE_IDOL, tag);
        // Photos are named by story, 13 above their tag: the first photo belongs to story 18, so
        // its tag is 5. A photo whose story has not been shown has the unknown picture and no
        // badge.
        EXPECT_EQ(photo->getName(), getResourceCollectionPhotoUnknownIconName(tag + 13)) << tag;
        EXPECT_FALSE(hasBadge(photo)) << tag;
    }
    const engine::MenuItem* const firstJacket =
        album->getIcon(COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_JACKET);
    EXPECT_EQ(firstJacket->getName(), getResourceCollectionJacketIconName(0));
    EXPECT_TRUE(hasBadge(firstJacket)) << "jacket 0 needs fame 0";
    const engine::MenuItem* const secondJacket =
        album->getIcon(COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_JACKET + 1);
    EXPECT_EQ(secondJacket->getName(), getResourceCollectionJacketUnknownIconName(1));
    EXPECT_FALSE(hasBadge(secondJacket));

    // The idols and the first jacket make up the four; photos and the second jacket add nothing
    // while they are unknown.
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 4);
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_FAN), 1) << "fan kind 0 is always bought";
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_RARE_FAN), 0);
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_EVENT), 0);
    EXPECT_TRUE(hasBadge(album->getTabItem(COLLECTION_PAGE_IDOL)));
    EXPECT_TRUE(hasBadge(album->getTabItem(COLLECTION_PAGE_FAN)));
    EXPECT_FALSE(hasBadge(album->getTabItem(COLLECTION_PAGE_RARE_FAN)));

    // Opening an item is what marks it as looked at: its badge goes, the page's count drops from 4
    // to 3, and the mark is written to the progress under the icon's tag.
    tapIcon(album, COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_IDOL);
    EXPECT_EQ(album->getOpenItem(), CollectionLayer::TAG_FIRST_IDOL);
    EXPECT_FALSE(hasBadge(album->getIcon(COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_IDOL)));
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 3);
    EXPECT_TRUE(gameState()->progress().getCheckedCollectionItem(CollectionLayer::TAG_FIRST_IDOL));
    EXPECT_EQ(countEffects("se_tap.ogg"), 1);
}

TEST_F(CollectionPagesTest, UnknownItemsAnswerWithAHintAndOkGivesTheIconsBack) {
    struct Case {
        CollectionPage page;
        int tag;
        std::string message;
        // The jackets are at the bottom of the idol list.
        bool idolListAtBottom = false;
    };
    // One unknown item for each kind of hint. The photo and the event icon share the story text,
    // the photo with story 18 and the event with its own tag, 2. The jacket's hint names the fame
    // it needs, read from the game and not written out here.
    const Case cases[] = {
        {COLLECTION_PAGE_EVENT, 2, getTextCollectionUnknownStory(2)},
        {COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_PHOTO, getTextCollectionUnknownStory(18)},
        {COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_JACKET + 1,
         getTextCollectionUnknownJacket(1, gameState()->fame().getNeedFameForJacketType(1)), true},
        {COLLECTION_PAGE_FAN, 1,
         std::string(TEXT_ALERT_COLLECTION_UNKNOWN_OTAKU) +
             "\n「強化」で購入すると出現するようになります。"},
    };
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        tapPageTab(album, c.page);
        ASSERT_EQ(album->getCurrentPage(), c.page);
        // Offset 0 shows the end of the list. Without it the jacket would be out of sight, where
        // taps are ignored, and no alert would come.
        if (c.idolListAtBottom) {
            album->getIdolScrollView()->setContentOffset({0, 0});
        }
        // The count runs on through all cases, so each one compares with its own start.
        const int cancels = countEffects("se_cancel.ogg");
        tapIcon(album, c.page, c.tag);
        EXPECT_EQ(lastCallText("Native_AlertView", 1), c.message);
        EXPECT_FALSE(album->isDialogOpen());
        // Icons and page tabs stay locked while the alert is up, although no dialog is open. The
        // OK gives them back, and the next case needs that to change the page.
        EXPECT_FALSE(album->getIcon(c.page, c.tag)->isEnabled());
        EXPECT_FALSE(album->getTabItem(COLLECTION_PAGE_IDOL)->isEnabled());
        EXPECT_EQ(countEffects("se_cancel.ogg"), cancels + 1);
        pressAlertOk();
        EXPECT_TRUE(album->getIcon(c.page, c.tag)->isEnabled());
        EXPECT_TRUE(album->getTabItem(COLLECTION_PAGE_IDOL)->isEnabled());
    }
}

TEST_F(CollectionPagesTest, AnUnmetRareFanTellsItsChanceOnlyWhenAboveAHundredthOfAPercent) {
    struct Case {
        bool startTutorialEnded;
        double percentage;
        std::string message;
    };
    const std::string unknown = TEXT_ALERT_COLLECTION_UNKNOWN_RARE_OTAKU;
    // The limit itself is excluded: 0.01 gives the plain text, 0.3 adds the line with the chance.
    // The first case has the same 0.3 but an unfinished tutorial, and stays plain.
    const Case cases[] = {
        {false, 0.3, unknown},
        {true, 0.01, unknown},
        {true, 0.3, unknown + "\n出現率 : 0.3％"},
        {true, 2.5, unknown + "\n出現率 : 2.5％"},
    };
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    tapPageTab(album, COLLECTION_PAGE_RARE_FAN);
    GameManager* const game = gameState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both values change under an open album, so the hint has to be put together at the tap
        // and not when the page is built.
        setSavedFlag(*game, "tutorialHasShown", START_TUTORIAL, c.startTutorialEnded);
        startFromSaved(*game, {{"rareOtakuAppearPercentage", static_cast<double>(c.percentage)}});
        tapIcon(album, COLLECTION_PAGE_RARE_FAN, RARE_OTAKU_OFFSET);
        EXPECT_EQ(lastCallText("Native_AlertView", 1), c.message);
        pressAlertOk();
    }
}

TEST_F(CollectionPagesTest, LookingAtTheLastBadgedIconTakesTheTabAndTheFooterBadgesAway) {
    GameManager* const game = gameState();
    // Marks everything badged in a fresh game except the first idol, which leaves one badge on the
    // idol page and none on the fan tab.
    for (const int looked : {3, 4, 18, 30}) {
        game->progress().setCheckedCollectionItem(looked);
    }
    // The footer badge follows this saved flag, so it is set before the main scene starts. Looking
    // at the last icon must clear the flag as well as hide the badge.
    startFromSaved(*game, {{"newBadgeForCollection", true}});
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 1);
    EXPECT_FALSE(hasBadge(album->getTabItem(COLLECTION_PAGE_FAN)));
    EXPECT_TRUE(main->getCollectionBadge()->isVisible());

    tapIcon(album, COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_IDOL);
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 0);
    EXPECT_FALSE(hasBadge(album->getTabItem(COLLECTION_PAGE_IDOL)));
    EXPECT_FALSE(game->hasNewBadgeForCollection());
    EXPECT_FALSE(main->getCollectionBadge()->isVisible());
}

TEST_F(CollectionPagesTest, TapsOnAnotherPageOrScrolledOutOfSightAreIgnored) {
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    // The callback is called directly because a touch could not reach an icon on a hidden page.
    album->otakuIconCallback(album->getIcon(COLLECTION_PAGE_FAN, 0));
    EXPECT_FALSE(album->isDialogOpen()) << "the fan page is not shown";

    // The list scrolled down until the profile icon stands wholly above the view, under the
    // touch strip.
    album->getIdolScrollView()->setContentOffset({0, -938});
    engine::MenuItem* const profile =
        album->getIcon(COLLECTION_PAGE_IDOL, CollectionLayer::TAG_PROFILE_ICON);
    // Tried by touch and by direct call, since either could open the profile. The delay then gives
    // a wrong tab change time to happen.
    tapNode(profile);
    album->himeIconCallback(profile);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION);
}

TEST_F(CollectionPagesTest, AStoryReplayedFromHalfwayDownComesBackToTheSamePlace) {
    gameState()->progress().setStoryShown(20);
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    tapPageTab(album, COLLECTION_PAGE_EVENT);
    engine::ScrollView* const list = album->getEventScrollView();
    // Half of the lowest offset is neither end of the list, so a list that merely starts at its
    // top or bottom cannot pass.
    const float halfway = list->minContainerOffset().y / 2;
    list->setContentOffset({0, halfway});

    tapIcon(album, COLLECTION_PAGE_EVENT, 20);
    step(MainScene::TAB_SHOW_DELAY);
    ASSERT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 20);

    auto* const story = currentLayer<StoryLayer>();
    ASSERT_NE(story, nullptr);
    story->endStory();
    // Waits for the return frame by frame, for at most 100 frames or 10 s, so a story that never
    // ends fails the assertion below instead of hanging.
    for (int frame = 0; frame < 100 && main->getCurrentTab() != TAB_COLLECTION; ++frame) {
        step(0.1f);
    }
    ASSERT_EQ(main->getCurrentTab(), TAB_COLLECTION);
    step(MainScene::TAB_SHOW_DELAY);
    const CollectionLayer* const back = currentLayer<CollectionLayer>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getCurrentPage(), COLLECTION_PAGE_EVENT);
    EXPECT_TRUE(back->getPageBackground(COLLECTION_PAGE_EVENT)->isVisible());
    // The offset travels as a whole number in a scene value, so its fraction is cut off: -312.5
    // would come back as -312.
    EXPECT_EQ(back->getEventScrollView()->getContentOffset().y,
              static_cast<float>(static_cast<int>(halfway)));
    // The page and offset are used up by the return; left in place, they would move a later
    // opening of the collection too.
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE), 0);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_COLLECTION_OFFSET), 0);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY), 0) << "a replay offers no share";
}

}  // namespace
