#pragma once

// The collection: an album of everything met so far, on four pages (the idols with their photos
// and jackets, the fan kinds, the rare fans, the stories). Items not met yet show an "unknown"
// icon and explain in an alert how to get them; met items open a detail dialog, a full-screen
// picture, or (stories) replay the episode. Met items not yet looked at carry a "new" badge, which
// also marks their page's tab and, through the game model's newBadgeForCollection, the footer.
//
// The main scene creates it when the collection tab opens and takes it down when another tab
// opens. It comes back from the profile and from a replayed story on the page it was left on
// (scene values 5 and 6), the story page at the same scroll position.

#include <array>
#include <string>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"
#include "scenes/PortraitViewer.h"

// The page of the collection; the page name ("idol", "fan", "rare_fan", "event") is part of the
// picture names.
enum CollectionPage : int {
    COLLECTION_PAGE_IDOL = 0,
    COLLECTION_PAGE_FAN = 1,
    COLLECTION_PAGE_RARE_FAN = 2,
    COLLECTION_PAGE_EVENT = 3,
};
inline constexpr int COLLECTION_PAGE_COUNT = 4;

class CollectionLayer : public BaseLayer {
  public:
    // Icon tags of the idol page; the fan pages tag their icons with the fan kind (0..9) or the
    // rare type (20..29), the story page with the StoryIndex (1..36).
    static constexpr int TAG_PROFILE_ICON = 1;
    static constexpr int TAG_FIRST_IDOL = 2;
    static constexpr int TAG_LAST_IDOL = 4;
    static constexpr int TAG_FIRST_PHOTO = 5;
    static constexpr int TAG_LAST_PHOTO = 16;
    static constexpr int TAG_FIRST_JACKET = 18;
    static constexpr int TAG_LAST_JACKET = 28;
    // A photo icon's tag plus this is the monthly event story the photo belongs to.
    static constexpr int PHOTO_TAG_TO_STORY = 13;
    static constexpr int FIRST_STORY_ICON = 1;
    static constexpr int LAST_STORY_ICON = 36;
    // The "new" badge on an icon and on a tab.
    static constexpr int TAG_NEW_BADGE = 200;
    // The picture on the viewer's backdrop.
    static constexpr int TAG_VIEWER_PICTURE = 100;
    static constexpr int NO_OPEN_ITEM = -1;
    // Where the looked-at flags of the fans and the rare fans start; the idol page uses its tags.
    static constexpr int CHECK_INDEX_FAN_BASE = 30;
    static constexpr int CHECK_INDEX_RARE_FAN_BASE = 40;
    // Rare fans whose appearance chance is at most this (in percent) do not tell it.
    static constexpr double SHOWN_RARE_PERCENTAGE_MIN = 0.01;

    static engine::RefPtr<CollectionLayer> create();

    // Becoming visible starts the month's music when none plays.
    void setVisible(bool visible) override;
    void update(float dt) override;
    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Removes the touch strip's listener and anything that still blocks touches.
    void finLayer() override;
    // Rebuilds the icons of the four pages, keeping the scroll positions.
    void drawRefresh() override;

    // Page tabs: another page's tab shows that page (closing any dialog); the current one does
    // nothing.
    void himePageHeadMenuCallback(engine::MenuItem* sender);
    void otakuPageHeadMenuCallback(engine::MenuItem* sender);
    void rareOtakuPageHeadMenuCallback(engine::MenuItem* sender);
    void eventPageHeadMenuCallback(engine::MenuItem* sender);
    void setShowHimeTab();
    void setShowOtakuTab();
    void setShowRareOtakuTab();
    void setShowEventTab();

    // Icons: each builder replaces its page's icons and counts the page's badges anew.
    void setHimeIcons();
    void setOtakuIcons();
    void setRareOtakuIcons();
    void setEventIcons();
    bool isHimeIconShown(int tag) const;
    bool isOtakuIconShown(int tag) const;
    bool isRareOtakuIconShown(int tag) const;
    bool isEventIconShown(int tag) const;
    // The looked-at flag of an icon; -1 for icons without one (profile icon, stories).
    static int getCheckCollectionItemIndex(CollectionPage page, int tag);

    // Icon taps; taps on icons of another page or scrolled out of sight are ignored.
    void himeIconCallback(engine::MenuItem* sender);
    void otakuIconCallback(engine::MenuItem* sender);
    void rareOtakuIconCallback(engine::MenuItem* sender);
    void eventIconCallback(engine::MenuItem* sender);

    // The detail dialog of an idol (tag 2..4), a fan kind or a rare type.
    void setShowDialogCommon(CollectionPage page);
    void setShowHimeDialog(int tag);
    void setShowOtakuDialog(int fanKind);
    void setShowRareOtakuDialog(int rareType);
    void setHideDialog();
    bool isDialogOpen() const { return openItem >= 0; }
    void closeButtonCallback(engine::MenuItem* sender);
    void enlargeButtonCallback(engine::MenuItem* sender);
    // Switches the idol's portrait between the normal and the rare look.
    void changeButtonCallback(engine::MenuItem* sender);
    void twitterButtonCallback(engine::MenuItem* sender);

    // The full-screen picture, on black or on the room's background; any tap closes it.
    void showPortrait(const std::string& picture, bool blackBackground, float scale);
    void hidePortrait();

    void setEnableTabsAndIcons(bool enable);
    // Tells the game model and the footer whether any page still has a badge.
    void checkTotalNewBadge();
    // The post of the open dialog: its text and picture; extra is always empty.
    void getSocialContributionElement(std::string* text, std::string* image,
                                      std::string* extra) const;
    void sharedCallback(const std::string& platform);

    CollectionPage getCurrentPage() const { return currentPage; }
    int getOpenItem() const { return openItem; }
    bool isRareLook() const { return rareLook; }
    int getBadgeCount(CollectionPage page) const { return pages[page].badgeCount; }
    engine::MenuItemImage* getTabItem(CollectionPage page) const { return pages[page].tab; }
    engine::Sprite* getPageBackground(CollectionPage page) const { return pages[page].background; }
    engine::Menu* getIconMenu(CollectionPage page) const { return pages[page].icons; }
    // The icon of that tag on the page; none when there is no such icon.
    engine::MenuItem* getIcon(CollectionPage page, int tag) const;
    engine::ScrollView* getIdolScrollView() const { return idolScrollView; }
    engine::ScrollView* getEventScrollView() const { return eventScrollView; }
    engine::Node* getTouchStrip() const { return touchStrip; }
    engine::LayerColor* getDimLayer() const { return dimLayer; }
    engine::Sprite* getDialogBackground() const { return dialogBackground; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getDescriptionLabel() const { return descriptionLabel; }
    engine::Sprite* getViewerBackdrop() const { return viewer.getBackdrop(); }

  private:
    static constexpr char NEW_BADGE_PICTURE[] = "collection_new_badge.png";
    // What each page holds.
    struct Page {
        engine::MenuItemImage* tab = nullptr;
        engine::Sprite* background = nullptr;
        engine::Menu* icons = nullptr;
        int badgeCount = 0;
    };
    // The dialog's buttons; a null item where the dialog has none.
    struct DialogButtons {
        engine::MenuItem* close = nullptr;
        engine::MenuItem* twitter = nullptr;
        engine::MenuItem* enlarge = nullptr;
        engine::MenuItem* change = nullptr;
    };

    void addPage(CollectionPage page, float tabY);
    // The tab carries a badge exactly while the page counts one.
    void refreshTabBadge(CollectionPage page);
    void addTouchStrip();
    bool stripClaims(const engine::Touch* touch) const;
    void openStartPage();
    void onPageTab(CollectionPage page);
    void showPage(CollectionPage page);
    void buildIcons(CollectionPage page);

    // The icon builders' shared steps.
    engine::RefPtr<engine::MenuItemImage> createIcon(CollectionPage page, int tag,
                                                     const std::string& picture,
                                                     const engine::Vec2& position, bool shown);
    void addNewBadge(CollectionPage page, engine::MenuItem* icon);
    void setGridIcons(CollectionPage page);
    // An icon to build: its tag, picture and place, and whether its item has been met.
    struct IconPlan {
        int tag = 0;
        std::string picture;
        engine::Vec2 position;
        bool shown = false;
    };
    std::vector<IconPlan> planIcons(CollectionPage page) const;
    // The page's icons as planned, its badges counted anew.
    std::vector<engine::RefPtr<engine::MenuItemImage>> createIcons(CollectionPage page);
    // Starts decoding every picture of the four pages on the decoder's threads.
    void requestPictures() const;
    engine::ScrollView* replaceScrollView(engine::ScrollView* old, engine::Node* parent,
                                          engine::Node* container);
    // Whether a tap on sender counts on the page (right menu, in sight).
    bool acceptsIconTap(CollectionPage page, const engine::MenuItem* sender) const;
    // Sets the looked-at flag of the icon and takes its badge off; true when a badge went.
    bool markLookedAt(CollectionPage page, engine::MenuItem* icon);
    void refuse(const std::string& message);
    void showRareOtakuHint(int rareType);

    void fillDialog(const std::string& portraitPicture, const std::string& title,
                    const std::string& description);
    std::string dialogPortraitPicture() const;
    void setEnableDialogButtons(bool enable) const;

    CollectionPage currentPage = COLLECTION_PAGE_IDOL;
    int openItem = NO_OPEN_ITEM;
    bool rareLook = false;
    bool tabsAndIconsEnabled = true;
    std::array<Page, COLLECTION_PAGE_COUNT> pages{};
    engine::ScrollView* idolScrollView = nullptr;
    engine::ScrollView* eventScrollView = nullptr;
    engine::Node* touchStrip = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchStripListener;
    engine::LayerColor* dimLayer = nullptr;
    engine::Sprite* dialogBackground = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* lowerRightLabel = nullptr;
    DialogButtons dialogButtons;
    PortraitViewer viewer;
};
