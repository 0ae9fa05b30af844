/*
 * Checks what the room displays about the state of the game: the love popup, the gauge and labels
 * of the status header, the balloons, the timing of the cheers and the drawing order of the fans.
 * Most tests change the saved state or rebuild the room for a month, ask for a redraw and then
 * step the clock to see the animation part-way or finished. Nodes are found by the name of their
 * picture, so renaming a picture breaks the lookup. Love is kept in tenths, which is why the
 * amounts shown are a tenth of those stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/GameTables.h"
#include "scenes/RoomBalloon.h"
#include "tests/scenes/room_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char HEADER[] = "status.png";
constexpr char GAUGE[] = "status_exp_gauge.png";

// One picture of the popup's row, with its x measured from the popup node.
struct PopupPart {
    std::string picture;
    float x;
};

// Keeps the order of the children, which the caller compares index by index; the popup must
// therefore add its pictures from the last digit leftwards.
std::vector<PopupPart> popupParts(const engine::Node* popup) {
    std::vector<PopupPart> parts;
    for (const engine::RefPtr<engine::Node>& child : popup->getChildren()) {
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
    // 1234 tenths read 123.4. The last digit stands at 0, the point at -23 and the next digit at
    // -46, and from there each picture is 32 further left, ending with the plus at -142. The node
    // is moved right to balance the row: 320 + (40 + 142) / 2 = 411, and 379 for the shorter 2.0.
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
    const engine::Node* popup = nullptr;
    for (const Case& c : cases) {
        room->getStatusHeader().showExpPopup(c.love);
        // Entry 1 is the point in both cases. The two amounts use different picture sets, so the
        // second search cannot find the first popup by mistake.
        const engine::Node* const point = roomNode(c.parts[1].picture);
        ASSERT_NE(point, nullptr) << c.love;
        popup = point->getParent();
        const std::vector<PopupPart> parts = popupParts(popup);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.love;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].picture, c.parts[i].picture) << c.love;
            EXPECT_EQ(parts[i].x, c.parts[i].x) << c.love;
        }
        // Read before any time passes, so this is the starting place; the popup then rises 70
        // units within half a second.
        EXPECT_EQ(popup->getPosition(), engine::Vec2(c.nodeX, 280.0f));
    }
    step(0.5f);
    EXPECT_EQ(popup->getPositionY(), 350.0f);
}

TEST_F(RoomTest, TheGaugeGrowsUpOverHalfASecondAndJumpsDown) {
    GameManager* const game = gameState();
    const engine::Node* const gauge = roomNode(GAUGE);
    ASSERT_NE(gauge, nullptr);
    // Half the need should fill half the gauge. The exact comparisons hold only while April's need
    // divides evenly by 2 and by 10, as the integer division drops any remainder.
    startFromSaved(*game, {{"love", game->calendar().getNeedLoveToNextMonth(MONTH_APRIL) / 2}});
    room->drawRefreshStatus();
    // The redraw only starts the growth, so nothing has moved until the clock is stepped.
    EXPECT_EQ(gauge->getScaleX(), 0.0f);
    step(0.25f);
    // Steady growth would stand near 0.25 here; the wide limits prove that it is under way without
    // fixing its exact course.
    EXPECT_GT(gauge->getScaleX(), 0.1f);
    EXPECT_LT(gauge->getScaleX(), 0.4f);
    step(0.3f);
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 0.5f);

    startFromSaved(*game, {{"love", game->calendar().getNeedLoveToNextMonth(MONTH_APRIL) / 10}});
    room->drawRefreshStatus();
    // No step comes between the redraw and this check, so a shrinking gauge has to take its new
    // size at once.
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 0.1f);
}

TEST_F(RoomTest, AfterTheYearTheLoveStandsAloneOverAFullGauge) {
    struct Case {
        int month;
        int fame;
        bool alone;
    };
    // Just under the fame of the true end the love stands alone. At that fame the month after the
    // year has a need to reach again, and the month after that one has none, whatever the fame.
    const Case cases[] = {
        {MONTH_YEAR_OVER, FAME_OF_TRUE_END - 1, true},
        {MONTH_YEAR_OVER, FAME_OF_TRUE_END, false},
        {MONTH_AFTER_YEAR_OVER, FAME_OF_TRUE_END, true},
    };
    GameManager* const game = gameState();
    for (const Case& c : cases) {
        startFromSaved(*game, {{"love", 12340}, {"fame", c.fame}});
        rebuildRoom(c.month, 0, 0);
        engine::Node* const gauge = roomNode(GAUGE);
        ASSERT_NE(gauge, nullptr);
        // Emptied by hand, so that a full gauge afterwards can come only from the redraw and not
        // from an earlier one.
        gauge->setScaleX(0.0f);
        room->drawRefreshStatus();
        step(0.5f);
        const int need = game->calendar().getNeedLoveToNextMonth(c.month) / 10;
        // A need of -1 asks the catalogue for the text without a need. The stored 12340 tenths
        // appear as 1234, and the need is divided by ten to match.
        EXPECT_NE(labelShowing(roomNode(HEADER), c.alone ? getTextStatusLove(1234, -1)
                                                         : getTextStatusLove(1234, need)),
                  nullptr)
            << c.month;
        if (c.alone) {
            EXPECT_FLOAT_EQ(gauge->getScaleX(), 1.0f) << c.month;
        }
    }
}

TEST_F(RoomTest, TheMonthPlateShrinksItsFontForTwoDigitMonths) {
    rebuildRoom(MONTH_OCTOBER, 0, 0);
    const engine::Label* october =
        labelShowing(roomNode(HEADER), getTextStatusMonth(MONTH_OCTOBER));
    ASSERT_NE(october, nullptr);
    // Two digits take more width, so the font drops from 72 to 60 and the label moves 8 to the
    // left; its height stays the same.
    EXPECT_EQ(october->getFontSize(), 60.0f);
    EXPECT_EQ(october->getPosition(), engine::Vec2(44.0f, 52.0f));
    rebuildRoom(MONTH_JANUARY, 0, 0);
    const engine::Label* january =
        labelShowing(roomNode(HEADER), getTextStatusMonth(MONTH_JANUARY));
    ASSERT_NE(january, nullptr);
    EXPECT_EQ(january->getFontSize(), 72.0f);
    EXPECT_EQ(january->getPosition(), engine::Vec2(52.0f, 52.0f));
}

TEST_F(RoomTest, BalloonsComeMoreOftenAndLikelierAsTheYearGoesOn) {
    EXPECT_FLOAT_EQ(RoomBalloon::getBalloonInterval(MONTH_APRIL), 3.0f);
    EXPECT_DOUBLE_EQ(RoomBalloon::getBalloonChance(MONTH_APRIL), 0.3);
    // The figures fit a straight line with twelve of thirteen steps taken: 3 - 2 * 12/13 = 1.1538
    // seconds, and 0.3 + 0.6 * 12/13 = 0.8538.
    EXPECT_NEAR(RoomBalloon::getBalloonInterval(MONTH_YEAR_OVER), 1.1538f, 1e-4);
    EXPECT_NEAR(RoomBalloon::getBalloonChance(MONTH_YEAR_OVER), 0.8538, 1e-4);

    // This one node is watched through both rebuilt rooms below, so rebuilding must leave it
    // alive.
    const engine::Node* const balloon = roomNode("balloon_bottom_part.png")->getParent();
    // Within one interval of the room clock no balloon is tried.
    step(0.5f, 5);
    // Five steps make 2.5 seconds, still short of April's interval of 3.
    EXPECT_FALSE(balloon->isVisible());

    // Over the same two minutes of the room clock, the year's end sees far more balloons than
    // April; each says a line and goes after three seconds.
    const auto countBalloons = [&](int month) {
        rebuildRoom(month, 0, 0);
        int shown = 0;
        int framesShown = 0;
        // 1200 steps of a tenth of a second make the two minutes.
        for (int i = 0; i < 1200; ++i) {
            step(0.1f);
            if (!balloon->isVisible()) {
                framesShown = 0;
                continue;
            }
            // Only the first visible frame after a hidden one counts as a new balloon. Two
            // balloons with no hidden frame between them would count as one and break the limit of
            // frames below.
            if (framesShown++ == 0) {
                ++shown;
                EXPECT_EQ(labelShowing(balloon, ""), nullptr) << "a balloon says a line";
            }
            EXPECT_LE(framesShown, 35) << "a balloon goes after three seconds";
        }
        return shown;
    };
    const int april = countBalloons(MONTH_APRIL);
    const int yearEnd = countBalloons(MONTH_YEAR_OVER);
    // Two minutes hold at most about 40 tries in April, and at a chance of 0.3 that is some 12
    // balloons on average. The low limits here and below leave room for chance.
    EXPECT_GE(april, 3);
    EXPECT_GT(yearEnd, april * 3 / 2) << april << " in April";
}

TEST_F(RoomTest, CheeringWaitsForTheNextWholeSecondOfTheRoomClock) {
    // This room is never added to the scene, so its clock moves only by the update called here.
    const engine::RefPtr<RoomLayer> alone = RoomLayer::create();
    alone->initLayer(main, main->getContentRect());
    alone->update(12.25f);
    EXPECT_FLOAT_EQ(alone->getSecSinceNextCheerAnimationStart(), 0.75f);

    const engine::RefPtr<RoomLayer> onTheSecond = RoomLayer::create();
    onTheSecond->initLayer(main, main->getContentRect());
    onTheSecond->update(12.0f);
    // Exactly on a second the wait is a whole second, not zero; at 12.25 it was the 0.75 left
    // until 13.
    EXPECT_FLOAT_EQ(onTheSecond->getSecSinceNextCheerAnimationStart(), 1.0f);

    // Off the scene graph nothing takes them down: stop their actions while they are whole.
    alone->cleanup();
    onTheSecond->cleanup();
}

TEST_F(RoomTest, FansAreDrawnBehindTheIdolsLowerOnesInFront) {
    // The order is -(1000 * y + x), so a smaller y gives a larger order and is drawn in front. x
    // decides only between equal heights, which holds while it stays below 1000.
    EXPECT_EQ(RoomLayer::calcZOrderOfChara({640.0f, 110.0f}), -110640);
    rebuildRoom(MONTH_MAY, 3, 16);
    // A step of no time lets the room place and order its fans without moving them on.
    step(0.0f);
    for (const OtakuCharacter* fan : corridorFans()) {
        // The wall's order divides the fans: those in the corridor are drawn over it and the
        // seated ones behind it.
        EXPECT_GT(fan->getLocalZOrder(), room->getWallSprite()->getLocalZOrder());
    }
    for (const OtakuCharacter* fan : seatedFans()) {
        EXPECT_LT(fan->getLocalZOrder(), room->getWallSprite()->getLocalZOrder());
        EXPECT_LT(fan->getLocalZOrder(), 4);
    }
}

}  // namespace
