/*
 * Builds asset file names from the game's numbers for tabs, pages, rooms, fans, idols and stories,
 * by joining a prefix, a number or word, and an ending. The small string functions turn an index
 * into its text part and the resource functions wrap it, so changing one of them renames the
 * pictures of all its callers. Many indices count from 0 while the files count from 1; poses and
 * goods numbers go in unchanged. Input out of range may give a fallback number, an empty string,
 * the no-image name or a name with a blank part, depending on the function. No state is kept and
 * no file is looked up.
 */
#include "ui/catalogue/ResourceNames.h"

#include "ui/catalogue/TabType.h"
#include "ui/catalogue/TutorialType.h"

namespace {

// The last valid tab number, used as the upper bound for headers.
constexpr int TAB_LAST = RESOURCE_TAB_COUNT - 1;

constexpr int STORY_OPENING = 0;
constexpr int STORY_EPISODE_LAST = 16;
constexpr int STORY_LIVE_FIRST = 30;
constexpr int STORY_LIVE_LAST = 36;
// Event pictures 10 to 12 have two digits; the ones before them are padded to match.
constexpr int STORY_FIRST_TWO_DIGIT_EVENT = 27;

// The marks before the first page have no picture.
constexpr int TUTORIAL_FIRST_PAGE = TUTORIAL_IDOL_BORN;
constexpr int TUTORIAL_LAST_PAGE = TUTORIAL_RARE_FAN;

// Room indices 0 to 10 map to the numbers 1 to 11; anything higher shares number 12.
constexpr int ROOM_LAST_NUMBERED_INDEX = 10;
constexpr int ROOM_NUMBER_ABOVE_LAST = 12;

// Standing pictures are ordinary pose pictures with a fixed number, which differs between idols
// and fans.
constexpr int IDOL_STAND_POSE = 0;
constexpr int FAN_STAND_POSE = 6;

std::string png(const std::string& stem) {
    return stem + ".png";
}

// Index arithmetic in a wider type, so that no index, however far out of range, overflows.
std::string shifted(int value, int delta) {
    return std::to_string(static_cast<long long>(value) + delta);
}

// Turns an index from 0 into a file number from 1: "live_bg_" with 0 gives "live_bg_1.png". The
// index is not checked, so -1 gives number 0.
std::string numbered(const char* prefix, int index) {
    return png(prefix + shifted(index, 1));
}

bool isRareFanKind(int fanKind) {
    return fanKind >= RESOURCE_RARE_FAN_FIRST && fanKind <= RESOURCE_RARE_FAN_LAST;
}

// Lets one pose function serve both sorts of fan. The rare range includes both ends; a kind
// outside it takes the plain prefix, and the ad character becomes "fan_ad".
std::string fanPart(int fanKind) {
    if (isRareFanKind(fanKind)) {
        return "rare_fan_" + getRareFanString(fanKind);
    }
    return "fan_" + getFanString(fanKind);
}

// An empty stem means the tab has no footer picture. Callers must test for it before adding an
// ending, or they would return a bare ".png".
std::string footerStem(int tab) {
    switch (tab) {
        case TAB_ROOM:
            return "tab_room";
        case TAB_LIVE:
            return "tab_live";
        case TAB_POWERUP:
            return "tab_powerup";
        case TAB_COLLECTION:
            return "tab_collection";
        default:
            return "";
    }
}

// goodsNumber and pose are used as given, with no step from 0 to 1: "happi", 2 and 5 give
// "goods_happi_2_5.png".
std::string goodsOverlay(const char* kind, int goodsNumber, int pose) {
    return png(std::string("goods_") + kind + "_" + std::to_string(goodsNumber) + "_" +
               std::to_string(pose));
}

}  // namespace

// These words become parts of pose and message-window file names, so they must match the assets.
// An unknown idol still yields a complete name through "other".
std::string getIdolNameFromIdol(int idol) {
    switch (idol) {
        case IDOL_HINAKO:
            return "kanako";
        case IDOL_MANA:
            return "mana";
        case IDOL_ARISA:
            return "arisa";
        default:
            return "other";
    }
}

// Pages 0 to 3 have words. Any other page gives an empty one, which callers don't test, so the
// background for page 9 is "collection_bg_.png".
std::string getCollectionPageNameFromPage(int page) {
    switch (page) {
        case 0:
            return "idol";
        case 1:
            return "fan";
        case 2:
            return "rare_fan";
        case 3:
            return "event";
        default:
            return "";
    }
}

std::string getFanString(int fanKind) {
    // The ad character is picked out before the arithmetic because its files carry a word instead
    // of a number.
    if (fanKind == AD_CHARACTER_OTAKU_KIND) {
        return "ad";
    }
    return shifted(fanKind, 1);
}

std::string getRareFanString(int rareFanKind) {
    // Takes the overall fan kind, not an index among rare fans: RARE_OTAKU_OFFSET itself gives "1"
    // and the next kind "2".
    return shifted(rareFanKind, 1 - RARE_OTAKU_OFFSET);
}

std::string getIdolString(int idol) {
    return shifted(idol, 1);
}

std::string getLiveString(int live) {
    return shifted(live, 1);
}

std::string getGoodsString(int goods) {
    return shifted(goods, 1);
}

// Bounds the room on both sides, so every room gets a number from 1 to 12: -3 gives "1", 10 gives
// "11", and 11 or 500 gives "12".
std::string getRoomResourceIndexFromRoom(int room) {
    if (room < 0) {
        return "1";
    }
    if (room > ROOM_LAST_NUMBERED_INDEX) {
        return std::to_string(ROOM_NUMBER_ABOVE_LAST);
    }
    return std::to_string(room + 1);
}

// Splits one story number into separately counted groups: 0 is "opening", 5 is "story_5", 30 is
// "live_1" and 36 is "live_7". Numbers that fall in none of the groups give an empty string.
std::string getStoryString(int story) {
    if (story == STORY_OPENING) {
        return "opening";
    }
    if (story > STORY_OPENING && story <= STORY_EPISODE_LAST) {
        return "story_" + std::to_string(story);
    }
    if (story >= RESOURCE_STORY_EVENT_FIRST && story <= RESOURCE_STORY_EVENT_LAST) {
        // Events are counted on from the last episode, so the number here is the story number less
        // 16.
        return "event_" + std::to_string(story - STORY_EPISODE_LAST);
    }
    if (story >= STORY_LIVE_FIRST && story <= STORY_LIVE_LAST) {
        return "live_" + std::to_string(story - (STORY_LIVE_FIRST - 1));
    }
    return "";
}

// Counts events from 0 at the first event story, a different base from the "event_" number in
// getStoryString, so the two can't be swapped. Stories that aren't events give an empty string.
std::string getStoryEventString(int story) {
    if (story >= RESOURCE_STORY_EVENT_FIRST && story <= RESOURCE_STORY_EVENT_LAST) {
        return std::to_string(story - RESOURCE_STORY_EVENT_FIRST);
    }
    return "";
}

std::string getResourceFanPlistName() {
    return "fans.plist";
}

std::string getResourcePowerupRoomListName() {
    return "room_list.png";
}

std::string getResourceCollectionProfileIconName() {
    return "collection_idol_profile_icon.png";
}

// One locked picture serves all jackets, so the index has no effect.
std::string getResourceCollectionJacketUnknownIconName(int /*index*/) {
    return "collection_idol_jacket_icon_locked.png";
}

std::string getResourceCollectionStoryIconUnknownName(int /*index*/) {
    return "collection_story_unknown_icon.png";
}

std::string getResourceSoldCoverName() {
    return "sold_cover.png";
}

std::string getResourceTwitterIconName() {
    return "twitter_icon.png";
}

std::string getResourceNoImageName() {
    return RESOURCE_NO_IMAGE_NAME;
}

// The listed tabs are answered before the range test, so they get their header whatever their
// numeric value.
std::string getResourceHeaderName(int tab) {
    switch (tab) {
        case TAB_LIVE:
            return "header_live.png";
        case TAB_POWERUP:
            return "header_powerup.png";
        case TAB_COLLECTION:
            return "header_collection.png";
        case TAB_PROFILE:
            return "header_profile.png";
        case TAB_NICKNAME:
            return "header_nickname.png";
        case TAB_UNIT:
            return "header_unit.png";
        case TAB_CLEAR:
            return "header_clear.png";
        default:
            break;
    }
    // Two different fallbacks: a number outside 0 to TAB_LAST gives an empty string, while a tab
    // inside that range but without a case above gives the no-image picture.
    if (tab < 0 || tab > TAB_LAST) {
        return "";
    }
    return RESOURCE_NO_IMAGE_NAME;
}

std::string getResourceHeaderLiveName(int live) {
    // The number is used as given, unlike in the other live pictures: 1 gives "header_live_1.png",
    // where the title for 1 is "live_title_2.png".
    return png("header_live_" + std::to_string(live));
}

std::string getResourceFooterName(int tab) {
    const std::string stem = footerStem(tab);
    // The empty stem is passed on as an empty name, which tells the caller that there is no
    // picture.
    return stem.empty() ? "" : png(stem);
}

std::string getResourceFooterDisabledName(int tab) {
    const std::string stem = footerStem(tab);
    return stem.empty() ? "" : png(stem + "_disabled");
}

std::string getResourceRoomBgName(int room) {
    // The room is bounded on the way, so a room above the last still gets a background: 20 gives
    // "room_bg_12.png".
    return png("room_bg_" + getRoomResourceIndexFromRoom(room));
}

std::string getResourceRoomDoorName(int room) {
    return png("room_door_" + getRoomResourceIndexFromRoom(room));
}

std::string getResourceRoomWallName(int room) {
    // The corridor wall changes only twice as the room grows.
    const int wallRoom = room < 5 ? 0 : (room == 5 ? 5 : 6);
    return png("room_wall_" + getRoomResourceIndexFromRoom(wallRoom));
}

std::string getResourceLiveTitleName(int live) {
    return numbered("live_title_", live);
}

std::string getResourceRoomLiveBgName(int live) {
    return numbered("live_bg_", live);
}

std::string getResourceRoomLiveSpotlightName(int live) {
    return numbered("live_bg_spotlight_", live);
}

std::string getResourceLyricName(int song) {
    return numbered("live_lyric_", song);
}

std::string getResourceLiveIllustName(int liveType) {
    return png("live_image_" + getLiveString(liveType));
}

std::string getResourcePowerupEventListName(int liveType) {
    return png("powerup_live_icon_" + getLiveString(liveType));
}

std::string getResourcePowerupEventListUnknownName(int liveType) {
    // Returns the same picture as for a known entry, so this name alone doesn't show whether an
    // entry is unlocked. The fan and goods lists below do likewise.
    return getResourcePowerupEventListName(liveType);
}

std::string getResourcePowerupOtakuListName(int fanType) {
    return png("powerup_fan_icon_" + getFanString(fanType));
}

std::string getResourcePowerupOtakuListUnknownName(int fanType) {
    return getResourcePowerupOtakuListName(fanType);
}

std::string getResourcePowerupGoodsListName(int goods) {
    return png("powerup_goods_icon_" + getGoodsString(goods));
}

std::string getResourcePowerupGoodsListUnknownName(int goods) {
    return getResourcePowerupGoodsListName(goods);
}

std::string getResourcePowerupBgName(int page) {
    // Power-up pages are numbered, page 0 giving "powerup_bg_1.png", whereas collection pages use
    // words.
    return numbered("powerup_bg_", page);
}

std::string getResourcePowerupTabName(int page) {
    return numbered("powerup_tab_", page);
}

std::string getResourceCollectionBgName(int page) {
    // Page 2 gives "collection_bg_rare_fan.png"; the tab and dialog names below are built from the
    // same page word.
    return png("collection_bg_" + getCollectionPageNameFromPage(page));
}

std::string getResourceCollectionTabName(int page) {
    return png("collection_tab_" + getCollectionPageNameFromPage(page));
}

std::string getResourceDialogBgName(int page) {
    return png("dialog_bg_" + getCollectionPageNameFromPage(page));
}

std::string getResourceDialogCloseButtonName(int page) {
    return png("dialog_close_button_" + getCollectionPageNameFromPage(page));
}

std::string getResourceCollectionIdolIconName(int idol) {
    return png("collection_idol_icon_" + getIdolString(idol));
}

std::string getResourceCollectionIdolPortraitName(int idol) {
    return png("portrait_idol_" + getIdolString(idol));
}

std::string getResourceCollectionRareIdolPortraitName(int idol) {
    return png("portrait_rare_idol_" + getIdolString(idol));
}

std::string getResourceCollectionFanIconName(int fanKind) {
    // Always uses the plain fan number, without the rare test of fanPart, so rare kinds have to go
    // through the rare-fan functions.
    return png("collection_fan_icon_" + getFanString(fanKind));
}

std::string getResourceCollectionFanIconUnknownName(int fanKind) {
    return png("collection_fan_unknown_icon_" + getFanString(fanKind));
}

std::string getResourceCollectionFanPortraitName(int fanKind) {
    return png("portrait_fan_" + getFanString(fanKind));
}

std::string getResourceCollectionRareFanIconName(int rareFanKind) {
    // Expects the kind with its offset still in it, since getRareFanString takes the offset off.
    return png("collection_rare_fan_icon_" + getRareFanString(rareFanKind));
}

std::string getResourceCollectionRareFanIconUnknownName(int rareFanKind) {
    return png("collection_rare_fan_unknown_icon_" + getRareFanString(rareFanKind));
}

std::string getResourceCollectionRareFanPortraitName(int rareFanKind) {
    return png("portrait_rare_fan_" + getRareFanString(rareFanKind));
}

std::string getResourceCollectionStoryIconName(int story) {
    // The story word brings its own group name, so episode 3 becomes
    // "collection_story_story_3.png" and story 0 "collection_story_opening.png".
    return png("collection_story_" + getStoryString(story));
}

std::string getResourceCollectionPhotoIconName(int story) {
    // Meant for event stories; for others the number is empty and the name ends in "icon_.png".
    return png("collection_idol_photo_icon_" + getStoryEventString(story));
}

std::string getResourceCollectionPhotoUnknownIconName(int story) {
    return png("collection_idol_photo_unknown_icon_" + getStoryEventString(story));
}

std::string getResourceCollectionPhotoPortraitName(int story) {
    // The test is on the story number, not on the event number: story 26 gets a leading 0 and
    // story 27 does not. A new event at the front would move this limit.
    const std::string padding = story < STORY_FIRST_TWO_DIGIT_EVENT ? "0" : "";
    return png("story_EventCG_" + padding + getStoryEventString(story));
}

std::string getResourceCollectionJacketIconName(int jacket) {
    return numbered("collection_idol_jacket_icon_", jacket);
}

std::string getResourceCollectionJacketPortraitName(int jacket) {
    return numbered("portrait_jacket_", jacket);
}

std::string getResourceProfileJacketName(int jacket) {
    // Gives the same file as getResourceCollectionJacketPortraitName, so the two change together
    // if the picture is renamed.
    return numbered("portrait_jacket_", jacket);
}

std::string getResourceJacketTitleName(int jacket) {
    return numbered("jacket_title_", jacket);
}

std::string getResourceEyeCatchMonthName(int month) {
    // Months count from 0: 0 gives "eyecatch_1.png" and 11 gives "eyecatch_12.png".
    return numbered("eyecatch_", month);
}

std::string getResourceEyeCatchLiveName(int live) {
    return numbered("eyecatch_live_", live);
}

std::string getResourceTutorialName(int tutorialType) {
    // Refuses values outside the page range, so the subtraction below can't give a number under 1.
    if (tutorialType < TUTORIAL_FIRST_PAGE || tutorialType > TUTORIAL_LAST_PAGE) {
        return RESOURCE_NO_IMAGE_NAME;
    }
    // Taking off one less than the first page makes that page number 1 and the one after it number
    // 2.
    return png("tutorial_" + std::to_string(tutorialType - (TUTORIAL_FIRST_PAGE - 1)));
}

std::string getResourceIdolPoseName(int idol, int pose) {
    // The pose number stays as it is: pose 3 of IDOL_MANA is "mana_3.png".
    return png(getIdolNameFromIdol(idol) + "_" + std::to_string(pose));
}

std::string getResourceIdolStandName(int idol) {
    return getResourceIdolPoseName(idol, IDOL_STAND_POSE);
}

std::string getResourceFanPoseName(int fanKind, int pose) {
    return png(fanPart(fanKind) + "_" + std::to_string(pose));
}

std::string getResourceFanStandName(int fanKind) {
    // Whatever the fan kind, plain, ad or rare, the name ends in "_6.png".
    return getResourceFanPoseName(fanKind, FAN_STAND_POSE);
}

std::string getResourceFanHeadPoseName(int fanKind, int pose) {
    // Head pictures share the fan's name part with the body poses, so both follow the same choice
    // between plain and rare.
    return png(fanPart(fanKind) + "_head_" + std::to_string(pose));
}

std::string getResourceFanHappiName(int goodsNumber, int pose) {
    return goodsOverlay("happi", goodsNumber, pose);
}

std::string getResourceFanLightName(int goodsNumber, int pose) {
    return goodsOverlay("light", goodsNumber, pose);
}

std::string getResourceFanUchiwaName(int goodsNumber, int pose) {
    return goodsOverlay("uchiwa", goodsNumber, pose);
}

std::string getResourceMessageWindow(int idol) {
    // Idols without a word of their own share "story_message_window_other.png".
    return png("story_message_window_" + getIdolNameFromIdol(idol));
}

std::string getResourceStory(const std::string& name) {
    return png("story_" + name);
}

std::string getResourceTalkerName(const std::string& talker) {
    // Compares the whole talker text exactly and takes the first match. A talker not in the table
    // gets the common "name_.png", so the result is never empty.
    for (const ResourceTalkerWord& entry : RESOURCE_TALKER_WORDS) {
        if (talker == entry.talker) {
            return png(std::string("name_") + entry.word);
        }
    }
    return "name_.png";
}
