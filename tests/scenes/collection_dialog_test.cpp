/*
 * Drives the dialog and the full-screen viewer that a tapped collection icon opens, by simulated
 * touches on the main scene, and compares them with the text and resource catalogues. The tests
 * open the collection through the shared fixture, tap an icon and then step time by hand, because
 * growing, shrinking and fading take frames while the open or closed state changes at once.
 * Progress that alters the icons or badges has to be set before the layer is opened. Banners and
 * posts are read from the recorded host calls, sounds from effect counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "platform/NativeExports.h"
#include "tests/scenes/album_test_support.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

class CollectionDialogTest : public AlbumTest {
  protected:
    // The collection with the first idol's dialog open and grown.
    CollectionLayer* openIdolDialog() {
        // ASSERT_NE cannot stand in a function that returns a value, so a null layer is handed on
        // and the calling test asserts it.
        CollectionLayer* const album = openCollection();
        if (album) {
            tapIcon(album, COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_IDOL);
            step(0.1f);
        }
        return album;
    }
    // Null when nothing of that name is under the dialog's background, or when the node found is
    // not a menu item. Tests use the null to show that a dialog lacks a button.
    static engine::MenuItem* dialogButton(const CollectionLayer* album, const std::string& name) {
        return dynamic_cast<engine::MenuItem*>(findNode(name, album->getDialogBackground()));
    }
};

TEST_F(CollectionDialogTest, AnIdolDialogShowsTheIdolAndHoldsEverythingElseUntilClosed) {
    CollectionLayer* const album = openIdolDialog();
    ASSERT_NE(album, nullptr);
    ASSERT_NE(album->getDialogBackground(), nullptr);
    EXPECT_EQ(album->getDialogBackground()->getScale(), 1.0f);
    EXPECT_TRUE(album->getDimLayer()->isVisible());
    EXPECT_EQ(album->getTitleLabel()->getString(), getTextIdolFullName(0));
    EXPECT_EQ(album->getDescriptionLabel()->getString(), getTextIdolDescription(0));
    const engine::Sprite* const portrait = album->getPortrait();
    EXPECT_EQ(portrait->getName(), getResourceCollectionIdolPortraitName(0));
    EXPECT_EQ(portrait->getTextureRect().size.height, 650.0f);
    EXPECT_EQ(portrait->getScale(), 0.75f);
    EXPECT_NE(dialogButton(album, "change.png"), nullptr) << "idols can change their look";

    // One item stands for each group that must be locked under the dialog: the footer, the page
    // tabs, the icons and the scrolling list.
    EXPECT_FALSE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_FALSE(album->getTabItem(COLLECTION_PAGE_FAN)->isEnabled());
    EXPECT_FALSE(album->getIcon(COLLECTION_PAGE_IDOL, 3)->isEnabled());
    EXPECT_TRUE(album->getIdolScrollView()->isPaused());

    tapNode(dialogButton(album, getResourceDialogCloseButtonName(COLLECTION_PAGE_IDOL)));
    // Nothing is stepped between the tap and these checks, so the locks must be released by the
    // tap itself. Only the dialog's picture needs the 0.1 s below to disappear.
    EXPECT_FALSE(album->isDialogOpen());
    EXPECT_FALSE(album->getDimLayer()->isVisible());
    EXPECT_TRUE(main->getTabItem(TAB_ROOM)->isEnabled());
    EXPECT_TRUE(album->getIcon(COLLECTION_PAGE_IDOL, 3)->isEnabled());
    EXPECT_FALSE(album->getIdolScrollView()->isPaused());
    step(0.1f);
    EXPECT_EQ(findNode(getResourceDialogBgName(COLLECTION_PAGE_IDOL), album), nullptr)
        << "the dialog has shrunk away";
}

TEST_F(CollectionDialogTest, TheChangeButtonSwitchesTheIdolToHerRareLookAndBack) {
    CollectionLayer* const album = openIdolDialog();
    ASSERT_NE(album, nullptr);
    engine::MenuItem* const change = dialogButton(album, "change.png");
    ASSERT_NE(change, nullptr);
    const std::string rare = getResourceCollectionRareIdolPortraitName(0);
    // The first pass goes to the rare look, the second back to the normal one. In each, the second
    // tap comes 0.05 s into the fade and must change nothing; 0.2 s later the fade is over and the
    // button works for the next pass.
    for (const bool rareLook : {true, false}) {
        tapNode(change);
        EXPECT_EQ(album->isRareLook(), rareLook);
        step(0.05f);
        tapNode(change);
        EXPECT_EQ(album->isRareLook(), rareLook) << "touches wait while the portrait fades";
        step(0.2f);
        // Comparing with the flag covers both directions: the rare texture must be there in the
        // first pass and gone in the second.
        EXPECT_EQ(album->getPortrait()->getTexture() == texture(rare), rareLook);
        EXPECT_EQ(album->getPortrait()->getTextureRect().size.height, 650.0f);
        EXPECT_EQ(album->getPortrait()->getOpacity(), 255);
    }
}

TEST_F(CollectionDialogTest, TheViewerClosesOnATapAnywhereAndGivesTheDialogBack) {
    CollectionLayer* const album = openIdolDialog();
    ASSERT_NE(album, nullptr);
    tapNode(dialogButton(album, "change.png"));
    // The fade has to finish first, so that the viewer is opened from a dialog that already shows
    // the rare portrait.
    step(0.3f);
    tapNode(dialogButton(album, "glass.png"));
    const engine::Sprite* const backdrop = album->getViewerBackdrop();
    ASSERT_NE(backdrop, nullptr);
    // The backdrop hangs on the main scene and not on the album, so it also covers the footer
    // tabs.
    EXPECT_EQ(backdrop->getParent(), main);
    EXPECT_EQ(backdrop->getName(), "bg.png");
    const engine::Node* const picture =
        backdrop->getChildByTag(CollectionLayer::TAG_VIEWER_PICTURE);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), getResourceCollectionRareIdolPortraitName(0));
    EXPECT_EQ(picture->getGlobalZOrder(), 11.0f);
    EXPECT_FALSE(dialogButton(album, "glass.png")->isEnabled());
    EXPECT_EQ(countHostCalls("Native_AdBannerHide"), 1);

    // Earlier steps may have shown the banner already, so only the increase is checked.
    const int bannerShows = countHostCalls("Native_AdBannerShow");
    // The tap lands on the room tab on purpose, and the delay gives a wrong tab change time to
    // show itself.
    tap(centreOf(main->getTabItem(TAB_ROOM)));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(album->getViewerBackdrop(), nullptr);
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION) << "the tap went to the viewer alone";
    EXPECT_TRUE(album->isDialogOpen());
    EXPECT_TRUE(dialogButton(album, "glass.png")->isEnabled());
    EXPECT_EQ(countHostCalls("Native_AdBannerShow"), bannerShows + 1);
}

TEST_F(CollectionDialogTest, AMetPhotoOpensOnBlackAndCountsAsLookedAt) {
    // A fresh game has four badges on the idol page; story 18 brings the first photo as the fifth.
    // Looking at it below takes the count back to 4.
    gameState()->progress().setStoryShown(18);
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 5);
    tapIcon(album, COLLECTION_PAGE_IDOL, CollectionLayer::TAG_FIRST_PHOTO);
    ASSERT_NE(album->getViewerBackdrop(), nullptr);
    EXPECT_EQ(album->getViewerBackdrop()->getName(), "black.png");
    EXPECT_EQ(
        album->getViewerBackdrop()->getChildByTag(CollectionLayer::TAG_VIEWER_PICTURE)->getName(),
        getResourceCollectionPhotoPortraitName(18));
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_IDOL), 4);
    EXPECT_TRUE(gameState()->progress().getCheckedCollectionItem(CollectionLayer::TAG_FIRST_PHOTO));
    // No dialog lies under a photo's viewer, so closing it leaves the bare page.
    tap({320, 600});
    EXPECT_EQ(album->getViewerBackdrop(), nullptr);
    EXPECT_FALSE(album->isDialogOpen());
}

TEST_F(CollectionDialogTest, AFanPostGoesOutWithItsTextAndPortraitAndTheSuccessChimes) {
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    tapPageTab(album, COLLECTION_PAGE_FAN);
    tapIcon(album, COLLECTION_PAGE_FAN, 0);
    ASSERT_EQ(album->getOpenItem(), 0);
    EXPECT_EQ(dialogButton(album, "change.png"), nullptr);
    EXPECT_EQ(album->getBadgeCount(COLLECTION_PAGE_FAN), 0);
    EXPECT_TRUE(
        gameState()->progress().getCheckedCollectionItem(CollectionLayer::CHECK_INDEX_FAN_BASE));
    // Lets the dialog finish growing before its share button is tapped.
    step(0.1f);

    tapNode(dialogButton(album, getResourceTwitterIconName()));
    EXPECT_EQ(lastCallText("Native_TwitterPost", 0), getTextShareOtaku(0));
    EXPECT_EQ(lastCallText("Native_TwitterPost", 1), getResourceCollectionFanPortraitName(0));
    EXPECT_EQ(lastCallText("Native_TwitterPost", 2), "");
    EXPECT_EQ(countEffects("se_unlock.ogg"), 0);
    // The post alone is silent; the chime waits for the host's success callback, which the next
    // frame delivers.
    Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr);
    step(0.0f);
    EXPECT_EQ(countEffects("se_unlock.ogg"), 1);
}

}  // namespace
