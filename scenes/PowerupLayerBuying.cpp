// A tap on a row: the refusal or the confirmation, then the purchase and its result. Every alert
// keeps the screen alive until it is answered, and the screen's input stays locked from the tap
// until the refusal or the confirmation is closed.

#include "game/Game.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/PowerupLayer.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char TAP_SOUND[] = "se_tap.ogg";
constexpr char CANCEL_SOUND[] = "se_cancel.ogg";
constexpr char UNLOCK_SOUND[] = "se_unlock.ogg";
constexpr char BUTTON_OK[] = "OK";
constexpr char BUTTON_CANCEL[] = "キャンセル";
constexpr char ANALYTICS_LABEL[] = "totalMonth";

}  // namespace

void PowerupLayer::eventIconCallback(engine::MenuItem* sender) {
    onRowTapped(POWERUP_PAGE_EVENT, sender);
}

void PowerupLayer::otakuIconCallback(engine::MenuItem* sender) {
    onRowTapped(POWERUP_PAGE_FAN, sender);
}

void PowerupLayer::goodsIconCallback(engine::MenuItem* sender) {
    onRowTapped(POWERUP_PAGE_GOODS, sender);
}

void PowerupLayer::roomIconCallback(engine::MenuItem* sender) {
    onRowTapped(POWERUP_PAGE_ROOM, sender);
}

void PowerupLayer::adButtonCallback(engine::MenuItem* sender) {
    if (isTappableRow(POWERUP_PAGE_EVENT, sender)) {
        Native_AdWallShow();
    }
}

bool PowerupLayer::isTappableRow(PowerupPage page, engine::MenuItem* sender) const {
    const engine::Menu* const menu = at(itemMenus, page);
    const engine::ScrollView* const scrollView = at(scrollViews, page);
    return sender && menu && sender->getParent() == menu && scrollView &&
           isNodeVisibleInScrollView(scrollView, sender);
}

void PowerupLayer::onRowTapped(PowerupPage page, engine::MenuItem* sender) {
    if (!isTappableRow(page, sender)) {
        return;
    }
    setEnableTabsAndIcons(false);
    const int item = sender->getTag();
    const engine::RefPtr<PowerupLayer> self(this);

    const std::string refusal =
        getPowerupItemRefusal(*getGameState(), page, item, hasTutorialPassed());
    if (!refusal.empty()) {
        playEffect(CANCEL_SOUND);
        Native_AlertView("", refusal, BUTTON_OK, [self] { self->setEnableTabsAndIcons(true); });
        return;
    }
    playEffect(TAP_SOUND);
    Native_AlertView("", getPowerupItemTexts(*getGameState(), page, item).confirmation,
                     BUTTON_CANCEL, BUTTON_OK, [self, item](int button) {
                         if (button == CONFIRM_BUTTON_OK) {
                             self->selectedItem = item;
                             self->buyButtonCallback();
                         }
                         self->setEnableTabsAndIcons(true);
                     });
}

void PowerupLayer::buyButtonCallback() {
    const PowerupPage page = currentPage;
    const int item = selectedItem;
    // The purchase checks the price against the money itself and changes nothing when short.
    if (!getGame().buyItem(getPowerupPageChain(page), item)) {
        playEffect(CANCEL_SOUND);
        delayedExecution(this, RESULT_ALERT_DELAY, [this] { showMoneyShortageAlert(); });
        return;
    }
    setIcons(page);
    drawUpdatePriceLabels();
    playEffect(UNLOCK_SOUND);
    if (page == POWERUP_PAGE_FAN) {
        showNewFanKind();
        if (item == FAN_GIRL_STUDENT) {
            // The tutorial is over: every list loses its grey.
            drawRefresh();
        }
    }
    showPurchase(page, item);
}

void PowerupLayer::showNewFanKind() {
    // The purchase has seated the new kind; the room shows it when it is entered next (the room
    // rebuilds its fans from the model), and the album's news shows on the footer now.
    onFirstBuyAlertView = true;
    if (context) {
        context->drawRefresh();
    }
}

void PowerupLayer::showPurchase(PowerupPage page, int item) {
    const PowerupItemTexts texts = getPowerupItemTexts(*getGameState(), page, item);
    const int totalMonth = getGameState()->calendar().getTotalMonth();
    const auto sendAnalytics = [texts, totalMonth] {
        Native_Analytics(texts.analyticsCategory, texts.analyticsAction, ANALYTICS_LABEL,
                         totalMonth);
    };
    if (page != POWERUP_PAGE_FAN) {
        delayedExecution(this, RESULT_ALERT_DELAY, [texts, sendAnalytics] {
            Native_AlertView("", texts.result, BUTTON_OK, [] {});
            sendAnalytics();
        });
        return;
    }
    // A fan purchase is counted at once; the tutorial waits for its alert to close.
    sendAnalytics();
    delayedExecution(this, RESULT_ALERT_DELAY, [this, result = texts.result] {
        const engine::RefPtr<PowerupLayer> self(this);
        Native_AlertView("", result, BUTTON_OK, [self] { self->onFirstBuyAlertView = false; });
    });
}

void PowerupLayer::showMoneyShortageAlert() {
    const engine::RefPtr<PowerupLayer> self(this);
    Native_AlertView("", TEXT_ALERT_POWERUP_MONEY_SHORTAGE, BUTTON_OK, TEXT_ADVENTURE,
                     [self](int button) {
                         if (button == SHORTAGE_BUTTON_LIVE && self->context) {
                             self->context->gotoLayer(TAB_LIVE);
                         }
                     });
}
