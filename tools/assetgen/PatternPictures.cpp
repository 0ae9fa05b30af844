#include "tools/assetgen/PatternPictures.h"

#include <string>
#include <utility>

#include "game/GameEnums.h"
#include "tools/assetgen/SongWords.h"
#include "tools/assetgen/TutorialPages.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace assetgen {

namespace {

constexpr int JACKET_WIDTH = 640;
constexpr int JACKET_HEIGHT = 576;
// A tutorial page is centred at y 670 of the screen with its buttons 16 below it: at this height
// the 80-high buttons end at y 238, above the banner strip (y 128 to 228), and the page's top at
// y 1006 stays under the header.
constexpr int TUTORIAL_PAGE_WIDTH = 560;
constexpr int TUTORIAL_PAGE_HEIGHT = 672;

// The school year runs from April; the card after March closes the year.
std::string monthCardWords(int month) {
    // The count is one past the last real month, so that index and higher ones get the closing
    // words and are not passed to getTextStatusMonth.
    if (month >= RESOURCE_EYECATCH_MONTH_COUNT) {
        return "1年の終わり";
    }
    return getTextStatusMonth(month) + "月";
}

// Jackets count from 0 and titles from 1: jacket 0 becomes "アルバム Vol.1".
std::string jacketTitle(int jacket) {
    return "アルバム Vol." + std::to_string(jacket + 1);
}

// Collects entries in call order. The check for empty names lives here alone, so callers pass the
// result of a name function straight in.
class PatternList {
  public:
    // The variant is fixed at 0 and withFileName keeps its default of false. Words are taken by
    // value and moved into the entry.
    void add(const std::string& name, int width, int height, Look look, int kind = 0,
             std::string words = {}) {
        // A name function that gives an empty string for an index adds nothing, so a loop may
        // cover indices that have no picture.
        if (!name.empty()) {
            pictures_.push_back({name, width, height, look, kind, 0, std::move(words)});
        }
    }
    // Lets a caller give words without a kind. The fifth argument chooses the overload: a string
    // comes here, while a number, with or without words after it, goes to the one above.
    void add(const std::string& name, int width, int height, Look look, std::string words) {
        add(name, width, height, look, 0, std::move(words));
    }
    // Meant as the last call, since the list is moved from and its content afterwards is
    // unspecified.
    PictureList take() { return std::move(pictures_); }

  private:
    PictureList pictures_;
};

void addMainScene(PatternList& list) {
    for (int tab = 0; tab < RESOURCE_TAB_COUNT; ++tab) {
        const std::string header = getResourceHeaderName(tab);
        // A tab whose header is the shared no-image name must not claim it with the Header look:
        // the catalogue keeps the first entry of a name, so a coloured band would be painted into
        // the picture that stands for no image.
        list.add(header, 640, 100,
                 header == RESOURCE_NO_IMAGE_NAME ? Look::Transparent : Look::Header);
        // Tabs get no words here. The catalogue then looks their file names up among the fixed
        // captions.
        list.add(getResourceFooterName(tab), 128, 128, Look::Button);
        list.add(getResourceFooterDisabledName(tab), 128, 128, Look::DisabledButton);
    }
    for (int live = RESOURCE_HEADER_LIVE_FIRST; live <= RESOURCE_HEADER_LIVE_LAST; ++live) {
        // Header numbers start at RESOURCE_HEADER_LIVE_FIRST and songs at 0, so the first number
        // is taken off: the first live header carries songTitle(0).
        list.add(getResourceHeaderLiveName(live), 640, 100, Look::Header,
                 songTitle(live - RESOURCE_HEADER_LIVE_FIRST));
    }
}

void addRoom(PatternList& list) {
    // The room layer reaches from the banner strip to the top of the screen.
    for (int room = -1; room <= RESOURCE_ROOM_COUNT; ++room) {
        // The loop asks for one index below and one above the regular rooms, so whatever the name
        // functions give at both ends is listed too. Repeats that arise there are dropped by the
        // catalogue.
        list.add(getResourceRoomBgName(room), 640, 908, Look::Background);
        // Door and wall share one size because the painter places the door leaf and the doorway at
        // fixed x positions that match only when both pictures lie on the same spot.
        list.add(getResourceRoomDoorName(room), 640, 200, Look::Door);
        list.add(getResourceRoomWallName(room), 640, 200, Look::Wall);
    }
    for (int live = 0; live < RESOURCE_ROOM_LIVE_COUNT; ++live) {
        list.add(getResourceLiveTitleName(live), 560, 160, Look::Text, songTitle(live));
        list.add(getResourceRoomLiveBgName(live), 640, 908, Look::Background);
    }
    // Six spotlight pictures: the effects cycle through k mod 6.
    for (int light = 0; light < 6; ++light) {
        list.add(getResourceRoomLiveSpotlightName(light), 120, 170, Look::Glow);
    }
}

void addLivesAndPowerups(PatternList& list) {
    for (int live = 0; live < RESOURCE_LIVE_COUNT; ++live) {
        list.add(getResourceLiveIllustName(live), 480, 360, Look::LiveVenue, live,
                 TEXT_EVENT_NAME[static_cast<std::size_t>(live)]);
        list.add(getResourcePowerupEventListName(live), 640, 220, Look::Plate);
        list.add(getResourcePowerupEventListUnknownName(live), 640, 220, Look::Plate);
    }
    for (int fan = 0; fan < RESOURCE_FAN_COUNT; ++fan) {
        list.add(getResourcePowerupOtakuListName(fan), 640, 220, Look::Plate);
        list.add(getResourcePowerupOtakuListUnknownName(fan), 640, 220, Look::Plate);
    }
    for (int goods = 0; goods < RESOURCE_GOODS_COUNT; ++goods) {
        list.add(getResourcePowerupGoodsListName(goods), 640, 220, Look::Plate);
        list.add(getResourcePowerupGoodsListUnknownName(goods), 640, 220, Look::Plate);
    }
    list.add(getResourcePowerupRoomListName(), 640, 220, Look::Plate);
    list.add(getResourceSoldCoverName(), 180, 180, Look::Badge);
    for (int page = 0; page < RESOURCE_POWERUP_PAGE_COUNT; ++page) {
        list.add(getResourcePowerupBgName(page), 640, 740, Look::Background);
        list.add(getResourcePowerupTabName(page), 150, 64, Look::Button);
    }
}

void addCollection(PatternList& list) {
    for (int page = 0; page < RESOURCE_COLLECTION_PAGE_COUNT; ++page) {
        list.add(getResourceCollectionBgName(page), 640, 740, Look::Background);
        list.add(getResourceCollectionTabName(page), 150, 64, Look::Button);
        list.add(getResourceDialogBgName(page), 560, 736, Look::Plate);
        list.add(getResourceDialogCloseButtonName(page), 80, 80, Look::Button);
    }
    list.add(getResourceCollectionProfileIconName(), 420, 140, Look::Icon);
    list.add(getResourceTwitterIconName(), 90, 90, Look::Button);
    // Portraits are cut to their top 650 points in the dialog and shown whole when enlarged.
    for (int idol = 0; idol < RESOURCE_IDOL_COUNT; ++idol) {
        const std::string name = getTextIdolFullName(idol);
        list.add(getResourceCollectionIdolIconName(idol), 170, 150, Look::IdolIcon, idol, name);
        list.add(getResourceCollectionIdolPortraitName(idol), 640, 960, Look::Portrait, idol, name);
        list.add(getResourceCollectionRareIdolPortraitName(idol), 640, 960, Look::Portrait, idol,
                 name);
    }
    for (int fan = 0; fan < RESOURCE_FAN_COUNT; ++fan) {
        const int rare = fan + RARE_OTAKU_OFFSET;
        list.add(getResourceCollectionFanIconName(fan), 150, 150, Look::Icon,
                 getTextOtakuName(fan));
        list.add(getResourceCollectionFanIconUnknownName(fan), 150, 150, Look::LockedIcon);
        list.add(getResourceCollectionFanPortraitName(fan), 640, 960, Look::Portrait, 100 + fan,
                 getTextOtakuName(fan));
        list.add(getResourceCollectionRareFanIconName(rare), 150, 150, Look::Icon,
                 getTextRareOtakuName(rare));
        list.add(getResourceCollectionRareFanIconUnknownName(rare), 150, 150, Look::LockedIcon);
        list.add(getResourceCollectionRareFanPortraitName(rare), 640, 960, Look::Portrait,
                 100 + rare, getTextRareOtakuName(rare));
    }
    for (int story = 0; story < RESOURCE_STORY_COUNT; ++story) {
        list.add(getResourceCollectionStoryIconName(story), 600, 140, Look::Icon,
                 getTextStoryTitle(story));
        list.add(getResourceCollectionStoryIconUnknownName(story), 600, 140, Look::LockedIcon);
    }
    for (int story = RESOURCE_STORY_EVENT_FIRST; story <= RESOURCE_STORY_EVENT_LAST; ++story) {
        list.add(getResourceCollectionPhotoIconName(story), 170, 150, Look::Icon,
                 "イベント" + std::to_string(story - RESOURCE_STORY_EVENT_FIRST));
        list.add(getResourceCollectionPhotoUnknownIconName(story), 170, 150, Look::LockedIcon);
        // Event pictures are story backgrounds shown at scale 1.
        list.add(getResourceCollectionPhotoPortraitName(story), 640, 1136, Look::Background);
    }
    for (int jacket = 0; jacket < RESOURCE_JACKET_COUNT; ++jacket) {
        list.add(getResourceCollectionJacketIconName(jacket), 170, 150, Look::Icon,
                 jacketTitle(jacket));
        list.add(getResourceCollectionJacketUnknownIconName(jacket), 170, 150, Look::LockedIcon);
        list.add(getResourceCollectionJacketPortraitName(jacket), JACKET_WIDTH, JACKET_HEIGHT,
                 Look::Jacket, jacket);
    }
}

void addProfileStoryAndTutorials(PatternList& list) {
    // Jackets carry their labels up to (627, 522) in their own space; on the unit-naming screen
    // (scale 0.7 at y 485) one this high ends at y 283, above the unit name's plate.
    for (int jacket = 0; jacket < RESOURCE_JACKET_COUNT; ++jacket) {
        list.add(getResourceProfileJacketName(jacket), JACKET_WIDTH, JACKET_HEIGHT, Look::Jacket,
                 jacket);
        // The title keeps to the lower left corner: the nickname and unit name labels go over
        // the rest.
        list.add(getResourceJacketTitleName(jacket), JACKET_WIDTH, JACKET_HEIGHT, Look::JacketTitle,
                 jacket, jacketTitle(jacket));
    }
    // The months of the year and month 12, the card after the year is over.
    for (int month = 0; month < RESOURCE_EYECATCH_MONTH_COUNT + 1; ++month) {
        list.add(getResourceEyeCatchMonthName(month), 560, 400, Look::Card, monthCardWords(month));
    }
    for (int live = 0; live < RESOURCE_ROOM_LIVE_COUNT; ++live) {
        list.add(getResourceEyeCatchLiveName(live), 560, 400, Look::Card,
                 "ライブ_「" + songTitle(live) + "」");
    }
    for (int type = 0; type < RESOURCE_TUTORIAL_COUNT; ++type) {
        const std::string page = getResourceTutorialName(type);
        if (page != RESOURCE_NO_IMAGE_NAME) {
            list.add(page, TUTORIAL_PAGE_WIDTH, TUTORIAL_PAGE_HEIGHT, Look::TutorialPage, type,
                     tutorialPageText(type));
        }
    }
    // The message window of each idol and of everyone else.
    for (int idol = 0; idol <= RESOURCE_IDOL_COUNT; ++idol) {
        list.add(getResourceMessageWindow(idol), 640, 320, Look::Plate);
    }
    for (const ResourceTalkerWord& talker : RESOURCE_TALKER_WORDS) {
        list.add(getResourceTalkerName(talker.talker), 180, 56, Look::Plate);
    }
    list.add(getResourceNoImageName(), 4, 4, Look::Transparent);
}

}  // namespace

PictureList patternPictures() {
    PatternList list;
    addMainScene(list);
    addRoom(list);
    addLivesAndPowerups(list);
    addCollection(list);
    addProfileStoryAndTutorials(list);
    return list.take();
}

}  // namespace assetgen
