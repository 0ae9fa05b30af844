// The power-up screen of a fresh game: only the second fan kind may be bought, everything else is
// grey and refuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/powerup_test_support.h"
#include "ui/Sound.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Adds no set-up of its own: the tests rely on PowerupTest to supply a game that nothing has been
// bought in yet.
class PowerupTutorialTest : public PowerupTest {};

TEST_F(PowerupTutorialTest, AFreshGameOpensOnTheFanPageWithOnlyTheSecondFanKindInColour) {
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentPage(), POWERUP_PAGE_FAN);
    EXPECT_TRUE(layer->getPageBackground(POWERUP_PAGE_FAN)->isVisible());
    EXPECT_FALSE(layer->getPageBackground(POWERUP_PAGE_EVENT)->isVisible());
    EXPECT_FALSE(layer->getIsOnFirstBuyAlertView());
    EXPECT_TRUE(isBgmPlaying());

    // The loop goes through the pages that are not shown as well, and lastItem is inclusive, so a
    // row wrongly lit on a hidden page fails too.
    for (int index = 0; index < POWERUP_PAGE_COUNT; ++index) {
        const auto page = static_cast<PowerupPage>(index);
        const PowerupPageLayout& layout = getPowerupPageLayout(page);
        for (int item = layout.firstItem; item <= layout.lastItem; ++item) {
            // A row is addressed by page and item together, so both are compared; the item number
            // alone would not single out the fan row.
            const bool secondFan = page == POWERUP_PAGE_FAN && item == FAN_GIRL_STUDENT;
            EXPECT_EQ(isGrey(layer->getRow(page, item)), !secondFan)
                << "page " << page << " item " << item;
        }
        EXPECT_EQ(layer->getMoneyLabel(page)->getString(), "現在の部費：200ゼニー");
    }
    // The first kind counts as bought from the start. It is grey like the other refused rows, but
    // it differs by its sold cover and its blank price.
    engine::MenuItem* const firstFan = layer->getRow(POWERUP_PAGE_FAN, FAN_BOY_STUDENT);
    EXPECT_TRUE(hasSoldCover(firstFan));
    EXPECT_EQ(priceLabel(firstFan)->getString(), "");
    EXPECT_EQ(priceLabel(layer->getRow(POWERUP_PAGE_FAN, FAN_GIRL_STUDENT))->getString(),
              "200ゼニー");
}

struct Refusal {
    PowerupPage page;
    int item;
    std::string message;
};

TEST_F(PowerupTutorialTest, EveryOtherRowRefusesUntilTheAlertIsClosed) {
    const Refusal refusals[] = {
        {POWERUP_PAGE_GOODS, GOODS_POSTCARD, TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL},
        {POWERUP_PAGE_FAN, FAN_OLD_NEIGHBOUR, TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL},
        {POWERUP_PAGE_ROOM, 1, TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL},
        {POWERUP_PAGE_EVENT, LIVE_SUMMER_FESTIVAL, TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL},
        // Fans and venues tell what is bought before the tutorial.
        {POWERUP_PAGE_FAN, FAN_BOY_STUDENT, "このファンはすでに購入済みです"},
        {POWERUP_PAGE_EVENT, LIVE_GYMNASIUM, "このライブ会場はすでに購入済みです"},
    };
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(testing::Message() << "page " << refusal.page << " item " << refusal.item);
        // Effects add up over the whole test, so each case measures from the count just before its
        // own tap.
        const int cancels = countEffects("se_cancel.ogg");
        tapRow(layer, refusal.page, refusal.item);
        EXPECT_EQ(lastAlert(), (std::vector<std::string>{"", refusal.message, "OK"}));
        EXPECT_EQ(countEffects("se_cancel.ogg"), cancels + 1);
        EXPECT_FALSE(layer->getTabMenu(POWERUP_PAGE_FAN)->isEnabled()) << "locked while open";
        // This is the one row that could be bought, so finding it disabled shows that the alert
        // blocks buying altogether.
        EXPECT_FALSE(layer->getRow(POWERUP_PAGE_FAN, FAN_GIRL_STUDENT)->isEnabled());

        // The alert has to be closed before the next case, because its tap needs the tabs and rows
        // enabled again.
        closeOneButtonAlert();
        EXPECT_TRUE(layer->getTabMenu(POWERUP_PAGE_FAN)->isEnabled());
        EXPECT_TRUE(layer->getRow(POWERUP_PAGE_FAN, FAN_GIRL_STUDENT)->isEnabled());
    }
    // Checked once after all six refusals, so money taken by any of them would show here.
    EXPECT_EQ(gameState()->wallet().getMoney(), GameManager::NEW_GAME_MONEY);
}

TEST_F(PowerupTutorialTest, TheSecondFanKindAsksFirstAndCancelBuysNothing) {
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    tapRow(layer, POWERUP_PAGE_FAN, FAN_GIRL_STUDENT);
    // The strings are the empty title, the message and then the buttons from left to right; two
    // buttons mark a question, where a refusal has OK alone.
    EXPECT_EQ(lastAlert(),
              (std::vector<std::string>{
                  "", getTextPowerupFanItemDescription(FAN_GIRL_STUDENT) + "\n人気 ＋4.0",
                  "キャンセル", "OK"}));
    EXPECT_EQ(countEffects("se_tap.ogg"), 1) << "the tab of the page shown plays nothing";

    pressAlertButton(PowerupLayer::CONFIRM_BUTTON_CANCEL);
    // Steps past the moment when a result alert would open. Without this wait the count of alerts
    // below would prove nothing, since a late alert would not have come yet.
    step(PowerupLayer::RESULT_ALERT_DELAY);
    EXPECT_FALSE(gameState()->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(gameState()->wallet().getMoney(), GameManager::NEW_GAME_MONEY);
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(layer->getRow(POWERUP_PAGE_FAN, FAN_GIRL_STUDENT)->isEnabled());
}

}  // namespace
