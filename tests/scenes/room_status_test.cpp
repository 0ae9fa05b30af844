#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/GameTables.h"
#include "tests/scenes/room_test_support.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

struct PopupPart {
    std::string picture;
    float x;
};

std::vector<PopupPart> popupParts(const RoomLayer* room) {
    std::vector<PopupPart> parts;
    for (const engine::RefPtr<engine::Node>& child : room->getPopupNode()->getChildren()) {
        parts.push_back({child->getName(), child->getPositionX()});
    }
    return parts;
}

TEST_F(RoomTest, ThePopupDrawsTenthsBehindAPointAndCentresTheRow) {
    struct Case {
        int love;
        std::vector<PopupPart> parts;
        float nodeX;
    };
    const Case cases[] = {
        {1234,
         {{"number_4_4.png", 0},
          {"number_4_dot.png", -23},
          {"number_4_3.png", -46},
          {"number_4_2.png", -78},
          {"number_4_1.png", -110},
          {"number_4_plus.png", -142}},
         320.0f + (40.0f + 142.0f) * 0.5f},
        {20,
         {{"number_1_0.png", 0},
          {"number_1_dot.png", -23},
          {"number_1_2.png", -46},
          {"number_1_plus.png", -78}},
         320.0f + (40.0f + 78.0f) * 0.5f},
    };
    for (const Case& c : cases) {
        room->showExpPopup(c.love);
        const std::vector<PopupPart> parts = popupParts(room);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.love;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].picture, c.parts[i].picture) << c.love;
            EXPECT_EQ(parts[i].x, c.parts[i].x) << c.love;
        }
        EXPECT_EQ(room->getPopupNode()->getPosition(), engine::Vec2(c.nodeX, 280.0f));
    }
    step(0.5f);
    EXPECT_EQ(room->getPopupNode()->getPositionY(), 350.0f);
}

TEST_F(RoomTest, TheGaugeGrowsUpOverHalfASecondAndJumpsDown) {
    GameManager* const game = getGameManager();
    game->love = game->getNeedLoveToNextMonth(MONTH_APRIL) / 2;
    room->drawRefreshLove();
    EXPECT_EQ(room->getGaugeFill()->getScaleX(), 0.0f);
    step(0.25f);
    EXPECT_GT(room->getGaugeFill()->getScaleX(), 0.1f);
    EXPECT_LT(room->getGaugeFill()->getScaleX(), 0.4f);
    step(0.3f);
    EXPECT_FLOAT_EQ(room->getGaugeFill()->getScaleX(), 0.5f);

    game->love = game->getNeedLoveToNextMonth(MONTH_APRIL) / 10;
    room->drawRefreshLove();
    EXPECT_FLOAT_EQ(room->getGaugeFill()->getScaleX(), 0.1f);
}

TEST_F(RoomTest, AfterTheYearTheLoveStandsAloneOverAFullGauge) {
    struct Case {
        int month;
        int fame;
        bool alone;
    };
    const Case cases[] = {
        {MONTH_YEAR_OVER, FAME_OF_TRUE_END - 1, true},
        {MONTH_YEAR_OVER, FAME_OF_TRUE_END, false},
        {MONTH_AFTER_YEAR_OVER, FAME_OF_TRUE_END, true},
    };
    GameManager* const game = getGameManager();
    for (const Case& c : cases) {
        game->love = 12340;
        game->fame = c.fame;
        rebuildRoom(c.month, 0, 0);
        room->getGaugeFill()->setScaleX(0.0f);
        room->drawRefreshLove();
        step(0.5f);
        const int need = game->getNeedLoveToNextMonth(c.month) / 10;
        EXPECT_EQ(room->getLoveLabel()->getString(),
                  c.alone ? getTextStatusLove(1234, -1) : getTextStatusLove(1234, need))
            << c.month;
        if (c.alone) {
            EXPECT_FLOAT_EQ(room->getGaugeFill()->getScaleX(), 1.0f) << c.month;
        }
    }
}

TEST_F(RoomTest, TheMonthPlateShrinksItsFontForTwoDigitMonths) {
    rebuildRoom(MONTH_OCTOBER, 0, 0);
    EXPECT_EQ(room->getMonthLabel()->getFontSize(), 60.0f);
    EXPECT_EQ(room->getMonthLabel()->getPosition(), engine::Vec2(44.0f, 52.0f));
    rebuildRoom(MONTH_JANUARY, 0, 0);
    EXPECT_EQ(room->getMonthLabel()->getFontSize(), 72.0f);
    EXPECT_EQ(room->getMonthLabel()->getPosition(), engine::Vec2(52.0f, 52.0f));
}

TEST_F(RoomTest, BalloonsComeMoreOftenAndLikelierAsTheYearGoesOn) {
    EXPECT_FLOAT_EQ(RoomLayer::getBalloonInterval(MONTH_APRIL), 3.0f);
    EXPECT_DOUBLE_EQ(RoomLayer::getBalloonChance(MONTH_APRIL), 0.3);
    EXPECT_NEAR(RoomLayer::getBalloonInterval(MONTH_YEAR_OVER), 1.1538f, 1e-4);
    EXPECT_NEAR(RoomLayer::getBalloonChance(MONTH_YEAR_OVER), 0.8538, 1e-4);

    // Within one interval of the room clock no balloon is tried; over many, some show.
    step(0.5f, 5);
    EXPECT_FALSE(room->getBalloonRoot()->isVisible());
    bool shown = false;
    for (int i = 0; i < 600 && !shown; ++i) {
        step(0.1f);
        shown = room->getBalloonRoot()->isVisible();
    }
    ASSERT_TRUE(shown);
    EXPECT_FALSE(room->getBalloonLabel()->getString().empty());
    step(3.5f);
    EXPECT_FALSE(room->getBalloonRoot()->isVisible());
}

TEST_F(RoomTest, CheeringWaitsForTheNextWholeSecondOfTheRoomClock) {
    const engine::RefPtr<RoomLayer> alone = RoomLayer::create();
    alone->initLayer(main, main->getContentRect());
    alone->update(12.25f);
    EXPECT_FLOAT_EQ(alone->getSecSinceNextCheerAnimationStart(), 0.75f);

    const engine::RefPtr<RoomLayer> onTheSecond = RoomLayer::create();
    onTheSecond->initLayer(main, main->getContentRect());
    onTheSecond->update(12.0f);
    EXPECT_FLOAT_EQ(onTheSecond->getSecSinceNextCheerAnimationStart(), 1.0f);

    // Off the scene graph nothing takes them down: stop their actions while they are whole.
    alone->cleanup();
    onTheSecond->cleanup();
}

TEST_F(RoomTest, FansAreDrawnBehindTheIdolsLowerOnesInFront) {
    EXPECT_EQ(RoomLayer::calcZOrderOfChara({640.0f, 110.0f}), -110640);
    rebuildRoom(MONTH_MAY, 3, 16);
    step(0.0f);
    for (const OtakuCharacter* fan : corridorFans()) {
        EXPECT_GT(fan->getLocalZOrder(), room->getWallSprite()->getLocalZOrder());
    }
    for (const OtakuCharacter* fan : seatedFans()) {
        EXPECT_LT(fan->getLocalZOrder(), room->getWallSprite()->getLocalZOrder());
        EXPECT_LT(fan->getLocalZOrder(), 4);
    }
}

}  // namespace
