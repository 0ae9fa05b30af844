#pragma once

// The game's shared wording: every fixed text that more than one screen shows and every list of
// names of the game's world, so that screens never embed these texts themselves. All texts are
// UTF-8 Japanese, full-width punctuation included.
//
// Every function returns a new string. An index, kind or idol outside its table never fails: it
// gives the empty string, and so do the texts composed from such a row.

#include <array>
#include <string>

#include "game/GameEnums.h"

inline constexpr char TEXT_MONEY[] = "部費";
inline constexpr char TEXT_MONEY_UNIT[] = "ゼニー";
inline constexpr char TEXT_EXP[] = "人気";
inline constexpr char TEXT_ADVENTURE[] = "ミニライブ";
inline constexpr char TEXT_LIVE_POINT[] = "ミニライブ回数";
inline constexpr char TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL[] =
    "先に「女生徒」を購入しましょう！";
inline constexpr char TEXT_ALERT_POWERUP_MONEY_SHORTAGE[] =
    "部費が足りません。\n「ミニライブ」に行って\n部費をGETしましょう！";
inline constexpr char TEXT_ALERT_COLLECTION_UNKNOWN_OTAKU[] = "まだ出現していないファンです。";
inline constexpr char TEXT_ALERT_COLLECTION_UNKNOWN_RARE_OTAKU[] =
    "まだ出現していないレアなファンです。";
inline constexpr char TEXT_ALERT_COLLECTION_UNKNOWN_JACKET[] =
    "このアルバムジャケットはまだ手に入れていません";
inline constexpr char TEXT_ALERT_COLLECTION_UNKNOWN_STORY[] = "まだ見ていないストーリーです";
inline constexpr char TEXT_ALERT_COLLECTION_UNKNOWN_EVENT[] = "まだ見ていないイベントです";
inline constexpr char TEXT_REVIEW_PROMPT_TITLE[] = "レビューのお願い!";
inline constexpr char TEXT_REVIEW_PROMPT_DESCRIPTION[] =
    "\n「ぽめるね」の\nレビューをお願いします\n☆5レビューでアイドルたちが大喜び！";

// The stage of each live, by LiveType.
inline constexpr std::array<const char*, LIVE_TYPE_COUNT> TEXT_EVENT_NAME{
    "体育館ステージ",       "夏祭りステージ",         "ミオンモールステージ", "文化会館ステージ",
    "アイドル劇場ステージ", "アリーナステージ",       "ドームステージ",       "武道館ステージ",
    "桜島ステージ",         "幕張駐車場特設ステージ",
};

// The sizes of the tables, for callers that list every row.
inline constexpr int TEXT_IDOL_SERIF_LEVEL_STEPS = 4;
inline constexpr int TEXT_IDOL_SERIF_VARIANTS = 5;
inline constexpr int TEXT_IDOL_SERIF_COUNT =
    IDOL_TYPE_COUNT * TEXT_IDOL_SERIF_LEVEL_STEPS * TEXT_IDOL_SERIF_VARIANTS;
inline constexpr int TEXT_OTAKU_SERIF_LINES = 3;
inline constexpr int TEXT_OTAKU_SERIF_COUNT = FAN_TYPE_COUNT * TEXT_OTAKU_SERIF_LINES;
inline constexpr int TEXT_STORY_TITLE_COUNT = STORY_INDEX_COUNT;
// Help index 17 has no page: its title is empty.
inline constexpr int TEXT_HELP_TITLE_COUNT = 24;
inline constexpr int TEXT_LIVE_FAILURE_RESULT_COUNT = 10;

// Idols, by IdolType.
std::string getTextIdolFullName(int idol);
std::string getTextIdolDescription(int idol);
// A random balloon line of the idol; its tone grows with the love level (steps of three levels).
std::string getTextIdolSerif(int idol, int loveLevel);

// Fans, by fan kind (0..9 ordinary, 20..29 rare).
// The row of a kind in the fan tables: the kind itself below 20, kind - 20 from 20 on.
int getOtakuTextIndex(int kind);
std::string getTextOtakuName(int kind);
// The name shown on the power-up screen before the kind appears.
std::string getTextOtakuHiddenName(int kind);
std::string getTextRareOtakuName(int kind);
std::string getTextOtakuDescription(int kind);
std::string getTextRareOtakuDescription(int kind);
// A cheer line: below level 2 the kind's first line; from level 2 on, at random, one of the kind's
// other lines or a call of an idol's name (from level 4 on the kind's second line no longer).
std::string getTextOtakuSerif(int kind, int level);
std::string getTextRareOtakuSerif(int kind, int level);

// Nicknames, by NicknameType.
std::string getTextNickname(int index);
std::string getTextStatusNickname(int index);
std::string getTextUnknownNickname();
// The rank-up popup's line for the nickname just won: "新しい称号「" + nickname + "」".
std::string getTextFamePopupNickname(int index);
// The share of nicknames reached, ratio 0..1, as a whole percentage: 0.5 gives "50％".
std::string getTextNicknameComplete(double ratio);

// Titles.
// The episode's title by StoryIndex, as the album's icon shows it; empty outside 0..36.
std::string getTextStoryTitle(int index);
std::string getTextHelpTitle(int page);
std::string getTextLiveFailureResult(int index);
std::string getTextGoodsName(int index);

// The status header and the power-up screen.
std::string getTextLoveBonusTitle();
std::string getTextLoveBonus(int percent);
// The calendar month ("4" for April) of a game month, clamped to the school year.
std::string getTextStatusMonth(int monthIndex);
std::string getTextStatusMoney(int amount);
// "current / needed", or the current love alone when nothing more is needed (needed <= 0).
std::string getTextStatusLove(int current, int needed);
std::string getTextAdventureSuccessPercentage(double percent);
std::string getTextPowerupFanItemDescription(int kind);
std::string getTextPowerupLiveItemDescription(int live);
std::string getTextPowerupGoodsItemDescription(int goods, int percent);
std::string getTextPowerupRoomItemDescription(int count);

// The collection's notices for what has not been seen yet.
std::string getTextCollectionUnknownJacket(int jacket, int fame);
// By StoryIndex: the event notice for an event, the fame an ending needs for the true and final
// endings, the story notice for every other episode.
std::string getTextCollectionUnknownStory(int storyIndex);

// Social posts. The tail of every post is the remote setting "tail", by default the link and the
// hash tag on two lines.
std::string getTextSNSHashTag();
std::string getTextSNSLink();
std::string getTextSNSTail();
std::string getTextShareProfile(const std::string& unitName, const std::string& nickname);
std::string getTextShareIdol(int idol);
std::string getTextShareOtaku(int kind);
std::string getTextShareRareOtaku(int kind);
