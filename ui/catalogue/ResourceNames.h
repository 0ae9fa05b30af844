#pragma once

// The file names of every picture the game shows. The naming scheme of the asset files lives here
// alone: each function builds a name from a kind, an index or a script word and never touches the
// file system. Enumerated kinds (tabs, story indexes, tutorial types, pages, poses, idols, fans,
// lives) are taken as plain integers with their fixed values.

#include <string>

#include "game/GameEnums.h"
#include "ui/catalogue/TabType.h"

// A fully transparent picture, shown wherever an index has no picture of its own.
inline constexpr char RESOURCE_NO_IMAGE_NAME[] = "transparent.png";

// The ranges a caller can walk to enumerate every name, for example to make placeholder assets.
// Each range is [0, count) of the function's index argument unless its comment says otherwise.
inline constexpr int RESOURCE_TAB_COUNT = TAB_TYPE_COUNT;         // TabType 0..10 (header, footer)
inline constexpr int RESOURCE_ROOM_COUNT = ROOM_EXTENSION_COUNT;  // room index 0..11: rooms 1..12
inline constexpr int RESOURCE_ROOM_WALL_INDEXES[] = {0, 5, 6};    // the three distinct walls
inline constexpr int RESOURCE_LIVE_COUNT = LIVE_TYPE_COUNT;       // LiveType 0..9 (venues)
inline constexpr int RESOURCE_ROOM_LIVE_COUNT = 7;                // in-room songs 0..6
inline constexpr int RESOURCE_HEADER_LIVE_FIRST = 1;              // header_live_1 .. header_live_7
inline constexpr int RESOURCE_HEADER_LIVE_LAST = RESOURCE_ROOM_LIVE_COUNT;
inline constexpr int RESOURCE_LYRIC_COUNT = 24;                // lyric images 0..23
inline constexpr int RESOURCE_GOODS_COUNT = GOODS_TYPE_COUNT;  // goods index 0..7
inline constexpr int RESOURCE_GOODS_NUMBER_FIRST = 1;          // goods overlays take 1..8
inline constexpr int RESOURCE_GOODS_NUMBER_LAST = GOODS_TYPE_COUNT;
inline constexpr int RESOURCE_IDOL_COUNT = IDOL_TYPE_COUNT;        // IdolType 0..2
inline constexpr int RESOURCE_IDOL_POSE_COUNT = 55;                // idol poses 0..54
inline constexpr int RESOURCE_FAN_COUNT = FAN_TYPE_COUNT;          // fan kinds 0..9
inline constexpr int RESOURCE_RARE_FAN_FIRST = RARE_OTAKU_OFFSET;  // rare kinds 20..29
inline constexpr int RESOURCE_RARE_FAN_LAST = RARE_OTAKU_OFFSET + FAN_TYPE_COUNT - 1;
inline constexpr int RESOURCE_AD_FAN = AD_CHARACTER_OTAKU_KIND;  // the ad character, kind 99
inline constexpr int RESOURCE_FAN_POSE_COUNT = 7;                // fan poses 0..6
inline constexpr int RESOURCE_POWERUP_PAGE_COUNT = 4;            // PowerupPage 0..3
inline constexpr int RESOURCE_COLLECTION_PAGE_COUNT = 4;         // CollectionPage 0..3
inline constexpr int RESOURCE_STORY_COUNT = STORY_INDEX_COUNT;   // StoryIndex 0..36
inline constexpr int RESOURCE_STORY_EVENT_FIRST = 17;            // event stories 17..29
inline constexpr int RESOURCE_STORY_EVENT_LAST = 29;
inline constexpr int RESOURCE_JACKET_COUNT = JACKET_COUNT;             // jacket index 0..10
inline constexpr int RESOURCE_EYECATCH_MONTH_COUNT = MONTHS_PER_YEAR;  // month index 0..11
inline constexpr int RESOURCE_TUTORIAL_COUNT = TUTORIAL_TYPE_COUNT;    // TutorialType 0..28

// The speaker names of the story scripts that have a name plate of their own, with the word of
// the plate's file name (whole-name match; Ａ and Ｂ are full-width letters).
struct ResourceTalkerWord {
    const char* talker;
    const char* word;
};
inline constexpr ResourceTalkerWord RESOURCE_TALKER_WORDS[] = {
    {"姫奈子", "kanako"}, {"真名", "mana"},    {"アリサ", "arisa"},      {"杏", "ann"},
    {"ファン", "fan"},    {"女生徒", "girl"},  {"祖父", "grandfather"},  {"黒川", "kurokawa"},
    {"司会", "mc"},       {"観客", "ovation"}, {"一般人Ａ", "person_a"}, {"一般人Ｂ", "person_b"},
    {"教師", "teacher"},  {"女性", "woman"},
};

// Words and numbers the names are built from.
std::string getIdolNameFromIdol(int idol);            // "kanako", "mana", "arisa", else "other"
std::string getCollectionPageNameFromPage(int page);  // "idol", "fan", "rare_fan", "event", else ""
std::string getFanString(int fanKind);                // "ad" for 99, else kind + 1
std::string getRareFanString(int rareFanKind);        // kind - 19: rare kinds 20..29 give 1..10
std::string getIdolString(int idol);                  // index + 1
std::string getLiveString(int live);                  // index + 1
std::string getGoodsString(int goods);                // index + 1
std::string getRoomResourceIndexFromRoom(int room);   // 1..11 for 0..10, 12 above, 1 below 0
std::string getStoryString(int story);                // "opening", "story_N", "event_N", "live_N"
std::string getStoryEventString(int story);           // index - 17 for 17..29, else ""

// Fixed names.
std::string getResourceFanPlistName();
std::string getResourcePowerupRoomListName();
std::string getResourceCollectionProfileIconName();
std::string getResourceCollectionJacketUnknownIconName(int index);
std::string getResourceCollectionStoryIconUnknownName(int index);
std::string getResourceSoldCoverName();
std::string getResourceTwitterIconName();
std::string getResourceNoImageName();

// The main scene's header and footer, by tab. Tabs without a picture give RESOURCE_NO_IMAGE_NAME
// (header, up to tab 10) or an empty name.
std::string getResourceHeaderName(int tab);
std::string getResourceHeaderLiveName(int live);  // the number as given, not shifted
std::string getResourceFooterName(int tab);
std::string getResourceFooterDisabledName(int tab);

// Room and live.
std::string getResourceRoomBgName(int room);
std::string getResourceRoomDoorName(int room);
std::string getResourceRoomWallName(int room);
std::string getResourceLiveTitleName(int live);
std::string getResourceRoomLiveBgName(int live);
std::string getResourceRoomLiveSpotlightName(int live);
std::string getResourceLyricName(int song);
std::string getResourceLiveIllustName(int liveType);

// Power-up screen.
std::string getResourcePowerupEventListName(int liveType);
std::string getResourcePowerupEventListUnknownName(int liveType);
std::string getResourcePowerupOtakuListName(int fanType);
std::string getResourcePowerupOtakuListUnknownName(int fanType);
std::string getResourcePowerupGoodsListName(int goods);
std::string getResourcePowerupGoodsListUnknownName(int goods);
std::string getResourcePowerupBgName(int page);
std::string getResourcePowerupTabName(int page);

// Collection screen and its dialogs.
std::string getResourceCollectionBgName(int page);
std::string getResourceCollectionTabName(int page);
std::string getResourceDialogBgName(int page);
std::string getResourceDialogCloseButtonName(int page);
std::string getResourceCollectionIdolIconName(int idol);
std::string getResourceCollectionIdolPortraitName(int idol);
std::string getResourceCollectionRareIdolPortraitName(int idol);
std::string getResourceCollectionFanIconName(int fanKind);
std::string getResourceCollectionFanIconUnknownName(int fanKind);
std::string getResourceCollectionFanPortraitName(int fanKind);
std::string getResourceCollectionRareFanIconName(int rareFanKind);
std::string getResourceCollectionRareFanIconUnknownName(int rareFanKind);
std::string getResourceCollectionRareFanPortraitName(int rareFanKind);
std::string getResourceCollectionStoryIconName(int story);
std::string getResourceCollectionPhotoIconName(int story);
std::string getResourceCollectionPhotoUnknownIconName(int story);
std::string getResourceCollectionPhotoPortraitName(int story);  // story_EventCG_00..12.png
std::string getResourceCollectionJacketIconName(int jacket);
std::string getResourceCollectionJacketPortraitName(int jacket);

// Profile, eye-catch and tutorial pages.
std::string getResourceProfileJacketName(int jacket);
std::string getResourceJacketTitleName(int jacket);
std::string getResourceEyeCatchMonthName(int month);
std::string getResourceEyeCatchLiveName(int live);
std::string getResourceTutorialName(int tutorialType);  // tutorial_1..26 for 3..28, else no image

// Characters.
std::string getResourceIdolPoseName(int idol, int pose);
std::string getResourceIdolStandName(int idol);
std::string getResourceFanPoseName(int fanKind, int pose);
std::string getResourceFanStandName(int fanKind);
std::string getResourceFanHeadPoseName(int fanKind, int pose);
std::string getResourceFanHappiName(int goodsNumber, int pose);   // the number as given
std::string getResourceFanLightName(int goodsNumber, int pose);   // the number as given
std::string getResourceFanUchiwaName(int goodsNumber, int pose);  // the number as given

// Story player.
std::string getResourceMessageWindow(int idol);
std::string getResourceStory(const std::string& name);
// "name_" + the speaker's word + ".png"; a speaker without a word gives "name_.png".
std::string getResourceTalkerName(const std::string& talker);
