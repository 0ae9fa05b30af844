// The scroll lists of the four pages: one row per item of the page's chain, rebuilt after every
// purchase at the scroll position it had.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/core/Color.h"
#include "scenes/PowerupLayer.h"
#include "ui/LabelCreation.h"
#include "ui/NodeCreation.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr char FONT[] = "fonts/rounded-l-mplus-1c-regular.ttf";
constexpr char FREE_OFFER_PICTURE[] = "adventure_list_ad.png";
constexpr char FREE_OFFER_TEXT_PICTURE[] = "free_apply_text.png";
constexpr int Z_PAGE_BACKGROUND = 2;
// One key serves all pages: the callback looks for whichever page still has rows to come and stops
// itself under this key.
constexpr char PENDING_ROWS_KEY[] = "powerupPendingRows";
constexpr engine::Color3B NAME_RED{255, 0, 0};
constexpr engine::Color3B TEXT_DARK{27, 27, 27};
// With ROW_MARGIN on the left, a picture 640 wide starts at x 64 and is drawn 512 wide, which
// leaves 64 free on the right as well.
constexpr float ROW_SCALE = 0.8f;
// A row's picture keeps this share of its size free on the left and below.
constexpr float ROW_MARGIN = 0.1f;
constexpr float NAME_FONT_SIZE = 48.0f;
constexpr float NAME_WIDTH = 400.0f;
constexpr float PRICE_FONT_SIZE = 36.0f;
constexpr float MONEY_FONT_SIZE = 32.0f;
constexpr float LIST_WIDTH = 640.0f;
// The money label above the list takes this much of the page.
constexpr float MONEY_STRIP_HEIGHT = 50.0f;
constexpr float MONEY_LABEL_TOP_MARGIN = 9.0f;
// Positions in a row's own (unscaled) space.
constexpr engine::Vec2 NAME_POS{410, 188};
constexpr engine::Vec2 PRICE_POS{410, 67};
constexpr engine::Vec2 EFFECT_POS{410, 17};
constexpr engine::Vec2 SOLD_COVER_POS{100, 103};
constexpr engine::Vec2 FREE_APPLY_POS{410, 185};
constexpr engine::Vec2 FREE_PRICE_POS{410, 20};
constexpr int Z_ROW_TEXT = 2;
// Above the row's labels, whose z is 1 or 2, so that the cover is drawn over them.
constexpr int Z_SOLD_COVER = 7;
constexpr engine::Vec2 MIDDLE_TOP{0.5f, 1.0f};
constexpr engine::Vec2 MIDDLE_BOTTOM{0.5f, 0.0f};

// The prefetch and the row itself both take the name from here; were they to differ, the picture
// decoded ahead would not be the one the row shows. Room extensions share one picture, bought or
// not.
std::string getRowPicture(PowerupPage page, int item, bool bought) {
    switch (page) {
        case POWERUP_PAGE_EVENT:
            return bought ? getResourcePowerupEventListName(item)
                          : getResourcePowerupEventListUnknownName(item);
        case POWERUP_PAGE_FAN:
            return bought ? getResourcePowerupOtakuListName(item)
                          : getResourcePowerupOtakuListUnknownName(item);
        case POWERUP_PAGE_GOODS:
            return bought ? getResourcePowerupGoodsListName(item)
                          : getResourcePowerupGoodsListUnknownName(item);
        case POWERUP_PAGE_ROOM:
            return getResourcePowerupRoomListName();
    }
    return "";
}

engine::Label* addRowLabel(engine::Node* row, const std::string& text, float fontSize, int z,
                           const engine::Vec2& anchor, const engine::Vec2& position,
                           const engine::Color3B& color) {
    engine::Label* const label = createTTFLabel(
        row, FONT, text, fontSize, engine::TextHAlignment::CENTER, z, anchor, position);
    label->setColor(color);
    return label;
}

// A row's picture placed in the list: scaled, its margin kept free, `y` above the list's foot.
void placeRow(engine::MenuItem* row, float y) {
    const engine::Size size = row->getContentSize();
    row->setScale(ROW_SCALE);
    row->setPosition({ROW_MARGIN * size.width, y + ROW_MARGIN * size.height});
}

}  // namespace

// The reference writes the new sprite straight into the page's slot. The background is made once
// and outlives the lists, which setIcons removes from it and puts back.
engine::Sprite* PowerupLayer::pageBackground(PowerupPage page) {
    engine::Sprite*& background = pageBackgrounds.at(static_cast<std::size_t>(page));
    if (!background) {
        background =
            createSprite(this, getResourcePowerupBgName(page), Z_PAGE_BACKGROUND, {0, 0}, {0, 0});
        background->setVisible(page == currentPage);
    }
    return background;
}

void PowerupLayer::buildPage(PowerupPage page) {
    if (isPageBuilt(page)) {
        return;
    }
    // Asked for before the rows are created, so that decoding is under way when setIcons needs the
    // pictures.
    requestPagePictures(page);
    setIcons(page, ROWS_PER_FRAME);
    if (hasPendingRows(page)) {
        schedule([this](float) { addRowsOfThisFrame(); }, 0.0f, PENDING_ROWS_KEY);
    }
}

// The last item plus one is at least the number of rows left, whether the page counts from 0 or 1;
// addPendingRows cuts it to the last item. A frame callback still scheduled finds nothing to do
// and ends itself.
void PowerupLayer::completePage(PowerupPage page) {
    buildPage(page);
    addPendingRows(page, getPowerupPageLayout(page).lastItem + 1);
}

// The page must be built for the row number to mean anything: it starts at 0, which on an unbuilt
// page would look like rows to come.
bool PowerupLayer::hasPendingRows(PowerupPage page) const {
    return isPageBuilt(page) &&
           nextRowItems.at(static_cast<std::size_t>(page)) <= getPowerupPageLayout(page).lastItem;
}

// On the room page the first frame builds 1 to 4. The next call, with a count of 4, asks for the
// pictures of 9 to 12 and adds 5 to 8; the one after adds 9 to 12 and leaves the next item at 13,
// past the last.
void PowerupLayer::addPendingRows(PowerupPage page, int count) {
    int& next = nextRowItems.at(static_cast<std::size_t>(page));
    const int last = std::min(getPowerupPageLayout(page).lastItem, next + count - 1);
    requestRowPictures(page, last + 1, count);
    for (; isPageBuilt(page) && next <= last; ++next) {
        const engine::RefPtr<engine::MenuItem> row = createItemRow(page, next);
        // An alert may have locked the screen since the first rows were built, so a late row takes
        // the present state.
        row->setEnabled(iconsEnabled);
        at(itemMenus, page)->addChild(row);
    }
}

void PowerupLayer::addRowsOfThisFrame() {
    PowerupPage page = currentPage;
    // Does not run when the current page has rows to come; otherwise it tries the pages in order
    // and stops at the first that has some. One page is served a frame, which keeps the frame's
    // share at ROWS_PER_FRAME.
    for (int index = 0; index < POWERUP_PAGE_COUNT && !hasPendingRows(page); ++index) {
        page = static_cast<PowerupPage>(index);
    }
    // The loop can stop on the last page without having asked about it, so the question is put
    // once more.
    if (!hasPendingRows(page)) {
        unschedule(PENDING_ROWS_KEY);
        return;
    }
    addPendingRows(page, ROWS_PER_FRAME);
}

void PowerupLayer::requestPagePictures(PowerupPage page) const {
    const int first = getPowerupPageLayout(page).firstItem;
    // The second frame's rows are requested before the first frame's: for the room page 8 down to
    // 5, then 4 down to 1, and the background last of all.
    requestRowPictures(page, first + ROWS_PER_FRAME, ROWS_PER_FRAME);
    requestRowPictures(page, first, ROWS_PER_FRAME);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    // The offer row stands at the foot of the list, but setIcons creates it before the item rows,
    // so its pictures are requested after theirs.
    if (page == POWERUP_PAGE_EVENT) {
        textures.prefetchImage(FREE_OFFER_TEXT_PICTURE);
        textures.prefetchImage(FREE_OFFER_PICTURE);
    }
    textures.prefetchImage(getResourcePowerupBgName(page));
}

void PowerupLayer::requestRowPictures(PowerupPage page, int firstItem, int count) const {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    const int last = std::min(getPowerupPageLayout(page).lastItem, firstItem + count - 1);
    // Counts down so that the topmost row is requested last. A first item past the end of the
    // chain requests nothing.
    for (int item = last; item >= firstItem; --item) {
        const bool bought = isPowerupItemBought(*getGameState(), page, item);
        if (bought) {
            textures.prefetchImage(getResourceSoldCoverName());
        }
        textures.prefetchImage(getRowPicture(page, item, bought));
    }
}

void PowerupLayer::setEventIcons() {
    setIcons(POWERUP_PAGE_EVENT);
}

void PowerupLayer::setOtakuIcons() {
    setIcons(POWERUP_PAGE_FAN);
}

void PowerupLayer::setGoodsIcons() {
    setIcons(POWERUP_PAGE_GOODS);
}

void PowerupLayer::setRoomIcons() {
    setIcons(POWERUP_PAGE_ROOM);
}

void PowerupLayer::setIcons(PowerupPage page) {
    setIcons(page, getPowerupPageLayout(page).lastItem + 1);
}

// Removes the page's old list and money label, builds the rows, and puts a new menu, scroll view
// and label in their place. The first build of a page passes ROWS_PER_FRAME; a rebuild passes
// enough for every row.
void PowerupLayer::setIcons(PowerupPage page, int rowCount) {
    engine::Sprite* const background = pageBackground(page);
    std::optional<engine::Vec2> keptOffset;
    // The offset has to be read before the old view goes. From here until the new nodes are stored
    // below, the page's entries still point to removed ones, so the steps between must not use
    // them.
    if (engine::ScrollView* const old = at(scrollViews, page)) {
        keptOffset = old->getContentOffset();
        old->removeFromParent();
    }
    if (engine::Label* const old = at(moneyLabels, page)) {
        old->removeFromParent();
    }

    const PowerupPageLayout& layout = getPowerupPageLayout(page);
    std::vector<engine::RefPtr<engine::MenuItem>> rows;
    if (page == POWERUP_PAGE_EVENT) {
        rows.push_back(createFreeOfferRow());
    }
    int& next = nextRowItems.at(static_cast<std::size_t>(page));
    // Leaves the slot at the first row not built. A full rebuild leaves it past the last item, so
    // rows that were still to come are not added a second time.
    for (next = layout.firstItem; next <= layout.lastItem && next < layout.firstItem + rowCount;
         ++next) {
        rows.push_back(createItemRow(page, next));
    }
    // The menu takes plain pointers; the counted ones in rows keep the items alive until it holds
    // them.
    std::vector<engine::MenuItem*> items;
    for (const engine::RefPtr<engine::MenuItem>& row : rows) {
        row->setEnabled(iconsEnabled);
        items.push_back(row.get());
    }
    const engine::RefPtr<engine::Menu> menu = createMenu(nullptr, items, 0, {0, 0}, {0, 0});
    // The full height is set even when only four rows exist: later rows then fall into place by
    // their own y without moving the list, and a kept offset still fits after a rebuild.
    menu->setContentSize({LIST_WIDTH, layout.contentHeight});

    const engine::Size backgroundSize = background->getContentSize();
    engine::ScrollView* const scrollView = createScrollView(
        background, menu, engine::ScrollView::Direction::Vertical, true,
        {backgroundSize.width, backgroundSize.height - MONEY_STRIP_HEIGHT}, 0, {0, 0}, {0, 0});
    if (keptOffset) {
        scrollView->setContentOffset(*keptOffset);
    }
    // Plain pointers: the nodes belong to the background's tree and stay valid until the next
    // rebuild removes them.
    itemMenus[page] = menu;
    scrollViews[page] = scrollView;
    addMoneyLabel(page);
}

engine::RefPtr<engine::MenuItem> PowerupLayer::createItemRow(PowerupPage page, int item) {
    using Handler = void (PowerupLayer::*)(engine::MenuItem*);
    // In the order of PowerupPage, which indexes it.
    constexpr std::array<Handler, POWERUP_PAGE_COUNT> rowHandlers{
        &PowerupLayer::eventIconCallback, &PowerupLayer::otakuIconCallback,
        &PowerupLayer::goodsIconCallback, &PowerupLayer::roomIconCallback};
    const Handler handler = rowHandlers[page];
    const bool bought = isPowerupItemBought(*getGameState(), page, item);
    const std::string picture = getRowPicture(page, item, bought);
    // The callback holds a plain this: a counted pointer would make the layer and its own row keep
    // each other alive.
    const engine::RefPtr<engine::MenuItemImage> row = createMenuItemImage(
        picture, picture, [this, handler](engine::MenuItem* sender) { (this->*handler)(sender); },
        {0, 0}, {0, 0});
    // onRowTapped and getRow recognise the item by this tag.
    row->setTag(item);
    const PowerupPageLayout& layout = getPowerupPageLayout(page);
    // On the event page item 3 stands at 2060 - 618 = 1442, and an item 9 would stand at 206, just
    // above the free offer at 0.
    placeRow(row, layout.base - ROW_SPACING * static_cast<float>(item));

    const PowerupItemTexts texts = getPowerupItemTexts(*getGameState(), page, item);
    engine::Label* const name = addRowLabel(row, texts.name, NAME_FONT_SIZE, layout.nameLabelZ,
                                            MIDDLE_TOP, NAME_POS, NAME_RED);
    // The label hangs from its top edge, so a name that wraps grows downwards.
    setTTFLabelWidth(name, NAME_WIDTH, 0);
    const std::string price =
        bought ? "" : std::to_string(getPowerupItemPrice(page, item)) + TEXT_MONEY_UNIT;
    addRowLabel(row, price, PRICE_FONT_SIZE, Z_ROW_TEXT, MIDDLE_BOTTOM, PRICE_POS, TEXT_DARK);
    addRowLabel(row, texts.effect, layout.effectFontSize, Z_ROW_TEXT, MIDDLE_BOTTOM, EFFECT_POS,
                TEXT_DARK);
    if (bought) {
        createSprite(row, getResourceSoldCoverName(), Z_SOLD_COVER, {0.5f, 0.5f}, SOLD_COVER_POS);
    }

    // The same condition as in getPowerupItemRefusal; the two must change together, or a row's
    // colour would contradict the answer to a tap. Bought rows are greyed by it too.
    const bool tutorialGrey =
        !hasTutorialPassed() && !(page == POWERUP_PAGE_FAN && item == FAN_GIRL_STUDENT);
    if (isPowerupItemLocked(*getGameState(), page, item) || tutorialGrey) {
        // Only the colour changes: the row stays enabled so that a tap can tell the reason.
        row->setColor(GREY);
    }
    return row;
}

engine::RefPtr<engine::MenuItem> PowerupLayer::createFreeOfferRow() {
    const engine::RefPtr<engine::MenuItemImage> row = createMenuItemImage(
        FREE_OFFER_PICTURE, FREE_OFFER_PICTURE,
        [this](engine::MenuItem* sender) { adButtonCallback(sender); }, {0, 0}, {0, 0});
    placeRow(row, 0.0f);
    // The row's scale applies to its children as well, so this picture shows at 0.8 × 0.8 = 0.64
    // of its size.
    createSprite(row, FREE_OFFER_TEXT_PICTURE, 1, MIDDLE_TOP, FREE_APPLY_POS)->setScale(ROW_SCALE);
    addRowLabel(row, std::string("必要部費：0") + TEXT_MONEY_UNIT, PRICE_FONT_SIZE, Z_ROW_TEXT,
                MIDDLE_BOTTOM, FREE_PRICE_POS, TEXT_DARK);
    return row;
}

// Adds a label without removing an earlier one; setIcons has done that before the call. The text
// is the money at this moment, and drawUpdatePriceLabels rewrites it later.
void PowerupLayer::addMoneyLabel(PowerupPage page) {
    engine::Sprite* const background = pageBackground(page);
    const engine::Size size = background->getContentSize();
    engine::Label* const label = createTTFLabel(
        background, FONT, getMoneyText(), MONEY_FONT_SIZE, engine::TextHAlignment::CENTER, 1,
        MIDDLE_TOP, {size.width / 2, size.height - MONEY_LABEL_TOP_MARGIN});
    label->setColor(TEXT_DARK);
    moneyLabels[page] = label;
}

engine::MenuItem* PowerupLayer::getRow(PowerupPage page, int item) {
    // Asking for the menu builds the page with all its rows, so a row still to come is found too.
    const engine::Menu* const menu = getItemMenu(page);
    if (!menu) {
        return nullptr;
    }
    for (const engine::RefPtr<engine::Node>& row : menu->getChildren()) {
        if (row->getTag() == item) {
            // The cast relies on the menu holding nothing but the menu items that setIcons and
            // addPendingRows put there.
            return static_cast<engine::MenuItem*>(row.get());
        }
    }
    return nullptr;
}
