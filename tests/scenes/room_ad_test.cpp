#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "platform/RecordingHost.h"
#include "tests/scenes/room_test_support.h"

namespace {

constexpr char ACTIVITY[] = "varnek/lomat/pomerune/MainActivity";
constexpr char HTTP_UTILS[] = "varnek/lomat/util/HttpUtils";

TEST_F(RoomTest, TheFeverChanceOfTheOfferGrowsOverTheFirstYear) {
    struct Case {
        int month;
        int generation;
        int threshold;
    };
    // A draw of 0..100 at or above the threshold offers fever: 51 in 101 at first, 91 in 101
    // from the thirteenth month on.
    const Case cases[] = {
        {0, 0, 50}, {1, 0, 46}, {6, 0, 30}, {11, 0, 13}, {12, 0, 10}, {0, 1, 10}, {5, 3, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomLayer::getInsentiveFeverThreshold(c.month, c.generation), c.threshold)
            << c.month << " " << c.generation;
    }
}

class RoomAdCharacterTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", true);
        host->answer(HTTP_UTILS, "Native_GetBoolPronounce", "(Ljava/lang/String;Z)Z", false);
        // The remote setting is read when the room is built.
        changeTabAndWait(TAB_POWERUP);
        main->finLayer(TAB_ROOM);
        ASSERT_TRUE(main->initRoom(main->getContentRect()));
        room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
        changeTabAndWait(TAB_ROOM);
        rebuildRoom(MONTH_APRIL, 0, 0);
    }
};

TEST_F(RoomAdCharacterTest, TheAdvertisingCharacterWalksInTheCorridorAndLeavesAfterThirtySeconds) {
    ASSERT_FALSE(room->isAdButtonMode());
    step(0.1f);
    OtakuCharacter* const chara = room->getAdChara();
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(chara->getOtakuType(), RoomLayer::AD_OTAKU_TYPE);
    EXPECT_EQ(chara->getTag(), RoomLayer::TAG_CORRIDOR_FAN);
    EXPECT_EQ(getGameManager()->getAppearingOtaNum(), 0) << "it is no fan of the model";

    step(0.5f, 60);
    EXPECT_NE(room->getAdChara(), nullptr);
    step(0.5f, 3);
    EXPECT_EQ(room->getAdChara(), nullptr);
    EXPECT_TRUE(corridorFans().empty());
    step(0.5f, 50);
    EXPECT_EQ(room->getAdChara(), nullptr) << "the next offer waits a minute after this one";
    step(0.5f, 10);
    EXPECT_NE(room->getAdChara(), nullptr);
}

TEST_F(RoomAdCharacterTest, TappingTheCharacterOpensTheWindowAndBlocksFanTapsUntilItCloses) {
    step(0.1f);
    OtakuCharacter* const chara = room->getAdChara();
    ASSERT_NE(chara, nullptr);
    step(1.0f);
    chara->stopAllActions();

    tapNode(chara);

    ASSERT_NE(room->getAdWindow(), nullptr);
    EXPECT_EQ(room->getAdChara(), nullptr);
    EXPECT_TRUE(room->isBusy());
    EXPECT_FALSE(room->isOtakuTouchEnabled());
    EXPECT_EQ(room->getDimLayer()->getOpacity(), 127);

    room->adNoButtonCallback(nullptr);
    EXPECT_EQ(room->getAdWindow(), nullptr);
    EXPECT_FALSE(room->isBusy());
    EXPECT_EQ(room->getDimLayer()->getOpacity(), 0);
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
}

}  // namespace
