#pragma once

// The power-up screen: money is spent on live venues, fan kinds, goods and room extensions, one
// page of rows each, every chain bought in order. A tap on a row refuses with a reason or asks
// for confirmation, then buys through the game model and tells the result in an alert.
//
// Until the second fan kind is bought the screen is the tutorial's: it opens on the fan page and
// every other row is greyed and refuses. The main scene creates the layer when the tab is entered
// and drops it when the tab is left, so the page and the scroll positions last one visit; within
// it a rebuilt list keeps its scroll position. A page is built when it is first shown or asked
// for, its pictures decoded side by side on the picture decoder's threads: its first frame builds
// the rows in view as it opens, and the rows below follow a few a frame, so that opening the
// screen or a page decodes and lays out no more than fits in a frame.

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"
#include "scenes/PowerupLayerItems.h"
#include "scenes/TutorialQueries.h"

class PowerupLayer : public BaseLayer, public PowerupTutorialQuery {
  public:
    // The alert buttons, by index.
    static constexpr int CONFIRM_BUTTON_CANCEL = 0;
    static constexpr int CONFIRM_BUTTON_OK = 1;
    static constexpr int SHORTAGE_BUTTON_OK = 0;
    static constexpr int SHORTAGE_BUTTON_LIVE = 1;
    // How long after a purchase (or a failed one) its alert appears.
    static constexpr float RESULT_ALERT_DELAY = 0.1f;
    // Rows stand this far apart in a list, in the list's space.
    static constexpr float ROW_SPACING = 206.0f;
    static constexpr engine::Color3B GREY{166, 166, 166};
    // Rows of a page built on each frame while it is first built (the first frame's are those in
    // view when the list opens at its top).
    static constexpr int ROWS_PER_FRAME = 4;

    static engine::RefPtr<PowerupLayer> create();

    // Starts the month's music when the screen shows and none plays.
    void setVisible(bool visible) override;
    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Rebuilds the lists of the pages built so far; the others are built as they are then.
    void drawRefresh() override;

    // Page tabs.
    void eventPageHeadMenuCallback(engine::MenuItem* sender);
    void fanPageHeadMenuCallback(engine::MenuItem* sender);
    void goodsPageHeadMenuCallback(engine::MenuItem* sender);
    void roomPageHeadMenuCallback(engine::MenuItem* sender);
    void setShowEventTab();
    void setShowOtakuTab();
    void setShowGoodsTab();
    void setShowRoomTab();

    // List builders (each builds its page when it was not built yet).
    void setEventIcons();
    void setOtakuIcons();
    void setGoodsIcons();
    void setRoomIcons();

    // Row taps; the sender's tag is the item.
    void eventIconCallback(engine::MenuItem* sender);
    void otakuIconCallback(engine::MenuItem* sender);
    void goodsIconCallback(engine::MenuItem* sender);
    void roomIconCallback(engine::MenuItem* sender);
    // The free-offer row opens the host's offer wall.
    void adButtonCallback(engine::MenuItem* sender);
    // Buys the selected item of the current page (after the confirmation).
    void buyButtonCallback();

    // The four tab menus and every row of the lists (rows built later follow suit).
    void setEnableTabsAndIcons(bool enable);
    // Rewrites the money labels with the current money.
    void drawUpdatePriceLabels();

    // The tutorial has passed once the second fan kind is bought.
    bool hasTutorialPassed() const;
    // From a fan purchase until its result alert is closed.
    bool getIsOnFirstBuyAlertView() const override { return onFirstBuyAlertView; }

    PowerupPage getCurrentPage() const { return currentPage; }
    int getSelectedItem() const { return selectedItem; }
    engine::Menu* getTabMenu(PowerupPage page) const { return at(tabMenus, page); }
    // A page's parts, the page built first when it was not.
    engine::Sprite* getPageBackground(PowerupPage page) { return completed(pageBackgrounds, page); }
    engine::Menu* getItemMenu(PowerupPage page) { return completed(itemMenus, page); }
    engine::ScrollView* getScrollView(PowerupPage page) { return completed(scrollViews, page); }
    engine::Label* getMoneyLabel(PowerupPage page) { return completed(moneyLabels, page); }
    // The row of the item on its page; none outside the chain.
    engine::MenuItem* getRow(PowerupPage page, int item);
    bool isPageBuilt(PowerupPage page) const { return at(scrollViews, page) != nullptr; }
    // Whether rows of a page built so far are still to come on the next frames.
    bool hasPendingRows(PowerupPage page) const;

  private:
    template <typename T>
    using PerPage = std::array<T*, POWERUP_PAGE_COUNT>;
    template <typename T>
    static T* at(const PerPage<T>& nodes, PowerupPage page) {
        return nodes.at(static_cast<std::size_t>(page));
    }
    // The page's part, the page built whole first.
    template <typename T>
    T* completed(const PerPage<T>& nodes, PowerupPage page) {
        completePage(page);
        return at(nodes, page);
    }

    // "現在の部費：" and the money.
    std::string getMoneyText() const;
    void startMusicIfSilent() const;
    // Shows the page, building it first when it was not.
    void showPage(PowerupPage page);
    // Makes the page current and shows it.
    void selectPage(PowerupPage page);
    void onPageTab(PowerupPage page);

    // The page's background, made (hidden unless the page is current) when it was not.
    engine::Sprite* pageBackground(PowerupPage page);
    // Builds the page's list and money label unless they are built, its first rows now and the
    // others on the next frames.
    void buildPage(PowerupPage page);
    // Builds the page, every row of it now.
    void completePage(PowerupPage page);
    // Adds up to `count` of the rows still to come to the page's list.
    void addPendingRows(PowerupPage page, int count);
    // One frame's share of the rows still to come, the current page's first.
    void addRowsOfThisFrame();
    // Starts decoding the pictures of the page's background and of its rows of the first two
    // frames on the decoder's threads, each asked for after those needed later (the decoder
    // starts with the latest request).
    void requestPagePictures(PowerupPage page) const;
    // The same for the rows of `count` items from `firstItem`: a frame asks for the rows of the
    // next, so that leaving the screen early leaves few pictures decoded for nothing.
    void requestRowPictures(PowerupPage page, int firstItem, int count) const;
    // Rebuilds the page's list with every row.
    void setIcons(PowerupPage page);
    // Rebuilds the page's list with its first `rowCount` rows; the others are left to come.
    void setIcons(PowerupPage page, int rowCount);
    engine::RefPtr<engine::MenuItem> createItemRow(PowerupPage page, int item);
    engine::RefPtr<engine::MenuItem> createFreeOfferRow();
    void addMoneyLabel(PowerupPage page);

    // Whether the sender is a row of the page's list and shows in its view.
    bool isTappableRow(PowerupPage page, engine::MenuItem* sender) const;
    void onRowTapped(PowerupPage page, engine::MenuItem* sender);
    void showPurchase(PowerupPage page, int item);
    // A new fan kind is seated and the album has news: the footer shows it.
    void showNewFanKind();
    void showMoneyShortageAlert();

    PowerupPage currentPage = POWERUP_PAGE_EVENT;
    int selectedItem = -1;
    bool onFirstBuyAlertView = false;
    // Rows built while an alert is open start locked too.
    bool iconsEnabled = true;
    PerPage<engine::Menu> tabMenus{};
    PerPage<engine::Sprite> pageBackgrounds{};
    PerPage<engine::Menu> itemMenus{};
    PerPage<engine::ScrollView> scrollViews{};
    PerPage<engine::Label> moneyLabels{};
    // Per page, the item of the first row still to come (past the last item when none is).
    std::array<int, POWERUP_PAGE_COUNT> nextRowItems{};
};
