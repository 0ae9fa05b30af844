// The collection's frame: the four pages with their tabs, the touch strip above them, the page
// to open on, and the badges of the tabs and the footer.
#include "scenes/CollectionLayer.h"

#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "game/GameManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Inside the layer the backgrounds (2) lie under the tabs (3 to 6), with the touch strip (11) and
// the dim layer (13) above both. Z_TAB_BADGE counts among a tab's own children instead.
constexpr int Z_PAGE_BACKGROUND = 2;
constexpr int Z_TOUCH_STRIP = 11;
constexpr int Z_DIM_LAYER = 13;
constexpr int Z_TAB_BADGE = 1;
constexpr float TAB_BADGE_SCALE = 0.7f;
// How far the tab's badge stands out of the tab's bottom-right corner.
constexpr engine::Vec2 TAB_BADGE_OFFSET{20.0f, -10.0f};
// The strip reaches this far above the layer, over the header.
constexpr float TOUCH_STRIP_OVERHANG = 100.0f;
constexpr engine::Color4B DIM_COLOR{0, 0, 0, 127};

// The tabs stand side by side, each on top of its right neighbour.
constexpr float TAB_X[COLLECTION_PAGE_COUNT] = {13.0f, 168.0f, 323.0f, 478.0f};
constexpr int TAB_Z[COLLECTION_PAGE_COUNT] = {6, 5, 4, 3};

// TAB_X, TAB_Z and pages are indexed by the page value itself, so a new page needs an entry in
// both tables and here, and a case in addPage's callback.
constexpr CollectionPage ALL_PAGES[COLLECTION_PAGE_COUNT] = {
    COLLECTION_PAGE_IDOL, COLLECTION_PAGE_FAN, COLLECTION_PAGE_RARE_FAN, COLLECTION_PAGE_EVENT};

}  // namespace

engine::RefPtr<CollectionLayer> CollectionLayer::create() {
    return engine::makeRef<CollectionLayer>();
}

// Music that is already playing goes on untouched. With none playing, showing the layer asks the
// game state for the track, so the context must be set by then.
void CollectionLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    if (visible && !isBgmPlaying()) {
        playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
    }
}

void CollectionLayer::update(float /*dt*/) {}

bool CollectionLayer::initLayer(MainScene* scene, const engine::Rect& layerRect) {
    // Comes first because the later steps read what it sets: the context for the scene flags and
    // the music, the content size for the touch strip.
    BaseLayer::initLayer(scene, layerRect);
    // Every picture of the four pages is decoded side by side on the decoder's threads while
    // they are built, rather than one after another on this frame.
    requestPictures();
    // The tabs stand on the idol page's background; every page's background is as tall.
    const float tabY = engine::Sprite::create(getResourceCollectionBgName(COLLECTION_PAGE_IDOL))
                           ->getContentSize()
                           .height;
    for (const CollectionPage page : ALL_PAGES) {
        addPage(page, tabY);
    }
    // Has to follow the loop: the strip starts at the top of the idol page's background, and
    // openStartPage sets the visibility of all four backgrounds.
    addTouchStrip();
    // The negated origin cancels the layer's own position: a layer at (0, 150) gets the dim layer
    // at (0, -150), so the window-sized picture starts at the parent's corner and also covers what
    // lies around this layer.
    dimLayer =
        createLayerColor(this, DIM_COLOR, Z_DIM_LAYER, engine::Director::getInstance().getWinSize(),
                         {0, 0}, {-layerRect.origin.x, -layerRect.origin.y});
    dimLayer->setVisible(false);
    openStartPage();
    if (!isBgmPlaying()) {
        playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
    }
    return true;
}

void CollectionLayer::addPage(CollectionPage page, float tabY) {
    Page& parts = pages[page];
    parts.background =
        createSprite(this, getResourceCollectionBgName(page), Z_PAGE_BACKGROUND, {0, 0}, {0, 0});
    // The callback runs long after addPage has returned, so it captures the page by value.
    const engine::RefPtr<engine::Menu> tabMenu =
        createOneMenu(this, getResourceCollectionTabName(page),
                      [this, page](engine::MenuItem* sender) {
                          switch (page) {
                              case COLLECTION_PAGE_IDOL:
                                  himePageHeadMenuCallback(sender);
                                  break;
                              case COLLECTION_PAGE_FAN:
                                  otakuPageHeadMenuCallback(sender);
                                  break;
                              case COLLECTION_PAGE_RARE_FAN:
                                  rareOtakuPageHeadMenuCallback(sender);
                                  break;
                              case COLLECTION_PAGE_EVENT:
                                  eventPageHeadMenuCallback(sender);
                                  break;
                          }
                      },
                      TAB_Z[page], {0, 0}, {TAB_X[page], tabY});
    // The tab is the menu's first child. The cast is unchecked, so createOneMenu has to put a
    // MenuItemImage there.
    parts.tab = static_cast<engine::MenuItemImage*>(tabMenu->getChildren().front().get());
    buildIcons(page);
    refreshTabBadge(page);
}

// Brings the badge in line with badgeCount and may run any number of times, as drawRefresh calls
// it on every redraw. The tab must already exist.
void CollectionLayer::refreshTabBadge(CollectionPage page) {
    engine::MenuItemImage* const tab = pages[page].tab;
    if (pages[page].badgeCount <= 0) {
        tab->removeChildByTag(TAG_NEW_BADGE);
        return;
    }
    // The tag shows that an earlier call added the badge; without this check each redraw would
    // stack another one on the tab.
    if (tab->getChildByTag(TAG_NEW_BADGE)) {
        return;
    }
    // Anchored at its own bottom-right corner: on a tab 150 wide that corner lands at (170, -10).
    const engine::RefPtr<engine::Sprite> badge =
        createSprite(tab, NEW_BADGE_PICTURE, Z_TAB_BADGE, {1.0f, 0.0f},
                     {tab->getContentSize().width + TAB_BADGE_OFFSET.x, TAB_BADGE_OFFSET.y});
    badge->setTag(TAG_NEW_BADGE);
    badge->setScale(TAB_BADGE_SCALE);
}

// Covers the layer from the top of the idol background up to 100 above the layer's edge. With a
// layer 900 high and a background 700 high, the strip starts at 700 and is 900 - 700 + 100 = 300
// high.
void CollectionLayer::addTouchStrip() {
    const float stripY = pages[COLLECTION_PAGE_IDOL].background->getContentSize().height;
    const engine::Size size = getContentSize();
    touchStrip = createNode(this, Z_TOUCH_STRIP, {0, stripY},
                            {size.width, size.height - stripY + TOUCH_STRIP_OVERHANG});
    touchStrip->setName("collectionTouchStrip");
    // Claiming the touch is all the strip does, so only the first handler has a body.
    touchStripListener = createSingleTouchListener(
        touchStrip, [this](engine::Touch* touch, engine::Event*) { return stripClaims(touch); }, {},
        {}, {}, true, 0);
}

// The tabs stand at the same height as the strip and below it in z order, so they are tested
// first: a touch on a tab is refused here and left for the tab's menu.
bool CollectionLayer::stripClaims(const engine::Touch* touch) const {
    for (const Page& page : pages) {
        if (isTouchInside(page.tab, touch)) {
            return false;
        }
    }
    return isTouchInside(touchStrip, touch);
}

// Picks the page from the scene flag; a value that names none of the other three pages opens the
// idol page. It calls showPage directly, since onPageTab would play the tap sound and would return
// early if the page equalled currentPage.
void CollectionLayer::openStartPage() {
    SceneManager& scenes = getScenes();
    switch (scenes.popSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE)) {
        case COLLECTION_PAGE_FAN:
            currentPage = COLLECTION_PAGE_FAN;
            break;
        case COLLECTION_PAGE_RARE_FAN:
            currentPage = COLLECTION_PAGE_RARE_FAN;
            break;
        case COLLECTION_PAGE_EVENT: {
            currentPage = COLLECTION_PAGE_EVENT;
            // The offset is taken only together with the event page; for the other pages this flag
            // is not read.
            const int offset = scenes.popSceneValue(SceneManager::SCENE_FLAG_COLLECTION_OFFSET);
            eventScrollView->setContentOffset({0, static_cast<float>(offset)});
            break;
        }
        default:
            currentPage = COLLECTION_PAGE_IDOL;
            break;
    }
    showPage(currentPage);
}

void CollectionLayer::finLayer() {
    // Clearing the pointer keeps a second call from destroying the listener again, and a layer
    // that never got its strip skips this step.
    if (touchStripListener) {
        destroySingleTouchListener(touchStripListener, touchStrip);
        touchStripListener = nullptr;
    }
    getScenes().restartTouchEvent(this);
    viewer.hide();
}

void CollectionLayer::drawRefresh() {
    // The strip is made after the four pages, so while it is null the tabs and icons may not exist
    // yet and there is nothing to redraw.
    if (!touchStrip) {
        return;
    }
    for (const CollectionPage page : ALL_PAGES) {
        buildIcons(page);
        refreshTabBadge(page);
    }
}

void CollectionLayer::himePageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(COLLECTION_PAGE_IDOL);
}

void CollectionLayer::otakuPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(COLLECTION_PAGE_FAN);
}

void CollectionLayer::rareOtakuPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(COLLECTION_PAGE_RARE_FAN);
}

void CollectionLayer::eventPageHeadMenuCallback(engine::MenuItem* /*sender*/) {
    onPageTab(COLLECTION_PAGE_EVENT);
}

// Shared by the four tab callbacks. A tap on the page already open returns at once, with no sound
// and with any dialog left as it is.
void CollectionLayer::onPageTab(CollectionPage page) {
    if (page == currentPage) {
        return;
    }
    currentPage = page;
    setHideDialog();
    showPage(page);
    playEffect("se_tap.ogg");
}

void CollectionLayer::setShowHimeTab() {
    showPage(COLLECTION_PAGE_IDOL);
}

void CollectionLayer::setShowOtakuTab() {
    showPage(COLLECTION_PAGE_FAN);
}

void CollectionLayer::setShowRareOtakuTab() {
    showPage(COLLECTION_PAGE_RARE_FAN);
}

void CollectionLayer::setShowEventTab() {
    showPage(COLLECTION_PAGE_EVENT);
}

// Leaves exactly one background visible. The tabs are children of the layer, not of the
// backgrounds, so they stay on screen whichever page is shown.
void CollectionLayer::showPage(CollectionPage page) {
    for (const CollectionPage each : ALL_PAGES) {
        pages[each].background->setVisible(each == page);
    }
}

// Switches all four pages, the hidden ones too, so the state still holds after a change of page.
void CollectionLayer::setEnableTabsAndIcons(bool enable) {
    tabsAndIconsEnabled = enable;
    for (const Page& page : pages) {
        page.tab->setEnabled(enable);
        for (const engine::RefPtr<engine::Node>& child : page.icons->getChildren()) {
            // Children that are not menu items give null here and are passed over; only direct
            // children of the icons node are reached.
            if (auto* const icon = dynamic_cast<engine::MenuItem*>(child.get())) {
                icon->setEnabled(enable);
            }
        }
    }
}

// Adds up the tabs' counts into one yes or no for the whole collection: counts of 2, 0, 1 and 0
// make 3, so the flag is set; four zeros clear it.
void CollectionLayer::checkTotalNewBadge() {
    int total = 0;
    for (const Page& page : pages) {
        total += page.badgeCount;
    }
    // Stored before the main scene redraws, so that the redraw already finds the new value.
    getGameState()->setNewBadgeForCollection(total > 0);
    if (context) {
        context->drawRefresh();
    }
}
