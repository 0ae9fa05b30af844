#pragma once

// The rows behind the text catalogue's functions, shared by the catalogue's source files. Each
// table's size is part of its type, so a table with a row too few or too many does not compile.

#include <array>
#include <cstddef>
#include <string>

#include "game/GameEnums.h"
#include "ui/catalogue/TextCatalogue.h"

using TextIdolTable = std::array<const char*, IDOL_TYPE_COUNT>;
using TextFanTable = std::array<const char*, FAN_TYPE_COUNT>;
using TextFanSerifTable = std::array<const char*, TEXT_OTAKU_SERIF_COUNT>;

extern const TextIdolTable s_idolFullNames;
extern const TextIdolTable s_idolDescriptions;
// Row = variant + 20 × idol + 5 × level step.
extern const std::array<const char*, TEXT_IDOL_SERIF_COUNT> s_idolSerifs;
// One call of each idol's name, in idol order.
extern const TextIdolTable s_idolCallSerifs;

extern const TextFanTable s_otakuNames;
extern const TextFanTable s_rareOtakuNames;
extern const TextFanTable s_otakuDescriptions;
extern const TextFanTable s_rareOtakuDescriptions;
// Row = line + 3 × fan text index.
extern const TextFanSerifTable s_otakuSerifs;
extern const TextFanSerifTable s_rareOtakuSerifs;

extern const std::array<const char*, NICKNAME_COUNT> s_nicknames;
// What the album tells of an episode not seen yet: that it is a story or an event still to come,
// or the fame without which the year never leads to it.
enum class TextEpisodeNotice { Story, Event, NeedsFameOfTrueEnd, NeedsFameOfFinalEnd };
struct TextEpisode {
    const char* title;
    TextEpisodeNotice notice;
};
extern const std::array<TextEpisode, STORY_INDEX_COUNT> s_episodes;
extern const std::array<const char*, TEXT_HELP_TITLE_COUNT> s_helpTitles;
extern const std::array<const char*, TEXT_LIVE_FAILURE_RESULT_COUNT> s_liveFailureResults;
extern const std::array<const char*, GOODS_TYPE_COUNT> s_goodsNames;

// The row at index, or the empty string outside the table.
template <std::size_t N>
std::string getTextRow(const std::array<const char*, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return "";
    }
    return table[static_cast<std::size_t>(index)];
}
