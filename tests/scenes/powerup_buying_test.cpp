// Buying on the power-up screen: the purchase and what it changes, too little money, the
// refusals after the tutorial, and the lists keeping their place.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/powerup_test_support.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// A purchase passes through the host twice. Tapping a row opens a confirmation alert, and its OK
// button buys the item or is refused for lack of money; a result or shortage alert follows after a
// short delay. Until that delay has been stepped, lastAlert() still returns the confirmation.
class PowerupBuyingTest : public PowerupTest {
  protected:
    // Taps the row and answers its confirmation with OK.
    static void buy(PowerupLayer* layer, PowerupPage page, int item) {
        tapRow(layer, page, item);
        pressAlertButton(PowerupLayer::CONFIRM_BUTTON_OK);
    }
    int analyticsCount() const { return static_cast<int>(callsOf("Native_Analytics").size()); }
    // Needs at least one recorded event, since back() on an empty vector is undefined; the tests
    // assert the count first.
    std::vector<platform::HostValue> lastAnalytics() const {
        return callsOf("Native_Analytics").back().args;
    }
};

TEST_F(PowerupBuyingTest, BuyingTheSecondFanKindSeatsOneAndEndsTheTutorialGrey) {
    GameManager* const game = gameState();
    game->crowd().setLine({FAN_BOY_STUDENT, FAN_BOY_STUDENT});
    // Clears the badge beforehand, so that its showing later can be put down to the purchase.
    startFromSaved(*game, {{"newBadgeForCollection", false}});
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(main->getCollectionBadge()->isVisible());

    buy(layer, POWERUP_PAGE_FAN, FAN_GIRL_STUDENT);
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_EQ(game->wallet().getMoney(), 0);
    EXPECT_EQ(countEffects("se_unlock.ogg"), 1);
    engine::MenuItem* const row = layer->getRow(POWERUP_PAGE_FAN, FAN_GIRL_STUDENT);
    EXPECT_TRUE(hasSoldCover(row));
    EXPECT_EQ(priceLabel(row)->getString(), "");
    // The money is shared by the pages, so a purchase on one has to update the label on each of
    // them.
    for (int page = 0; page < POWERUP_PAGE_COUNT; ++page) {
        EXPECT_EQ(layer->getMoneyLabel(static_cast<PowerupPage>(page))->getString(),
                  "現在の部費：0ゼニー");
    }
    // The bought kind joins at the end, behind the two fans already in line.
    EXPECT_EQ(game->crowd().getLine(),
              (std::vector<int>{FAN_BOY_STUDENT, FAN_BOY_STUDENT, FAN_GIRL_STUDENT}));
    EXPECT_TRUE(game->hasNewBadgeForCollection());
    EXPECT_TRUE(main->getCollectionBadge()->isVisible());

    // The grey now marks only what is locked.
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_GOODS, GOODS_POSTCARD)));
    // The postcard can be bought now, but the poster after it in the goods list remains locked.
    EXPECT_TRUE(isGrey(layer->getRow(POWERUP_PAGE_GOODS, GOODS_POSTER)));
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_FAN, FAN_OLD_NEIGHBOUR)));
    EXPECT_TRUE(isGrey(layer->getRow(POWERUP_PAGE_FAN, FAN_FIRE_BRIGADE)));
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_ROOM, 1)));
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_EVENT, LIVE_SUMMER_FESTIVAL)));

    // Counted at once; the result follows a moment later and holds the tutorial until closed.
    ASSERT_EQ(analyticsCount(), 1);
    // The action joins the item's number and its name, and the current month total goes along as
    // the value of totalMonth.
    EXPECT_EQ(lastAnalytics(), (std::vector<platform::HostValue>{
                                   std::string("POWERUP_FAN"), std::string("1_女生徒"),
                                   std::string("totalMonth"), game->calendar().getTotalMonth()}));
    // The one alert so far is the confirmation. The first-buy flag is nevertheless set already, so
    // it covers the wait before the result alert as well as the alert itself.
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(layer->getIsOnFirstBuyAlertView());
    step(PowerupLayer::RESULT_ALERT_DELAY);
    EXPECT_EQ(lastAlert(), (std::vector<std::string>{
                               "", "「女生徒」が\nライブを見に来るようになりました！", "OK"}));
    closeOneButtonAlert();
    EXPECT_FALSE(layer->getIsOnFirstBuyAlertView());
}

// The shortage alert's buttons, and the tab each leaves the player on.
struct ShortageAnswer {
    int button;
    TabType tab;
};

// Each parameter runs the whole shortage once, because answering the alert closes it and may
// change the tab.
class PowerupShortageTest : public PowerupBuyingTest,
                            public testing::WithParamInterface<ShortageAnswer> {};

TEST_P(PowerupShortageTest, TooLittleMoneyBuysNothingAndTheShortageAlertOffersTheLives) {
    startFromSaved(*gameState(), {{"money", 150}});
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    // The confirmation appears even with too little money; the amount is checked after OK.
    buy(layer, POWERUP_PAGE_FAN, FAN_GIRL_STUDENT);
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
    EXPECT_EQ(gameState()->wallet().getMoney(), 150);
    EXPECT_FALSE(gameState()->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT));
    EXPECT_FALSE(layer->getIsOnFirstBuyAlertView());
    EXPECT_EQ(alerts().size(), 1u) << "the shortage waits a moment";
    step(0.09f);
    EXPECT_EQ(alerts().size(), 1u) << "the shortage waits a tenth of a second";

    // 0.09 s and 0.02 s make 0.11 s, just past the tenth of a second.
    step(0.02f);
    EXPECT_EQ(lastAlert(), (std::vector<std::string>{"", TEXT_ALERT_POWERUP_MONEY_SHORTAGE, "OK",
                                                     "ミニライブ"}));
    pressAlertButton(GetParam().button);
    // Long enough for a tab change to finish. With the OK button no change is started and the
    // player stays on the power-up tab.
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), GetParam().tab);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PowerupShortageTest,
    testing::Values(ShortageAnswer{PowerupLayer::SHORTAGE_BUTTON_OK, TAB_POWERUP},
                    ShortageAnswer{PowerupLayer::SHORTAGE_BUTTON_LIVE, TAB_LIVE}));

TEST_F(PowerupBuyingTest, AfterTheTutorialEachPageRefusesWhatItCannotSellYet) {
    // The rows cover the two kinds of refusal, already bought and not yet for sale, and the
    // wording differs by page. With only the postcard bought, the uchiwa is refused; the test that
    // scrolls the goods list has the poster bought too and can buy it.
    const struct {
        PowerupPage page;
        int item;
        std::string message;
    } refusals[] = {
        {POWERUP_PAGE_ROOM, 5, "このアイテムはまだ購入できません。\n先に「9人」を購入しましょう！"},
        {POWERUP_PAGE_EVENT, LIVE_MION_MALL, "このライブ会場はまだ購入できません"},
        {POWERUP_PAGE_GOODS, GOODS_POSTCARD, "すでに購入済みです"},
        {POWERUP_PAGE_GOODS, GOODS_UCHIWA, "この物販はまだ購入できません"},
        {POWERUP_PAGE_ROOM, 2, "すでに購入済みです"},
        {POWERUP_PAGE_FAN, FAN_FIRE_BRIGADE, "このファンはまだ購入できません"},
    };
    passTutorial();
    GameManager* const game = gameState();
    // The room flags count from 0 and the page's items from 1, so flags 0 and 1 stand for items 1
    // and 2. That is why item 2 is refused as already bought, while item 5 points to 「9人」, the
    // extension that follows them.
    startFromSaved(*game, {{"hasBoughtRoomType", savedFlags(ROOM_EXTENSION_COUNT, {0, 1})}});
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTCARD, true);
    // Loading the money keeps the flags set above. With this much of it, no refusal below can come
    // from a shortage.
    startFromSaved(*game, {{"money", 100'000}});
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentPage(), POWERUP_PAGE_EVENT);
    EXPECT_TRUE(isGrey(layer->getRow(POWERUP_PAGE_EVENT, LIVE_MION_MALL)));
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_EVENT, LIVE_SUMMER_FESTIVAL)));

    for (const auto& refusal : refusals) {
        SCOPED_TRACE(testing::Message() << "page " << refusal.page << " item " << refusal.item);
        engine::ScrollView* const view = layer->getScrollView(refusal.page);
        // Brings the row's list up to the view's foot, so that the row shows.
        const engine::MenuItem* const row = layer->getRow(refusal.page, refusal.item);
        // A row at y = 500 gives an offset of -500. Without this the row could lie outside the
        // view, where the layer ignores taps. The offset is kept when tapRow() then switches to
        // the page.
        view->setContentOffset({0, -row->getPositionY()});
        tapRow(layer, refusal.page, refusal.item);
        EXPECT_EQ(lastAlert(), (std::vector<std::string>{"", refusal.message, "OK"}));
        // The alert is closed before the next row is tapped, so each refusal is read from an alert
        // of its own.
        closeOneButtonAlert();
    }
    EXPECT_EQ(game->wallet().getMoney(), 100'000);
}

TEST_F(PowerupBuyingTest, APurchaseKeepsTheListWhereItWasScrolled) {
    passTutorial();
    GameManager* const game = gameState();
    startFromSaved(*game, {{"hasBoughtGoodsType",
                            savedFlags(GOODS_TYPE_COUNT, {GOODS_POSTCARD, GOODS_POSTER})}});
    startFromSaved(*game, {{"money", 5000}});
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    tapNode(layer->getTabMenu(POWERUP_PAGE_GOODS)->getChildren().front());
    engine::ScrollView* const view = layer->getScrollView(POWERUP_PAGE_GOODS);
    // 300 away from the minimum offset, so a rebuilt list that went back to that end would be
    // noticed.
    const engine::Vec2 scrolled{0, view->minContainerOffset().y + 300};
    view->setContentOffset(scrolled);

    buy(layer, POWERUP_PAGE_GOODS, GOODS_UCHIWA);
    EXPECT_TRUE(game->getShop().isBought(SHOP_GOODS, GOODS_UCHIWA));
    EXPECT_EQ(game->wallet().getMoney(), 5000 - 1800);
    // The scroll view is asked for again and the old pointer left alone, because a redraw can
    // replace the list.
    EXPECT_EQ(layer->getScrollView(POWERUP_PAGE_GOODS)->getContentOffset(), scrolled);
    EXPECT_TRUE(hasSoldCover(layer->getRow(POWERUP_PAGE_GOODS, GOODS_UCHIWA)));
    // Buying the uchiwa unlocks the goods after it, so the redrawn list has to show that row
    // without grey.
    EXPECT_FALSE(isGrey(layer->getRow(POWERUP_PAGE_GOODS, GOODS_SELF_MADE_ALBUM)));
}

// Unlike a fan, which is counted at the moment of purchase, these items are counted only when the
// result alert appears.
TEST_F(PowerupBuyingTest, TheOtherPagesTellAndCountTheirPurchaseTogetherAMomentLater) {
    const struct {
        PowerupPage page;
        int item;
        std::string result;
        std::string category;
        std::string action;
    } purchases[] = {
        {POWERUP_PAGE_EVENT, LIVE_SUMMER_FESTIVAL,
         "「夏祭りステージ」で\nライブが開催できるようになりました！", "POWERUP_ADVENTURE",
         "1_夏祭りステージ"},
        {POWERUP_PAGE_GOODS, GOODS_POSTCARD, "「ポストカード」を\n購入しました！", "POWERUP_GOODS",
         "0_ポストカード"},
        {POWERUP_PAGE_ROOM, 1, "最大「7人」のファンが\n廊下に出現するようになりました！",
         "POWERUP_ROOM", "1_7人"},
    };
    passTutorial();
    // Enough for the three purchases together, as the money is not topped up between rows.
    startFromSaved(*gameState(), {{"money", 10'000}});
    startFromSaved(*gameState(), {{"month", MONTH_JUNE}});
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.action);
        // The recorder is not emptied between rows, so each purchase is measured against the count
        // before it.
        const int counted = analyticsCount();
        buy(layer, purchase.page, purchase.item);
        EXPECT_TRUE(isPowerupItemBought(*gameState(), purchase.page, purchase.item));
        EXPECT_EQ(analyticsCount(), counted);
        step(PowerupLayer::RESULT_ALERT_DELAY);
        EXPECT_EQ(lastAlert(), (std::vector<std::string>{"", purchase.result, "OK"}));
        // An ASSERT, because the next check reads the last event, which would otherwise belong to
        // an earlier row or not exist.
        ASSERT_EQ(analyticsCount(), counted + 1);
        EXPECT_EQ(lastAnalytics(),
                  (std::vector<platform::HostValue>{purchase.category, purchase.action,
                                                    std::string("totalMonth"),
                                                    gameState()->calendar().getTotalMonth()}));
        // The flag belongs to the purchase that ends the tutorial, and that is already over here.
        EXPECT_FALSE(layer->getIsOnFirstBuyAlertView());
        closeOneButtonAlert();
    }
}

// The handlers are called directly with rows that a tap on the screen could not deliver to them,
// so the layer's own checks have to turn them away.
TEST_F(PowerupBuyingTest, TapsOutsideTheViewOrFromElsewhereAreIgnored) {
    passTutorial();
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    // The list shows its top: the last extension lies below the view.
    layer->roomIconCallback(layer->getRow(POWERUP_PAGE_ROOM, 12));
    // A row handed to another page's handler, and no row at all.
    layer->goodsIconCallback(layer->getRow(POWERUP_PAGE_FAN, FAN_OLD_NEIGHBOUR));
    layer->eventIconCallback(nullptr);
    // Not even a refusal is shown, and the page tabs stay usable.
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(layer->getTabMenu(POWERUP_PAGE_EVENT)->isEnabled());
}

}  // namespace
