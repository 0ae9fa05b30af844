/*
 * Opens the nickname list from the main scene and checks how the player's fame decides which rank
 * plates are unlocked and what the labels read. The plates are children of the scroll view's
 * container in rank order, and a refresh builds a new list, so plates are looked up again after it
 * and not kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Label.h"
#include "scenes/NicknameLayer.h"
#include "tests/story/screens_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

class NicknameListTest : public BetweenScreensTest {
  protected:
    NicknameLayer* openList() {
        startMainScene();
        changeTabAndWait(TAB_NICKNAME);
        return currentLayer<NicknameLayer>();
    }
    // The plate of rank r: the list holds them from rank 1 on.
    static engine::Node* plateOfRank(const NicknameLayer* layer, int rank) {
        return layer->getScrollView()->getContainer()->getChildren().at(rank - 1).get();
    }
    // The texts on a plate: the rank, the fame needed and the nickname.
    static std::string plateText(const engine::Node* plate, int index) {
        return dynamic_cast<const engine::Label*>(plate->getChildren().at(index).get())
            ->getString();
    }
};

TEST_F(NicknameListTest, AtFameZeroOnlyRankOneIsNamedAndThreePercentIsComplete) {
    const NicknameLayer* const layer = openList();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getFameLabel()->getString(), "0");
    // One unlocked plate of 30 is 3.3 %, shown as 3.
    EXPECT_EQ(layer->getCompleteLabel()->getString(), "3％");

    const engine::Node* const first = plateOfRank(layer, 1);
    EXPECT_EQ(first->getName(), "nickname_plate.png");
    EXPECT_FLOAT_EQ(first->getPositionY(), 2227.5f);
    EXPECT_EQ(plateText(first, 0), "1");
    EXPECT_EQ(plateText(first, 2), getTextNickname(0));

    const engine::Node* const last = plateOfRank(layer, 30);
    EXPECT_EQ(last->getName(), "nickname_plate_locked.png");
    // Rank 1 stands at the top and rank 30 at the foot: (2227.5 - 52.5) / 29 gives an average of
    // 75 between neighbouring plates.
    EXPECT_FLOAT_EQ(last->getPositionY(), 52.5f);
    EXPECT_EQ(plateText(last, 1), "938,690");
    EXPECT_EQ(plateText(last, 2), getTextUnknownNickname());
}

TEST_F(NicknameListTest, ARefreshShowsNewFameAndRebuildsTheList) {
    NicknameLayer* const layer = openList();
    ASSERT_NE(layer, nullptr);
    // The fame changes beneath the open screen; drawRefresh() then brings it to the labels and
    // plates.
    startFromSaved(*gameState(), {{"fame", 60230}});
    layer->drawRefresh();
    EXPECT_EQ(layer->getFameLabel()->getString(), "60,230");
    // Ranks 1 to 11 are unlocked: 11 of 30 is 36.7 %, rounded to 37.
    EXPECT_EQ(layer->getCompleteLabel()->getString(), "37％");
    EXPECT_EQ(plateOfRank(layer, 11)->getName(), "nickname_plate.png");
    EXPECT_EQ(plateOfRank(layer, 12)->getName(), "nickname_plate_locked.png");
    // A rebuild that added the new list without removing the old one would leave two scroll views
    // here.
    int scrollViews = 0;
    for (const auto& child : layer->getListBase()->getChildren()) {
        scrollViews += dynamic_cast<engine::ScrollView*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(scrollViews, 1) << "the old list is gone";
}

TEST_F(NicknameListTest, BackReturnsToTheProfile) {
    ASSERT_NE(openList(), nullptr);
    tapNode(findNode("profile_back_button.png"));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_PROFILE);
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
}

}  // namespace
