// Spending money through touches: a fan kind and a goods item bought on the power-up screen, and
// what the room shows of them afterwards.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "characters/OtakuCharacter.h"
#include "scenes/MainScene.h"
#include "scenes/PowerupLayer.h"
#include "scenes/RoomLayer.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"

namespace {

// Buys one fan kind and one goods item by touch and follows the money through the wallet, the save
// and the label on the screen. Each purchase goes through buyRow, which leaves no alert open, so
// the next row or tab can be tapped. The steps depend on each other: the second purchase spends
// what the first one left, and the room checks at the end need both, the new fan's seat from the
// first and the raised love from the second.
constexpr int MONEY = 1000;
constexpr int GIRL_STUDENT_PRICE = 200;
constexpr int POSTCARD_PRICE = 400;

class PowerupE2eTest : public E2eGame {
  protected:
    // Taps the row and answers the confirmation with OK and the result with OK.
    void buyRow(const std::string& rowPicture, const std::string& shotName) {
        // The short wait gives the confirmation time to open before it is photographed and
        // answered.
        ASSERT_EQ(drive({ScriptStep::tapNode(rowPicture), ScriptStep::wait(0.1f)}), "");
        keepScreenshot(shotName + "_confirmation.png");
        // This answer makes the purchase; the alert that follows only reports it, and has to be
        // closed before another touch can reach the page.
        ASSERT_EQ(
            drive({ScriptStep::alert(PowerupLayer::CONFIRM_BUTTON_OK), ScriptStep::wait(0.2f)}),
            "");
        keepScreenshot(shotName + "_result.png");
        ASSERT_EQ(drive({ScriptStep::alert(0), ScriptStep::wait(0.1f)}), "");
    }
    void showPage(const std::string& tabPicture, const std::string& shotName) {
        ASSERT_EQ(drive({ScriptStep::tapNode(tabPicture), ScriptStep::wait(0.1f)}), "");
        keepScreenshot(shotName);
    }
};

TEST_F(PowerupE2eTest, AFanKindAndGoodsBoughtWithTouchesShowInTheRoom) {
    saveGame([](GameManager& saved) {
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            saved.progress().tutorialEnded(tutorial);
        }
        saved.progress().setStoryShown(MONTH_APRIL + 18);
        startFromSaved(saved, {{"money", MONEY}});
        // The corridor starts with boy students only, because the last check taps one of them and
        // its expected love holds for that kind alone.
        saved.crowd().setCorridor(std::vector<int>(3, FAN_BOY_STUDENT));
    });
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    runSeconds(1.0f);

    ASSERT_EQ(drive({ScriptStep::tapNode("tab_powerup.png"), ScriptStep::wait(0.1f)}), "");
    // The cast gives null when another layer is current, so the check below also proves that the
    // power-up tab was opened.
    auto* const powerup = dynamic_cast<PowerupLayer*>(main->getCurrentLayer());
    ASSERT_NE(powerup, nullptr);
    EXPECT_EQ(powerup->getCurrentPage(), POWERUP_PAGE_FAN) << "the tutorial's page";
    keepScreenshot("fan_page_tutorial.png");

    buyRow("powerup_fan_icon_2.png", "fan");
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(game->wallet().getMoney(), MONEY - GIRL_STUDENT_PRICE);
    // buyRow has closed the result by now, but the save is read without any further step that
    // could have written it.
    EXPECT_EQ(savedInt("money"), MONEY - GIRL_STUDENT_PRICE) << "saved before the result";
    EXPECT_FALSE(powerup->getIsOnFirstBuyAlertView());
    keepScreenshot("fan_page_bought.png");

    showPage("powerup_tab_3.png", "goods_page.png");
    buyRow("powerup_goods_icon_1.png", "goods");
    EXPECT_TRUE(game->getShop().isBought(SHOP_GOODS, GOODS_POSTCARD));
    EXPECT_EQ(game->wallet().getMoney(), MONEY - GIRL_STUDENT_PRICE - POSTCARD_PRICE);
    // 1000 - 200 - 400 leaves 400. The label read here belongs to the event page while the goods
    // page is open, so a purchase must renew the money on the other pages too.
    EXPECT_EQ(powerup->getMoneyLabel(POWERUP_PAGE_EVENT)->getString(), "現在の部費：400ゼニー");
    showPage("powerup_tab_1.png", "event_page.png");
    // The free offer closes the event list.
    ASSERT_EQ(drive({ScriptStep::drag({320, 300}, {320, 1000}, 0.2f), ScriptStep::wait(2.0f)}), "");
    EXPECT_NE(ScriptDriver::findVisibleNode("adventure_list_ad.png"), nullptr);
    keepScreenshot("event_page_bottom.png");
    showPage("powerup_tab_4.png", "room_page.png");

    ASSERT_EQ(drive({ScriptStep::tapNode("tab_room.png"), ScriptStep::wait(0.5f)}), "");
    auto* const room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
    ASSERT_EQ(main->getCurrentTab(), TAB_ROOM);
    int seatedGirls = 0;
    // Counts only children that are fans, carry the tag of a room fan and are of the new kind. For
    // a child that is no fan the cast gives null, and the condition stops before its kind is read.
    for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
        const auto* const fan = dynamic_cast<const OtakuCharacter*>(child.get());
        seatedGirls += fan && child->getTag() == RoomLayer::TAG_ROOM_FAN &&
                               fan->getOtakuType() == FAN_GIRL_STUDENT
                           ? 1
                           : 0;
    }
    EXPECT_EQ(seatedGirls, 1) << "the new kind sits in the room at once";
    keepScreenshot("room_after_buying.png");

    // The postcard's love bonus: a boy student's tap earns 10 % more.
    OtakuCharacter* const fan = roamingCorridorFan(room);
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->getOtakuType(), FAN_BOY_STUDENT);
    // Love is compared before and after the tap, so what was earned earlier does not matter.
    const int love = game->calendar().getLove();
    loop->tap(ScriptDriver::worldCentre(*fan));
    // In tenths of a point: a boy student's tap earns 20, and the postcard's 10 % adds 2, which
    // makes 22.
    EXPECT_EQ(game->calendar().getLove() - love, 22);
}

}  // namespace
