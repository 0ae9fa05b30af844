// The collection's icons: which are shown, their "new" badges, and what a tap on each does.
#include <string>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "game/GameManager.h"
#include "game/NumberFormat.h"
#include "platform/Native.h"
#include "scenes/CollectionLayer.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr int Z_ICON_BADGE = 1;
constexpr int Z_GRID_MENU = 8;
constexpr int Z_SCROLL_VIEW = 1;
constexpr int Z_HEADING = 1;
// The ten icons of a fan page thus fill three rows and leave one icon in a fourth.
constexpr int GRID_ICONS_PER_ROW = 3;
constexpr int GRID_ICON_COUNT = 10;
// The scroll views stand on the bottom edge of their page, so this height stays free at the top.
constexpr float SCROLL_VIEW_INSET = 10.0f;

// The idol page, top to bottom: the profile, the idols, four rows of photos, four of jackets.
constexpr engine::Size IDOL_PAGE_SIZE{640.0f, 1904.0f};
// The columns are 185 apart and symmetric about 320, the middle of the 640 wide page.
constexpr float ICON_COLUMN_X[3] = {135.0f, 320.0f, 505.0f};
constexpr engine::Vec2 PROFILE_ICON_POSITION{320.0f, 1760.0f};
constexpr float IDOL_ROW_Y = 1600.0f;
// Rows are 160 apart. The twelve photos fill all four; the eleven jackets leave one place free in
// the last of theirs.
constexpr float PHOTO_ROW_Y[4] = {1328.0f, 1168.0f, 1008.0f, 848.0f};
constexpr float JACKET_ROW_Y[4] = {576.0f, 416.0f, 256.0f, 96.0f};
constexpr engine::Vec2 IDOL_HEADING_POSITION{320.0f, 1860.0f};
constexpr engine::Vec2 PHOTO_HEADING_POSITION{320.0f, 1468.0f};
constexpr engine::Vec2 JACKET_HEADING_POSITION{320.0f, 716.0f};

// The story page: one row per story, story 1 at the top.
constexpr float STORY_ROW_PITCH = 156.0f;
// A story's centre lies at (36.5 - story) * 156: story 1 at 5538, story 36 at 78. The half keeps
// the first and last rows half a pitch inside the page's edges.
constexpr float STORY_FIRST_ROW = 36.5f;
// The height is 36 stories times the pitch of 156. It has to change together with LAST_STORY_ICON
// or the pitch, or rows would fall outside the page.
constexpr engine::Size EVENT_PAGE_SIZE{640.0f, 5616.0f};

constexpr char IDOL_HEADING_PICTURE[] = "collection_idol_idol_text.png";
constexpr char PHOTO_HEADING_PICTURE[] = "collection_idol_event_text.png";
constexpr char JACKET_HEADING_PICTURE[] = "collection_idol_jacket_text.png";

constexpr char UNKNOWN_OTAKU_HOW_TO[] = "\n「強化」で購入すると出現するようになります。";
constexpr char RARE_PERCENTAGE_LINE[] = "\n出現率 : ";
constexpr char PERCENT_SIGN[] = "％";

// The position of the index-th icon of a block laid three to a row.
engine::Vec2 gridPosition(int index, const float* rowY) {
    // Index 4 gives column 1 and row 1, so the fifth photo lands at (320, 1168). With four rows in
    // each table, the index must stay within 0 to 11.
    return {ICON_COLUMN_X[index % 3], rowY[index / 3]};
}

// Whether the icon itself shows at least partly inside the scroll view's window.
bool isInViewport(const engine::ScrollView* scrollView, const engine::Node* icon) {
    // The two nodes have different parents, so both rectangles are brought into world coordinates.
    // A bounding box is given in the parent's coordinates and needs the parent's transform; the
    // view's rectangle starts at its own origin and needs its own.
    const engine::Rect iconInWorld =
        icon->getParent()->getNodeToWorldTransform().applyToRect(icon->getBoundingBox());
    // Uses the window's size, not that of the content, which is far taller. An icon scrolled half
    // out of it still counts.
    const engine::Rect viewInWorld = scrollView->getNodeToWorldTransform().applyToRect(
        engine::Rect(engine::Vec2(), scrollView->getViewSize()));
    return iconInWorld.intersectsRect(viewInWorld);
}

}  // namespace

void CollectionLayer::buildIcons(CollectionPage page) {
    switch (page) {
        case COLLECTION_PAGE_IDOL:
            setHimeIcons();
            break;
        case COLLECTION_PAGE_FAN:
            setOtakuIcons();
            break;
        case COLLECTION_PAGE_RARE_FAN:
            setRareOtakuIcons();
            break;
        case COLLECTION_PAGE_EVENT:
            setEventIcons();
            break;
    }
}

engine::RefPtr<engine::MenuItemImage> CollectionLayer::createIcon(CollectionPage page, int tag,
                                                                  const std::string& picture,
                                                                  const engine::Vec2& position,
                                                                  bool shown) {
    engine::RefPtr<engine::MenuItemImage> icon = createMenuItemImage(
        picture,
        [this, page](engine::MenuItem* sender) {
            switch (page) {
                case COLLECTION_PAGE_IDOL:
                    himeIconCallback(sender);
                    break;
                case COLLECTION_PAGE_FAN:
                    otakuIconCallback(sender);
                    break;
                case COLLECTION_PAGE_RARE_FAN:
                    rareOtakuIconCallback(sender);
                    break;
                case COLLECTION_PAGE_EVENT:
                    eventIconCallback(sender);
                    break;
            }
        },
        {0.5f, 0.5f}, position);
    icon->setTag(tag);
    // Icons may be rebuilt while a dialog or an alert is open. Taking over the current state keeps
    // the new ones from reacting before the others do.
    icon->setEnabled(tabsAndIconsEnabled);
    const int checkIndex = getCheckCollectionItemIndex(page, tag);
    // An unknown item gets no badge even though its flag is unset. The test for a negative index
    // comes before the flag is read, because the profile icon and the stories have none.
    if (shown && checkIndex >= 0 &&
        !getGameState()->progress().getCheckedCollectionItem(checkIndex)) {
        addNewBadge(page, icon);
    }
    return icon;
}

// Each badge added here counts once, and markLookedAt takes the same one off again; the tab's
// badge depends on the two staying in step.
void CollectionLayer::addNewBadge(CollectionPage page, engine::MenuItem* icon) {
    const engine::RefPtr<engine::Sprite> badge =
        createSprite(icon, NEW_BADGE_PICTURE, Z_ICON_BADGE, {0.5f, 0.5f}, getLocalCenterPos(icon));
    badge->setTag(TAG_NEW_BADGE);
    ++pages[page].badgeCount;
}

// Only decides and creates no nodes, so createIcons and requestPictures can share it and the
// pictures decoded early are the ones the icons use. The result reflects the game state at the
// moment of the call.
std::vector<CollectionLayer::IconPlan> CollectionLayer::planIcons(CollectionPage page) const {
    std::vector<IconPlan> plans;
    switch (page) {
        case COLLECTION_PAGE_IDOL:
            // The profile and the three idols are shown from the start, so they have no "unknown"
            // picture.
            plans.push_back({TAG_PROFILE_ICON, getResourceCollectionProfileIconName(),
                             PROFILE_ICON_POSITION, true});
            for (int tag = TAG_FIRST_IDOL; tag <= TAG_LAST_IDOL; ++tag) {
                plans.push_back({tag,
                                 getResourceCollectionIdolIconName(tag - TAG_FIRST_IDOL),
                                 {ICON_COLUMN_X[tag - TAG_FIRST_IDOL], IDOL_ROW_Y},
                                 true});
            }
            for (int tag = TAG_FIRST_PHOTO; tag <= TAG_LAST_PHOTO; ++tag) {
                // Photo tags 5 to 16 become stories 18 to 29. The icon is named by its story, not
                // by its place in the grid.
                const int story = tag + PHOTO_TAG_TO_STORY;
                const bool shown = isHimeIconShown(tag);
                plans.push_back({tag,
                                 shown ? getResourceCollectionPhotoIconName(story)
                                       : getResourceCollectionPhotoUnknownIconName(story),
                                 gridPosition(tag - TAG_FIRST_PHOTO, PHOTO_ROW_Y), shown});
            }
            for (int tag = TAG_FIRST_JACKET; tag <= TAG_LAST_JACKET; ++tag) {
                // Jackets count from 0, so tag 18 is jacket 0 and tag 28 is jacket 10. Tag 17 gets
                // no icon.
                const int jacket = tag - TAG_FIRST_JACKET;
                const bool shown = isHimeIconShown(tag);
                plans.push_back({tag,
                                 shown ? getResourceCollectionJacketIconName(jacket)
                                       : getResourceCollectionJacketUnknownIconName(jacket),
                                 gridPosition(jacket, JACKET_ROW_Y), shown});
            }
            break;
        case COLLECTION_PAGE_FAN:
            // The tag is the fan kind itself. The position stays at zero here and on the rare
            // page, because setGridIcons lets the menu arrange the rows.
            for (int tag = 0; tag < GRID_ICON_COUNT; ++tag) {
                const bool shown = isOtakuIconShown(tag);
                plans.push_back({tag,
                                 shown ? getResourceCollectionFanIconName(tag)
                                       : getResourceCollectionFanIconUnknownName(tag),
                                 {0, 0},
                                 shown});
            }
            break;
        case COLLECTION_PAGE_RARE_FAN:
            // The tags keep the offset of the rare types, so a tapped icon's tag can be passed on
            // as the type without conversion.
            for (int tag = RARE_OTAKU_OFFSET; tag < RARE_OTAKU_OFFSET + GRID_ICON_COUNT; ++tag) {
                const bool shown = isRareOtakuIconShown(tag);
                plans.push_back({tag,
                                 shown ? getResourceCollectionRareFanIconName(tag)
                                       : getResourceCollectionRareFanIconUnknownName(tag),
                                 {0, 0},
                                 shown});
            }
            break;
        case COLLECTION_PAGE_EVENT:
            for (int story = FIRST_STORY_ICON; story <= LAST_STORY_ICON; ++story) {
                const bool shown = isEventIconShown(story);
                plans.push_back({story,
                                 shown ? getResourceCollectionStoryIconName(story)
                                       : getResourceCollectionStoryIconUnknownName(story),
                                 {EVENT_PAGE_SIZE.width / 2,
                                  (STORY_FIRST_ROW - static_cast<float>(story)) * STORY_ROW_PITCH},
                                 shown});
            }
            break;
    }
    return plans;
}

std::vector<engine::RefPtr<engine::MenuItemImage>> CollectionLayer::createIcons(
    CollectionPage page) {
    // createIcon counts each badge it adds. Without this reset, a rebuild would add to the old
    // count and the tab would keep its badge after the last item was looked at.
    pages[page].badgeCount = 0;
    // These references keep the icons alive until the caller has put them into a menu.
    std::vector<engine::RefPtr<engine::MenuItemImage>> icons;
    for (const IconPlan& plan : planIcons(page)) {
        icons.push_back(createIcon(page, plan.tag, plan.picture, plan.position, plan.shown));
    }
    return icons;
}

void CollectionLayer::requestPictures() const {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    for (const CollectionPage page : {COLLECTION_PAGE_IDOL, COLLECTION_PAGE_FAN,
                                      COLLECTION_PAGE_RARE_FAN, COLLECTION_PAGE_EVENT}) {
        textures.prefetchImage(getResourceCollectionBgName(page));
        textures.prefetchImage(getResourceCollectionTabName(page));
        // The plan already chooses between the known and the unknown picture, so only the one to
        // be shown is requested.
        for (const IconPlan& plan : planIcons(page)) {
            textures.prefetchImage(plan.picture);
        }
    }
    // Not the "new" badge: an album with nothing new would never take it from the decoder.
    for (const char* picture :
         {IDOL_HEADING_PICTURE, PHOTO_HEADING_PICTURE, JACKET_HEADING_PICTURE}) {
        textures.prefetchImage(picture);
    }
}

void CollectionLayer::setHimeIcons() {
    const std::vector<engine::RefPtr<engine::MenuItemImage>> icons =
        createIcons(COLLECTION_PAGE_IDOL);
    // The headings and the menu must scroll together, so both go into one container. It has no
    // parent until replaceScrollView takes it over; until then the local reference holds it.
    const engine::RefPtr<engine::Node> container = createNode(nullptr, 0, {0, 0}, IDOL_PAGE_SIZE);
    container->setName("collectionIdolList");
    std::vector<engine::MenuItem*> items(icons.begin(), icons.end());
    // The menu stands at the container's origin, so the icon positions of the plan are also
    // positions on the page.
    engine::Menu* const menu = createMenu(container, items, 0, {0, 0}, {0, 0});
    menu->setContentSize(IDOL_PAGE_SIZE);
    pages[COLLECTION_PAGE_IDOL].icons = menu;
    createSprite(container, IDOL_HEADING_PICTURE, Z_HEADING, {0.5f, 0.5f}, IDOL_HEADING_POSITION);
    createSprite(container, PHOTO_HEADING_PICTURE, Z_HEADING, {0.5f, 0.5f}, PHOTO_HEADING_POSITION);
    createSprite(container, JACKET_HEADING_PICTURE, Z_HEADING, {0.5f, 0.5f},
                 JACKET_HEADING_POSITION);
    // The old scroll view is passed in before the member is overwritten. It takes the previous
    // container, menu and icons with it when it goes.
    idolScrollView =
        replaceScrollView(idolScrollView, pages[COLLECTION_PAGE_IDOL].background, container);
}

void CollectionLayer::setOtakuIcons() {
    setGridIcons(COLLECTION_PAGE_FAN);
}

void CollectionLayer::setRareOtakuIcons() {
    setGridIcons(COLLECTION_PAGE_RARE_FAN);
}

void CollectionLayer::setGridIcons(CollectionPage page) {
    Page& parts = pages[page];
    // No scroll view carries the old menu away on these pages, so it is removed here. On the first
    // build there is none yet.
    if (parts.icons) {
        parts.icons->removeFromParent();
    }
    const std::vector<engine::RefPtr<engine::MenuItemImage>> icons = createIcons(page);
    const std::vector<engine::MenuItem*> items(icons.begin(), icons.end());
    // The menu is centred on the page's background and lays the icons out itself, in the order of
    // the plan.
    parts.icons = createMenuWithArrayRowAlign(parts.background, items, GRID_ICONS_PER_ROW,
                                              Z_GRID_MENU, getLocalCenterPos(parts.background));
}

void CollectionLayer::setEventIcons() {
    const std::vector<engine::RefPtr<engine::MenuItemImage>> icons =
        createIcons(COLLECTION_PAGE_EVENT);
    const std::vector<engine::MenuItem*> items(icons.begin(), icons.end());
    // This page has no headings, so the menu itself is the scrolled content, with no container
    // around it. The reference holds it until the scroll view takes it.
    const engine::RefPtr<engine::Menu> menu = createMenu(nullptr, items, 0, {0, 0}, {0, 0});
    menu->setContentSize(EVENT_PAGE_SIZE);
    menu->setName("collectionEventList");
    pages[COLLECTION_PAGE_EVENT].icons = menu;
    eventScrollView =
        replaceScrollView(eventScrollView, pages[COLLECTION_PAGE_EVENT].background, menu);
}

// The new view is made while the old one still exists, so its offset can be copied. This works
// because the content keeps its fixed size from one build to the next. The first build passes null
// and keeps the starting offset.
engine::ScrollView* CollectionLayer::replaceScrollView(engine::ScrollView* old,
                                                       engine::Node* parent,
                                                       engine::Node* container) {
    const engine::Size size = parent->getContentSize();
    engine::ScrollView* const scrollView =
        createScrollView(parent, container, engine::ScrollView::Direction::Vertical, true,
                         {size.width, size.height - SCROLL_VIEW_INSET}, Z_SCROLL_VIEW, {0.5f, 0.0f},
                         {size.width / 2, 0});
    if (old) {
        scrollView->setContentOffset(old->getContentOffset());
        // The old pointer must not be used after this; both callers replace it with the returned
        // view.
        old->removeFromParent();
    }
    return scrollView;
}

bool CollectionLayer::isHimeIconShown(int tag) const {
    const GameManager* const game = getGameState();
    if (tag >= TAG_PROFILE_ICON && tag <= TAG_LAST_IDOL) {
        return true;
    }
    if (tag >= TAG_FIRST_PHOTO && tag <= TAG_LAST_PHOTO) {
        // The photo with tag 5 is shown once story 18 is.
        return game->progress().isStoryShown(tag + PHOTO_TAG_TO_STORY);
    }
    if (tag >= TAG_FIRST_JACKET && tag <= TAG_LAST_JACKET) {
        return game->fame().isUnlockedJacket(tag - TAG_FIRST_JACKET);
    }
    // Reached by tags that have no icon, such as 17 between the photos and the jackets.
    return false;
}

bool CollectionLayer::isOtakuIconShown(int tag) const {
    return getGameState()->getShop().isBought(SHOP_FAN, tag);
}

bool CollectionLayer::isRareOtakuIconShown(int tag) const {
    return getGameState()->isRareOtakuOpen(tag);
}

bool CollectionLayer::isEventIconShown(int tag) const {
    return getGameState()->progress().isStoryShown(tag);
}

// The pages share one set of flags without overlap: the idol page uses 2 to 28, the fans 30 to 39,
// the rare fans 40 to 49. Rare type 23, for example, gives 40 + 23 - 20 = 43. Changing a base or a
// tag range must keep these apart.
int CollectionLayer::getCheckCollectionItemIndex(CollectionPage page, int tag) {
    switch (page) {
        case COLLECTION_PAGE_IDOL:
            return tag > TAG_PROFILE_ICON && tag <= TAG_LAST_JACKET ? tag : -1;
        case COLLECTION_PAGE_FAN:
            return CHECK_INDEX_FAN_BASE + tag;
        case COLLECTION_PAGE_RARE_FAN:
            return CHECK_INDEX_RARE_FAN_BASE + tag - RARE_OTAKU_OFFSET;
        case COLLECTION_PAGE_EVENT:
            break;
    }
    return -1;
}

engine::MenuItem* CollectionLayer::getIcon(CollectionPage page, int tag) const {
    const engine::Menu* const menu = pages[page].icons;
    // The menu is null before the page's first build. A missing child leads to null as well, since
    // dynamic_cast passes a null pointer through.
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

bool CollectionLayer::acceptsIconTap(CollectionPage page, const engine::MenuItem* sender) const {
    // The null test has to come before getParent. Comparing the parent also rejects an icon from a
    // menu that a rebuild has since replaced.
    if (page != currentPage || !sender || sender->getParent() != pages[page].icons) {
        return false;
    }
    switch (page) {
        // Only these two pages scroll. Their views exist by now, because the sender belongs to the
        // menu inside them.
        case COLLECTION_PAGE_IDOL:
            return isInViewport(idolScrollView, sender);
        case COLLECTION_PAGE_EVENT:
            return isInViewport(eventScrollView, sender);
        case COLLECTION_PAGE_FAN:
        case COLLECTION_PAGE_RARE_FAN:
            break;
    }
    return true;
}

bool CollectionLayer::markLookedAt(CollectionPage page, engine::MenuItem* icon) {
    // The flag is set even when the icon carries no badge. The profile icon and the stories have
    // index -1, so their callbacks must not call this.
    getGameState()->progress().setCheckedCollectionItem(
        getCheckCollectionItemIndex(page, icon->getTag()));
    // The count goes down only when a badge is really there, so repeated taps on the same icon
    // cannot push it below the number of badges shown.
    if (!icon->getChildByTag(TAG_NEW_BADGE)) {
        return false;
    }
    icon->removeChildByTag(TAG_NEW_BADGE);
    --pages[page].badgeCount;
    // Updates this page's tab only; telling the footer is left to the caller through
    // checkTotalNewBadge.
    refreshTabBadge(page);
    return true;
}

// Tabs and icons stay disabled until the alert is answered, so no second tap can open something
// behind it.
void CollectionLayer::refuse(const std::string& message) {
    setEnableTabsAndIcons(false);
    // The reference keeps the layer alive for the answer, which may come after the main scene has
    // let go of it.
    const engine::RefPtr<CollectionLayer> self(this);
    Native_AlertView("", message, "OK", [self] { self->setEnableTabsAndIcons(true); });
    // A host that cannot show the alert would never answer it.
    if (!Native_IsAlertOn()) {
        setEnableTabsAndIcons(true);
    }
    playEffect("se_cancel.ogg");
}

void CollectionLayer::himeIconCallback(engine::MenuItem* sender) {
    if (!acceptsIconTap(COLLECTION_PAGE_IDOL, sender)) {
        return;
    }
    const int tag = sender->getTag();
    const GameManager* const game = getGameState();
    // The branches rely on the tags rising from the profile (1) through idols (up to 4) and photos
    // (up to 16) to jackets. Each upper limit is tested only after the lower groups are ruled out,
    // so their order matters.
    if (tag == TAG_PROFILE_ICON) {
        playEffect("se_ok.ogg");
        // Both values are stored before gotoLayer, which may take this layer down. They tell the
        // profile where it was opened from and the collection which page to return to.
        getScenes().setSceneValue(SceneManager::SCENE_FLAG_PROFILE_FROM, TAB_COLLECTION);
        getScenes().setSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE, COLLECTION_PAGE_IDOL);
        if (context) {
            context->gotoLayer(TAB_PROFILE);
        }
    } else if (tag <= TAG_LAST_IDOL) {
        setShowHimeDialog(tag);
        playEffect("se_tap.ogg");
        // The totals can change only when a badge went, so a repeated look at an idol skips the
        // check.
        if (markLookedAt(COLLECTION_PAGE_IDOL, sender)) {
            checkTotalNewBadge();
        }
    } else if (tag <= TAG_LAST_PHOTO) {
        const int story = tag + PHOTO_TAG_TO_STORY;
        // An unknown photo is refused before anything is marked, so it still gets its "new" badge
        // once the story has been seen.
        if (!isHimeIconShown(tag)) {
            refuse(getTextCollectionUnknownStory(story));
            return;
        }
        // Photos and jackets open directly on black, without a dialog, so openItem stays at
        // NO_OPEN_ITEM.
        showPortrait(getResourceCollectionPhotoPortraitName(story), true, 1.0f);
        markLookedAt(COLLECTION_PAGE_IDOL, sender);
        checkTotalNewBadge();
    } else {
        const int jacket = tag - TAG_FIRST_JACKET;
        if (!isHimeIconShown(tag)) {
            // The message is built from the jacket's number and the fame it needs.
            refuse(getTextCollectionUnknownJacket(jacket,
                                                  game->fame().getNeedFameForJacketType(jacket)));
            return;
        }
        showPortrait(getResourceCollectionJacketPortraitName(jacket), true, 1.0f);
        markLookedAt(COLLECTION_PAGE_IDOL, sender);
        checkTotalNewBadge();
    }
}

void CollectionLayer::otakuIconCallback(engine::MenuItem* sender) {
    if (!acceptsIconTap(COLLECTION_PAGE_FAN, sender)) {
        return;
    }
    const int fanKind = sender->getTag();
    // A fan kind is met once it has been bought in the shop. Until then the alert adds a second
    // line on how to get it.
    if (!isOtakuIconShown(fanKind)) {
        refuse(std::string(TEXT_ALERT_COLLECTION_UNKNOWN_OTAKU) + UNKNOWN_OTAKU_HOW_TO);
        return;
    }
    setShowOtakuDialog(fanKind);
    playEffect("se_tap.ogg");
    markLookedAt(COLLECTION_PAGE_FAN, sender);
    checkTotalNewBadge();
}

void CollectionLayer::rareOtakuIconCallback(engine::MenuItem* sender) {
    if (!acceptsIconTap(COLLECTION_PAGE_RARE_FAN, sender)) {
        return;
    }
    const int rareType = sender->getTag();
    // Unlike the ordinary fans, a rare fan's hint depends on its type, so it is put together in
    // showRareOtakuHint.
    if (!isRareOtakuIconShown(rareType)) {
        showRareOtakuHint(rareType);
        return;
    }
    setShowRareOtakuDialog(rareType);
    playEffect("se_tap.ogg");
    markLookedAt(COLLECTION_PAGE_RARE_FAN, sender);
    checkTotalNewBadge();
}

void CollectionLayer::showRareOtakuHint(int rareType) {
    std::string message = TEXT_ALERT_COLLECTION_UNKNOWN_RARE_OTAKU;
    const double percentage = getGameState()->getRareAppearPercentage(rareType);
    // The comparison is strict: a chance of 0.5 percent adds the line, one of exactly 0.01 does
    // not. The alert appears in both cases.
    if (percentage > SHOWN_RARE_PERCENTAGE_MIN) {
        message += RARE_PERCENTAGE_LINE + getStringFromNumber(percentage, false, 1) + PERCENT_SIGN;
    }
    refuse(message);
}

void CollectionLayer::eventIconCallback(engine::MenuItem* sender) {
    if (!acceptsIconTap(COLLECTION_PAGE_EVENT, sender)) {
        return;
    }
    // The tag is the story's number. Stories have no looked-at flag, so nothing is marked and no
    // badge is counted here.
    const int story = sender->getTag();
    if (!isEventIconShown(story)) {
        refuse(getTextCollectionUnknownStory(story));
        return;
    }
    playEffect("se_tap.ogg");
    // The album's music ends before the episode begins; setVisible starts it again when the layer
    // returns and nothing is playing.
    stopBgm();
    SceneManager& scenes = getScenes();
    scenes.setSceneValue(SceneManager::SCENE_FLAG_COLLECTION_PAGE, COLLECTION_PAGE_EVENT);
    // Read while the scroll view still exists, before the story replaces this layer. The cast
    // drops the fraction, so an offset of -1234.7 comes back as -1234, less than one unit away.
    scenes.setSceneValue(SceneManager::SCENE_FLAG_COLLECTION_OFFSET,
                         static_cast<int>(eventScrollView->getContentOffset().y));
    // Without a main scene the two values are stored, but no story opens.
    if (context) {
        context->gotoStoryLayer(story, TAB_COLLECTION);
    }
}
