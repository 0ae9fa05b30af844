/*
 * Runs the frame of the power-up screen: four page tabs, the page backgrounds and the money
 * labels. Pages are built when first needed: a tab tap goes through onPageTab to selectPage, which
 * records the page, and on to showPage, which builds it and hides the others. Since a page may not
 * exist yet, the methods that walk over all pages skip those without a background, menu or label.
 * The arrays are indexed by PowerupPage, so their order must follow that enum.
 */
#include "scenes/PowerupLayer.h"

#include "engine/assets/TextureCache.h"
#include "game/GameManager.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr int Z_PAGE_TAB = 3;
// Left edges of the tabs in page order, 155 apart.
constexpr std::array<float, POWERUP_PAGE_COUNT> TAB_X{13.0f, 168.0f, 323.0f, 478.0f};

}  // namespace

engine::RefPtr<PowerupLayer> PowerupLayer::create() {
    return engine::makeRef<PowerupLayer>();
}

bool PowerupLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    BaseLayer::initLayer(scene, layerRect);
    using Handler = void (PowerupLayer::*)(engine::MenuItem*);
    // In the order of PowerupPage; swapping two entries would make a tab open another tab's page.
    constexpr std::array<Handler, POWERUP_PAGE_COUNT> tabHandlers{
        &PowerupLayer::eventPageHeadMenuCallback, &PowerupLayer::fanPageHeadMenuCallback,
        &PowerupLayer::goodsPageHeadMenuCallback, &PowerupLayer::roomPageHeadMenuCallback};

    // Until the first student fan is bought, the screen opens on the fan page, where that purchase
    // is made.
    const PowerupPage startPage = hasTutorialPassed() ? POWERUP_PAGE_EVENT : POWERUP_PAGE_FAN;
    // Asked for from the last needed to the first: the decoder starts with the latest request.
    requestPagePictures(startPage);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    for (int index = POWERUP_PAGE_COUNT - 1; index >= 0; --index) {
        textures.prefetchImage(getResourcePowerupTabName(static_cast<PowerupPage>(index)));
    }
    // Requested last and so decoded first, because its height is needed just below to place the
    // tabs.
    textures.prefetchImage(getResourcePowerupBgName(POWERUP_PAGE_EVENT));
    // Every tab stands on top of the backgrounds, which the event page's measures.
    const float tabY = pageBackground(POWERUP_PAGE_EVENT)->getContentSize().height;
    for (int index = 0; index < POWERUP_PAGE_COUNT; ++index) {
        // Copied into the callback, which runs long after this loop has ended.
        const Handler handler = tabHandlers[index];
        tabMenus[index] =
            createOneMenu(this, getResourcePowerupTabName(static_cast<PowerupPage>(index)),
                          [this, handler](engine::MenuItem* item) { (this->*handler)(item); },
                          Z_PAGE_TAB, {0, 0}, {TAB_X[index], tabY});
    }

    // Goes straight to selectPage, as onPageTab would play the tap sound and would do nothing if
    // currentPage already held this page.
    selectPage(startPage);
    selectedItem = -1;
    onFirstBuyAlertView = false;
    startMusicIfSilent();
    return true;
}

void PowerupLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    if (visible) {
        startMusicIfSilent();
    }
}

// Called on creation and whenever the layer is shown again. Music that is already playing goes on
// without a restart; otherwise the track follows the current love level.
void PowerupLayer::startMusicIfSilent() const {
    if (!isBgmPlaying()) {
        playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
    }
}

void PowerupLayer::drawRefresh() {
    for (int index = 0; index < POWERUP_PAGE_COUNT; ++index) {
        // A page not built yet is left alone, so a refresh doesn't force it into being.
        if (isPageBuilt(static_cast<PowerupPage>(index))) {
            setIcons(static_cast<PowerupPage>(index));
        }
    }
}

bool PowerupLayer::hasTutorialPassed() const {
    return getGameState()->getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT);
}

void PowerupLayer::eventPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(POWERUP_PAGE_EVENT);
}

void PowerupLayer::fanPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(POWERUP_PAGE_FAN);
}

void PowerupLayer::goodsPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(POWERUP_PAGE_GOODS);
}

void PowerupLayer::roomPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(POWERUP_PAGE_ROOM);
}

void PowerupLayer::onPageTab(PowerupPage page) {
    // A tap on the selected tab neither rebuilds the page nor makes a sound.
    if (page == currentPage) {
        return;
    }
    selectPage(page);
    playEffect("se_tap.ogg");
}

void PowerupLayer::setShowEventTab() {
    showPage(POWERUP_PAGE_EVENT);
}

void PowerupLayer::setShowOtakuTab() {
    showPage(POWERUP_PAGE_FAN);
}

void PowerupLayer::setShowGoodsTab() {
    showPage(POWERUP_PAGE_GOODS);
}

void PowerupLayer::setShowRoomTab() {
    showPage(POWERUP_PAGE_ROOM);
}

void PowerupLayer::showPage(PowerupPage page) {
    // Comes before the loop, so that a page opened for the first time has its background when
    // visibility is set.
    buildPage(page);
    for (int index = 0; index < POWERUP_PAGE_COUNT; ++index) {
        if (engine::Sprite* const background = pageBackgrounds[index]) {
            background->setVisible(index == page);
        }
    }
}

// Unlike showPage alone, this also records the page that onPageTab compares the next tap with.
void PowerupLayer::selectPage(PowerupPage page) {
    currentPage = page;
    showPage(page);
}

void PowerupLayer::setEnableTabsAndIcons(bool enable) {
    iconsEnabled = enable;
    for (int index = 0; index < POWERUP_PAGE_COUNT; ++index) {
        tabMenus[index]->setEnabled(enable);
        if (!itemMenus[index]) {
            continue;
        }
        for (const engine::RefPtr<engine::Node>& row : itemMenus[index]->getChildren()) {
            // The cast is unchecked: an item menu may hold nothing but MenuItem rows as direct
            // children.
            static_cast<engine::MenuItem*>(row.get())->setEnabled(enable);
        }
    }
}

std::string PowerupLayer::getMoneyText() const {
    // The amount is written without digit grouping, so 12000 appears as 12000 followed by the
    // unit.
    return "現在の部費：" + std::to_string(getGameState()->wallet().getMoney()) + TEXT_MONEY_UNIT;
}

void PowerupLayer::drawUpdatePriceLabels() {
    // Built once and shared, so every page shows the same amount.
    const std::string text = getMoneyText();
    for (engine::Label* const label : moneyLabels) {
        if (label) {
            label->setString(text);
        }
    }
}
