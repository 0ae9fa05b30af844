/*
 * Pins the exact picture file names and number words that the catalogue builds from an index, a
 * level or a speaker's name. Most checks are rows of a table that pairs a finished call with the
 * expected literal, and one helper compares them all. The tests keep no state between them and can
 * run in any order. Together they fix where each range starts and ends, what an index outside it
 * yields, and how far the number in a name is shifted from the index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/catalogue/ResourceNames.h"

namespace {

// The result is held as a std::string, so comparing it with the literal compares the characters
// and not two pointers.
struct NameCase {
    std::string actual;
    const char* expected;
};

// The calls have all been made by the time the loop starts, as they fill the list. A mismatch does
// not stop the loop, and it is reported at the line in here, so the row has to be recognised by
// the two printed names.
void expectNames(const std::vector<NameCase>& cases) {
    for (const NameCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Three ways of leaving a range are fixed here. Room backgrounds clamp, so 500 gives 12 and -1
// gives 1. Tutorial pictures run from 3 to 28 with the index less 2, and fall back to the
// transparent picture on both sides. A speaker must match exactly: one trailing space is enough to
// give "name_.png". Fan kinds from 20 to 29 are numbered from 1 again, so 29 becomes rare fan 10.
TEST(CatalogueResourceNamesTest, IndexesAtTheEdgesOfTheirRanges) {
    expectNames({
        {getResourceRoomBgName(0), "room_bg_1.png"},
        {getResourceRoomBgName(10), "room_bg_11.png"},
        {getResourceRoomBgName(11), "room_bg_12.png"},
        {getResourceRoomBgName(500), "room_bg_12.png"},
        {getResourceRoomBgName(-1), "room_bg_1.png"},
        {getResourceFanPoseName(99, 6), "fan_ad_6.png"},
        {getResourceFanPoseName(20, 2), "rare_fan_1_2.png"},
        {getResourceFanPoseName(29, 4), "rare_fan_10_4.png"},
        {getResourceFanPoseName(0, 1), "fan_1_1.png"},
        {getResourceCollectionStoryIconName(17), "collection_story_event_1.png"},
        {getResourceCollectionPhotoPortraitName(17), "story_EventCG_00.png"},
        {getResourceCollectionPhotoPortraitName(26), "story_EventCG_09.png"},
        {getResourceCollectionPhotoPortraitName(27), "story_EventCG_10.png"},
        {getResourceCollectionPhotoPortraitName(29), "story_EventCG_12.png"},
        {getResourceTutorialName(2), "transparent.png"},
        {getResourceTutorialName(3), "tutorial_1.png"},
        {getResourceTutorialName(28), "tutorial_26.png"},
        {getResourceTutorialName(29), "transparent.png"},
        {getResourceTalkerName("田中"), "name_.png"},
        {getResourceTalkerName("姫奈子 "), "name_.png"},
    });
}

// The shift differs between families, so a new row should be worked out from its own function.
// Story icons use one running index: 0 is the opening, 16 is story 16, 29 is event 29 - 16 = 13
// and 36 is live 36 - 29 = 7. Head poses add 1 to the fan (3 gives fan_4), whereas happi and
// uchiwa names use the number as it is (3 gives 3_1). Headers tell two cases apart: 0, 4, 6 and 10
// give the transparent picture, 11 gives an empty name.
TEST(CatalogueResourceNamesTest, RepresentativeNamesOfEachFamily) {
    expectNames({
        {getResourceRoomWallName(0), "room_wall_1.png"},
        {getResourceRoomWallName(4), "room_wall_1.png"},
        {getResourceRoomWallName(5), "room_wall_6.png"},
        {getResourceRoomWallName(6), "room_wall_7.png"},
        {getResourceRoomWallName(11), "room_wall_7.png"},
        {getResourceRoomDoorName(3), "room_door_4.png"},
        {getResourceHeaderName(0), "transparent.png"},
        {getResourceHeaderName(1), "header_live.png"},
        {getResourceHeaderName(2), "header_powerup.png"},
        {getResourceHeaderName(3), "header_collection.png"},
        {getResourceHeaderName(4), "transparent.png"},
        {getResourceHeaderName(5), "header_profile.png"},
        {getResourceHeaderName(6), "transparent.png"},
        {getResourceHeaderName(7), "header_nickname.png"},
        {getResourceHeaderName(8), "header_unit.png"},
        {getResourceHeaderName(9), "header_clear.png"},
        {getResourceHeaderName(10), "transparent.png"},
        {getResourceHeaderName(11), ""},
        {getResourceHeaderLiveName(3), "header_live_3.png"},
        {getResourceFooterName(0), "tab_room.png"},
        {getResourceFooterName(3), "tab_collection.png"},
        {getResourceFooterName(5), ""},
        {getResourceFooterDisabledName(1), "tab_live_disabled.png"},
        {getResourceFooterDisabledName(2), "tab_powerup_disabled.png"},
        {getResourceFooterDisabledName(4), ""},
        {getResourceCollectionPhotoIconName(29), "collection_idol_photo_icon_12.png"},
        {getResourceCollectionPhotoUnknownIconName(17), "collection_idol_photo_unknown_icon_0.png"},
        {getResourceCollectionStoryIconName(0), "collection_story_opening.png"},
        {getResourceCollectionStoryIconName(16), "collection_story_story_16.png"},
        {getResourceCollectionStoryIconName(29), "collection_story_event_13.png"},
        {getResourceCollectionStoryIconName(30), "collection_story_live_1.png"},
        {getResourceCollectionStoryIconName(36), "collection_story_live_7.png"},
        {getResourceCollectionBgName(2), "collection_bg_rare_fan.png"},
        {getResourceDialogCloseButtonName(3), "dialog_close_button_event.png"},
        {getResourceCollectionRareFanPortraitName(25), "portrait_rare_fan_6.png"},
        {getResourceCollectionFanIconUnknownName(9), "collection_fan_unknown_icon_10.png"},
        {getResourcePowerupOtakuListUnknownName(4), "powerup_fan_icon_5.png"},
        {getResourcePowerupEventListName(9), "powerup_live_icon_10.png"},
        {getResourcePowerupGoodsListName(0), "powerup_goods_icon_1.png"},
        {getResourcePowerupTabName(3), "powerup_tab_4.png"},
        {getResourceLiveIllustName(0), "live_image_1.png"},
        {getResourceRoomLiveSpotlightName(6), "live_bg_spotlight_7.png"},
        {getResourceLyricName(23), "live_lyric_24.png"},
        {getResourceProfileJacketName(10), "portrait_jacket_11.png"},
        {getResourceCollectionJacketUnknownIconName(4), "collection_idol_jacket_icon_locked.png"},
        {getResourceEyeCatchMonthName(11), "eyecatch_12.png"},
        {getResourceIdolStandName(0), "kanako_0.png"},
        {getResourceIdolPoseName(2, 54), "arisa_54.png"},
        {getResourceFanStandName(25), "rare_fan_6_6.png"},
        {getResourceFanHeadPoseName(3, 2), "fan_4_head_2.png"},
        {getResourceFanHeadPoseName(21, 1), "rare_fan_2_head_1.png"},
        {getResourceFanHappiName(6, 2), "goods_happi_6_2.png"},
        {getResourceFanUchiwaName(3, 1), "goods_uchiwa_3_1.png"},
        {getResourceMessageWindow(1), "story_message_window_mana.png"},
        {getResourceMessageWindow(7), "story_message_window_other.png"},
        {getResourceStory("EventCG_03"), "story_EventCG_03.png"},
        {getResourceTalkerName("一般人Ａ"), "name_person_a.png"},
        {getResourceTalkerName("杏"), "name_ann.png"},
    });
}

// The event words are probed on both sides, at 16 and at 30, since their range does not start at
// 0.
TEST(CatalogueResourceNamesTest, WordsOutsideTheirTablesAreEmptyAndNumbersNeverOverflow) {
    EXPECT_EQ(getStoryString(37), "");
    EXPECT_EQ(getStoryString(-1), "");
    EXPECT_EQ(getStoryEventString(16), "");
    EXPECT_EQ(getStoryEventString(30), "");
    EXPECT_EQ(getCollectionPageNameFromPage(4), "");
    // The name's number is one more than the index, and here that sum no longer fits a 32-bit int,
    // so it must be computed in a wider type.
    EXPECT_EQ(getFanString(2147483647), "2147483648");
    // The smallest int is written as a subtraction because 2147483648 by itself is not an int
    // literal. The expected value is that number less 19, which is the rare fan shift: 20 would
    // give 1.
    EXPECT_EQ(getRareFanString(-2147483647 - 1), "-2147483667");
    EXPECT_EQ(getResourceJacketTitleName(2147483647), "jacket_title_2147483648.png");
}

// "name_.png" is what an unknown speaker gets, so anything else counts as a plate; which plate it
// is stays unchecked here. The list is written out by hand, so a speaker added to the scripts has
// to be added here too.
TEST(CatalogueResourceNamesTest, EverySpeakerOfTheScriptsHasANamePlate) {
    for (const char* speaker : {"姫奈子", "真名", "アリサ", "杏", "司会", "女性", "観客", "黒川",
                                "祖父", "女生徒", "ファン", "一般人Ａ", "一般人Ｂ", "教師"}) {
        EXPECT_NE(getResourceTalkerName(speaker), "name_.png") << speaker;
    }
}

}  // namespace
