/*
 * Composes the wording that screens show from fixed fragments, numbers and the rows of the text
 * tables. Rows are fetched through getTextRow, which turns an index outside its table into an
 * empty string; sentences built around a name test for that, so no empty brackets appear. Ordinary
 * and rare fans share one row numbering through getOtakuTextIndex, while episodes are reached by a
 * pointer that may be null. Nothing is stored between calls, but balloon and cheer lines are drawn
 * at random and posts ask the platform for their tail each time, so equal arguments can give
 * different texts.
 */
#include <algorithm>

#include "game/GameTables.h"
#include "game/NumberFormat.h"
#include "game/Random.h"
#include "platform/Native.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TextTables.h"

namespace {

constexpr int IDOL_SERIF_LEVELS_PER_STEP = 3;
constexpr int IDOL_SERIF_ROWS_PER_IDOL = TEXT_IDOL_SERIF_LEVEL_STEPS * TEXT_IDOL_SERIF_VARIANTS;

// Fans shout only their first line until the room has warmed up; from then on a draw of 1 or 2
// picks one of the kind's lines and 3 to 5 a call of an idol's name.
constexpr int OTAKU_SERIF_FIRST_LIVELY_LEVEL = 2;
constexpr int OTAKU_SERIF_FIRST_WILD_LEVEL = 4;
// Also the lowest draw from the wild level on, which is what retires the kind's second line there.
constexpr int OTAKU_SERIF_LAST_OWN_DRAW = 2;
constexpr int OTAKU_SERIF_FIRST_CALL_DRAW = 3;
constexpr int OTAKU_SERIF_LAST_DRAW = 5;

constexpr int POPULAR_IDOL_KIND = FAN_POPULAR_IDOL;
constexpr char POPULAR_IDOL_HIDDEN_NAME[] = "人気アイドル";

constexpr char SNS_LINK[] = "pomerune.example/app";
constexpr char SNS_HASH_TAG[] = "#ぽめるね";
constexpr char SNS_TAIL_SETTING[] = "tail";
constexpr char SHARE_APP_NAME[] = "アイドル育成アプリ「ぽめるね」";

// Rows follow IdolType. A missing initialiser would still compile and leave a null pointer, which
// getTextRow cannot turn into a string, so a new idol needs its row here.
constexpr std::array<const char*, IDOL_TYPE_COUNT> s_shareIdolIntroductions{
    "アイドル紹介１\n安藤　姫奈子（あんどう　きなこ）",
    "アイドル紹介２\n楠　真名（くすのき　まな）",
    "アイドル紹介３\n北川　アリサ（きたがわ　ありさ）",
};

bool isIdol(int idol) {
    return idol >= 0 && idol < IDOL_TYPE_COUNT;
}

// Shared by both sorts of fan; only the table differs. Kind 21 at level 2 with a draw of 1 has
// text index 1 and reads row 1 + 3 × 1 = 4.
std::string getOtakuSerif(const TextFanSerifTable& table, int kind, int level) {
    const int textIndex = getOtakuTextIndex(kind);
    // Needed before the draw: a call of an idol's name does not depend on the kind, so an unknown
    // kind could otherwise still shout one.
    if (textIndex < 0 || textIndex >= FAN_TYPE_COUNT) {
        return "";
    }
    // Stays 0, the kind's first line, below the lively level.
    int draw = 0;
    if (level >= OTAKU_SERIF_FIRST_WILD_LEVEL) {
        draw = getIntRand(OTAKU_SERIF_LAST_OWN_DRAW, OTAKU_SERIF_LAST_DRAW);
    } else if (level >= OTAKU_SERIF_FIRST_LIVELY_LEVEL) {
        draw = getIntRand(1, OTAKU_SERIF_LAST_DRAW);
    }
    if (draw >= OTAKU_SERIF_FIRST_CALL_DRAW) {
        return getTextRow(s_idolCallSerifs, draw - OTAKU_SERIF_FIRST_CALL_DRAW);
    }
    return getTextRow(table, draw + TEXT_OTAKU_SERIF_LINES * textIndex);
}

std::string withTail(const std::string& text) {
    return text + "\n" + getTextSNSTail();
}

// Points into the static table, so the caller frees nothing but must test for null, the answer for
// an index outside the table.
const TextEpisode* episodeRow(int storyIndex) {
    if (storyIndex < 0 || storyIndex >= STORY_INDEX_COUNT) {
        return nullptr;
    }
    return &s_episodes[static_cast<std::size_t>(storyIndex)];
}

}  // namespace

std::string getTextIdolFullName(int idol) {
    return getTextRow(s_idolFullNames, idol);
}

std::string getTextIdolDescription(int idol) {
    return getTextRow(s_idolDescriptions, idol);
}

std::string getTextIdolSerif(int idol, int loveLevel) {
    if (!isIdol(idol)) {
        return "";
    }
    // Integer division groups levels 0 to 2, 3 to 5 and 6 to 8; the clamp keeps 9 and above in the
    // last step and negative levels in the first. Idol 1 at level 7 is in step 2 and draws from
    // rows 30 to 34.
    const int step =
        std::clamp(loveLevel / IDOL_SERIF_LEVELS_PER_STEP, 0, TEXT_IDOL_SERIF_LEVEL_STEPS - 1);
    const int variant = getIntRand(0, TEXT_IDOL_SERIF_VARIANTS - 1);
    return getTextRow(s_idolSerifs,
                      variant + IDOL_SERIF_ROWS_PER_IDOL * idol + TEXT_IDOL_SERIF_VARIANTS * step);
}

// Does no range check: kinds 10 to 19 and negative ones pass through unchanged and are turned away
// by the callers' bounds checks.
int getOtakuTextIndex(int kind) {
    return kind < RARE_OTAKU_OFFSET ? kind : kind - RARE_OTAKU_OFFSET;
}

std::string getTextOtakuName(int kind) {
    return getTextRow(s_otakuNames, getOtakuTextIndex(kind));
}

std::string getTextOtakuHiddenName(int kind) {
    if (kind == POPULAR_IDOL_KIND) {
        return POPULAR_IDOL_HIDDEN_NAME;
    }
    return getTextOtakuName(kind);
}

std::string getTextRareOtakuName(int kind) {
    return getTextRow(s_rareOtakuNames, getOtakuTextIndex(kind));
}

std::string getTextOtakuDescription(int kind) {
    return getTextRow(s_otakuDescriptions, getOtakuTextIndex(kind));
}

std::string getTextRareOtakuDescription(int kind) {
    return getTextRow(s_rareOtakuDescriptions, getOtakuTextIndex(kind));
}

std::string getTextOtakuSerif(int kind, int level) {
    return getOtakuSerif(s_otakuSerifs, kind, level);
}

std::string getTextRareOtakuSerif(int kind, int level) {
    return getOtakuSerif(s_rareOtakuSerifs, kind, level);
}

std::string getTextNickname(int index) {
    return getTextRow(s_nicknames, index);
}

std::string getTextStatusNickname(int index) {
    return getTextNickname(index);
}

std::string getTextFamePopupNickname(int index) {
    const std::string nickname = getTextNickname(index);
    if (nickname.empty()) {
        return "";
    }
    return "新しい称号「" + nickname + "」";
}

std::string getTextUnknownNickname() {
    return "??????";
}

std::string getTextNicknameComplete(double ratio) {
    return getStringFromNumber(ratio * 100, false, 0) + "％";
}

std::string getTextStoryTitle(int index) {
    const TextEpisode* const row = episodeRow(index);
    return row ? row->title : "";
}

std::string getTextHelpTitle(int page) {
    return getTextRow(s_helpTitles, page);
}

std::string getTextLiveFailureResult(int index) {
    return getTextRow(s_liveFailureResults, index);
}

std::string getTextGoodsName(int index) {
    return getTextRow(s_goodsNames, index);
}

std::string getTextLoveBonusTitle() {
    return "人気ボーナス";
}

std::string getTextLoveBonus(int percent) {
    return "＋" + getStringFromNumber(percent, true, 0) + "％";
}

std::string getTextStatusMonth(int monthIndex) {
    const int month = std::clamp(monthIndex, 0, MONTHS_PER_YEAR - 1);
    // The school year starts in April: index 0 gives 4, index 8 gives 12, and the remainder wraps
    // index 9 to 1 and index 11 to 3.
    return std::to_string((month + 3) % MONTHS_PER_YEAR + 1);
}

std::string getTextStatusMoney(int amount) {
    return std::to_string(amount) + " " + TEXT_MONEY_UNIT;
}

std::string getTextStatusLove(int current, int needed) {
    std::string text = std::to_string(current);
    if (needed > 0) {
        text += " / " + std::to_string(needed);
    }
    return text;
}

std::string getTextAdventureSuccessPercentage(double percent) {
    return getStringFromNumber(percent, false, 1) + "％";
}

std::string getTextPowerupFanItemDescription(int kind) {
    // Uses the hidden name so that the shop text does not give away the popular idol.
    const std::string name = getTextOtakuHiddenName(kind);
    if (name.empty()) {
        return "";
    }
    return "新たなファン「" + name + "」が出現するようになります";
}

std::string getTextPowerupLiveItemDescription(int live) {
    const std::string stage = getTextRow(TEXT_EVENT_NAME, live);
    if (stage.empty()) {
        return "";
    }
    return "ミニライブに「" + stage + "」が出るようになります";
}

std::string getTextPowerupGoodsItemDescription(int /*goods*/, int percent) {
    return "人気が上がりやすくなります\n人気ボーナス +" + std::to_string(percent) + "％";
}

std::string getTextPowerupRoomItemDescription(int count) {
    return "最大「" + std::to_string(count) + "人」のファンが\n廊下に出現するようになります";
}

std::string getTextCollectionUnknownJacket(int /*jacket*/, int fame) {
    return std::string(TEXT_ALERT_COLLECTION_UNKNOWN_JACKET) + "\n" + "条件：総合人気 " +
           std::to_string(fame) + " 以上";
}

std::string getTextCollectionUnknownStory(int storyIndex) {
    const TextEpisode* const row = episodeRow(storyIndex);
    // An index outside the table counts as an ordinary story, so the caller gets the general
    // notice here, not an empty string.
    const TextEpisodeNotice notice = row ? row->notice : TextEpisodeNotice::Story;
    switch (notice) {
        case TextEpisodeNotice::Event:
            return TEXT_ALERT_COLLECTION_UNKNOWN_EVENT;
        case TextEpisodeNotice::NeedsFameOfTrueEnd:
        case TextEpisodeNotice::NeedsFameOfFinalEnd: {
            const int fame = notice == TextEpisodeNotice::NeedsFameOfTrueEnd ? FAME_OF_TRUE_END
                                                                             : FAME_OF_FINAL_END;
            return std::string(TEXT_ALERT_COLLECTION_UNKNOWN_STORY) + "\n" + "条件：総合人気 " +
                   std::to_string(fame) + " 以上が必要です";
        }
        case TextEpisodeNotice::Story:
            break;
    }
    return TEXT_ALERT_COLLECTION_UNKNOWN_STORY;
}

std::string getTextSNSHashTag() {
    return SNS_HASH_TAG;
}

std::string getTextSNSLink() {
    return SNS_LINK;
}

std::string getTextSNSTail() {
    // The second argument is the fallback, composed on each call even when the setting supplies
    // the text.
    return Native_GetStringPronounce(SNS_TAIL_SETTING,
                                     getTextSNSLink() + "\n" + getTextSNSHashTag());
}

std::string getTextShareProfile(const std::string& unitName, const std::string& nickname) {
    return nickname + "「" + unitName + "」\n" + SHARE_APP_NAME + "\n" + getTextSNSTail();
}

std::string getTextShareIdol(int idol) {
    if (!isIdol(idol)) {
        return "";
    }
    return withTail(SHARE_APP_NAME + getTextRow(s_shareIdolIntroductions, idol));
}

std::string getTextShareOtaku(int kind) {
    const std::string name = getTextOtakuName(kind);
    if (name.empty()) {
        return "";
    }
    // The std::string in the middle is required, since two character arrays cannot be joined with
    // +. Numbers start at one, so kind 0 is posted as 1.
    return withTail(SHARE_APP_NAME + std::string("キャラ紹介") + std::to_string(kind + 1) + " " +
                    name);
}

std::string getTextShareRareOtaku(int kind) {
    const std::string name = getTextRareOtakuName(kind);
    if (name.empty()) {
        return "";
    }
    // Numbering continues after the ordinary fans: kind 20 becomes 20 - 9 = 11. Pass the kind
    // itself, not its text index; the name would still be found, but the number would be wrong.
    return withTail(SHARE_APP_NAME + std::string("キャラ紹介") +
                    std::to_string(kind - (FAN_TYPE_COUNT - 1)) + " " + name);
}
