/*
 * Opens the profile inside the running main scene and checks what it shows, how it answers touches
 * and what it hands to the host. Tests that need a particular standing put it into the saved state
 * first and open the profile afterwards, so the labels are built from it. Expected texts come
 * partly as literals and partly from the game model and the text catalogue. The enlarged jacket is
 * followed through touches, the way back through the tab shown afterwards, and the posted picture
 * by reading its file again and looking for label pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/ImageIO.h"
#include "engine/assets/Texture.h"
#include "engine/core/EventDispatcher.h"
#include "game/GameManager.h"
#include "scenes/RoomLayer.h"
#include "tests/scenes/album_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

class ProfileScreenTest : public AlbumTest {
  protected:
    // The scene has to run before the tab can change, and the flag has to be set before the change
    // so that the profile finds where it was opened from. The callers test the result for null
    // before using it.
    ProfileLayer* openProfile(TabType from = TAB_ROOM) {
        startMainScene();
        scenes().setSceneValue(SceneManager::SCENE_FLAG_PROFILE_FROM, from);
        changeTabAndWait(TAB_PROFILE);
        return currentLayer<ProfileLayer>();
    }
};

TEST_F(ProfileScreenTest, TheStandingReadsTheFameWithSeparatorsTheRankNicknameAndUnit) {
    GameManager* const game = gameState();
    // Seven digits need two separators, so a fault in repeating the grouping would show. The star
    // in the unit name checks that such characters reach the label unchanged.
    startFromSaved(*game, {{"fame", 1234567}, {"unitName", std::string("ぽめるね★ガールズ")}});
    const ProfileLayer* const profile = openProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getFameLabel()->getString(), "総合人気 1,234,567");
    // Rank, nickname and jacket are compared with what the model works out for this fame, so a
    // change to the fame steps does not break the test.
    EXPECT_EQ(profile->getRankLabel()->getString(), std::to_string(game->fame().getCurrentRank()));
    EXPECT_EQ(profile->getNicknameLabel()->getString(),
              getTextNickname(game->fame().getCurrentNicknameType()));
    EXPECT_EQ(profile->getUnitNameLabel()->getString(), "ぽめるね★ガールズ");
    EXPECT_EQ(profile->getJacketType(), game->fame().getCurrentJacketType());
    EXPECT_EQ(profile->getJacketSprite()->getName(),
              getResourceProfileJacketName(game->fame().getCurrentJacketType()));
}

TEST_F(ProfileScreenTest, TheBonusLinesAddTheClearsAndTheGoods) {
    GameManager* const game = gameState();
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTCARD, true);
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTER, true);
    startFromSaved(*game, {{"unitGenerationNum", 1}});
    const ProfileLayer* const profile = openProfile();
    ASSERT_NE(profile, nullptr);
    // One finished generation gives 100 and the postcard and poster together give 30. The parts
    // are added, not multiplied: 100 + 30 = 130.
    EXPECT_EQ(profile->getTotalBonusLabel()->getString(), "人気ボーナス　＋130％");
    EXPECT_EQ(profile->getBonusDetailLabel()->getString(),
              "クリアボーナス ＋100％　物販ボーナス ＋30％");
}

TEST_F(ProfileScreenTest, OnlyATouchThatStartsAndEndsOnTheJacketEnlargesIt) {
    struct Case {
        bool beganOnJacket;
        bool endedOnJacket;
        bool enlarged;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    ProfileLayer* const profile = openProfile();
    ASSERT_NE(profile, nullptr);
    // Both points are worked out once, while the jacket has its normal place, and serve for all
    // the cases.
    const engine::Vec2 onJacket = centreOf(profile->getJacketSprite());
    const engine::Vec2 offJacket{320, 260};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beganOnJacket << c.endedOnJacket);
        touch(Phase::Began, c.beganOnJacket ? onJacket : offJacket);
        touch(Phase::Ended, c.endedOnJacket ? onJacket : offJacket);
        EXPECT_EQ(profile->getPortraitBackdrop() != nullptr, c.enlarged);
        // In the first case this tap closes the enlarged jacket and clears the way for the next
        // one. In the other two nothing is open, and the tap must not open anything either.
        tap(offJacket);
        EXPECT_EQ(profile->getPortraitBackdrop(), nullptr) << "any tap closes it";
    }
}

TEST_F(ProfileScreenTest, TheEnlargedJacketCarriesItsLabelsAboveTheBackdrop) {
    ProfileLayer* const profile = openProfile();
    ASSERT_NE(profile, nullptr);
    tapNode(profile->getJacketSprite());
    const engine::Sprite* const backdrop = profile->getPortraitBackdrop();
    ASSERT_NE(backdrop, nullptr);
    // The backdrop hangs on the main scene, not on the profile layer, so it can cover what lies
    // outside that layer.
    EXPECT_EQ(backdrop->getParent(), main);
    EXPECT_EQ(backdrop->getGlobalZOrder(), 10.0f);
    const engine::Node* const jacket = backdrop->getChildByTag(ProfileLayer::TAG_ENLARGED_JACKET);
    ASSERT_NE(jacket, nullptr);
    const std::string nickname = getTextNickname(gameState()->fame().getCurrentNicknameType());
    // The search takes a mutable node, while the jacket is held here as const; the cast only
    // bridges the two.
    const engine::Node* const label = findNode(nickname, const_cast<engine::Node*>(jacket));
    ASSERT_NE(label, nullptr);
    // The label has a global order of its own, one above the backdrop's 10; with a lower one it
    // would be drawn underneath.
    EXPECT_EQ(label->getGlobalZOrder(), 11.0f);
    EXPECT_EQ(countHostCalls("Native_AdBannerHide"), 1);
}

TEST_F(ProfileScreenTest, BackReturnsToWhereTheProfileWasOpenedFrom) {
    CollectionLayer* const album = openCollection();
    ASSERT_NE(album, nullptr);
    // The profile is opened through the album's own icon and the test sets no flag, so the album
    // itself has to record where the player came from.
    tapIcon(album, COLLECTION_PAGE_IDOL, CollectionLayer::TAG_PROFILE_ICON);
    step(MainScene::TAB_SHOW_DELAY);
    ASSERT_EQ(main->getCurrentTab(), TAB_PROFILE);
    tapNode(findNode("profile_back_button.png", main->getCurrentLayer()));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION);
    ASSERT_NE(currentLayer<CollectionLayer>(), nullptr);
    // Going back must restore the page of the album as well as its tab.
    EXPECT_EQ(currentLayer<CollectionLayer>()->getCurrentPage(), COLLECTION_PAGE_IDOL);

    changeTabAndWait(TAB_ROOM);
    // The callback is called directly with no sender, so it must not depend on the item that was
    // pressed.
    static_cast<RoomLayer*>(main->getLayer(TAB_ROOM))->profileButtonCallback(nullptr);
    step(MainScene::TAB_SHOW_DELAY);
    ASSERT_EQ(main->getCurrentTab(), TAB_PROFILE);
    tapNode(findNode("profile_back_button.png", main->getCurrentLayer()));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_EQ(sceneValue(SceneManager::SCENE_FLAG_PROFILE_FROM), 0);
}

TEST_F(ProfileScreenTest, ThePostedJacketIsAPngOfTheJacketWithBothLabels) {
    // The jacket picture is one flat opaque grey and the title picture is fully transparent. Any
    // pixel of another colour in the posted file therefore comes from a label.
    constexpr engine::Color4B GREY{40, 40, 40, 255};
    const int jacketType = gameState()->fame().getCurrentJacketType();
    // Both pictures are written before the profile opens, so that it finds them when it loads the
    // jacket.
    writePicture(getResourceProfileJacketName(jacketType), 640, 640, GREY);
    writePicture(getResourceJacketTitleName(jacketType), 640, 640, {0, 0, 0, 0});
    startFromSaved(*gameState(), {{"unitName", std::string("ぽめるね★ガールズ")}});
    ProfileLayer* const profile = openProfile();
    ASSERT_NE(profile, nullptr);
    tapNode(profile->getTwitterMenu()->getChildren().front());

    EXPECT_EQ(lastCallText("Native_TwitterPost", 0),
              getTextShareProfile("ぽめるね★ガールズ",
                                  getTextNickname(gameState()->fame().getCurrentNicknameType())));
    const std::filesystem::path posted = lastCallText("Native_TwitterPost", 1);
    EXPECT_EQ(posted.parent_path(), folder / "data");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix of the file name.
    EXPECT_EQ(posted.filename().string().rfind("screenshot_", 0), 0u) << posted;
    const engine::RefPtr<engine::Texture> picture = engine::ImageIO::loadImage(posted.string());
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->getWidth(), 640);
    ASSERT_EQ(picture->getHeight(), 640);
    // Rows from the top: the nickname stands on y = 522 of the jacket, the unit name on y = 482.
    const auto inkedPixels = [&picture, GREY](int top, int bottom) {
        // Counts the pixels that are not grey in rows top up to but not including bottom, and only
        // in the left half of the picture.
        int inked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 320; ++x) {
                inked += picture->getStraightPixel(x, y) != GREY ? 1 : 0;
            }
        }
        return inked;
    };
    // Both labels lie above row 200, so the rest of the left half must be untouched grey.
    EXPECT_EQ(inkedPixels(200, 640), 0) << "the jacket itself";
    // Rows count down while y counts up, so y 524 to 552 becomes rows 88 to 115. The unit name
    // below is sought in rows 128 to 155; the bands do not overlap, so neither label can pass for
    // the other.
    EXPECT_GT(inkedPixels(640 - 552, 640 - 524), 100) << "the nickname";
    EXPECT_GT(inkedPixels(640 - 512, 640 - 484), 100) << "the unit name";
}

}  // namespace
