#include "game/SaveManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstddef>
#include <string>
#include <utility>

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "platform/Native.h"
#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"

namespace {

constexpr int SAVE_DATA_VERSION = 1;
constexpr char FLAG_SET = '1';
constexpr char FLAG_CLEAR = '0';
// The longest corridor that any room extension allows.
constexpr int MAX_CORRIDOR_COUNT = s_roomInfoList.back().corridorCapacity;

constexpr const char* KEY_SAVE_DATA_VERSION = "saveDataVersion";
constexpr const char* KEY_LOVE = "love";
constexpr const char* KEY_MONTH = "month";
constexpr const char* KEY_MONEY = "money";
constexpr const char* KEY_TOTAL_MONEY = "totalMoney";
constexpr const char* KEY_FAME = "fame";
constexpr const char* KEY_LIVE_POINT = "livePoint";
constexpr const char* KEY_LAST_LIVE_POINT_RECOVERED_TIME = "lastLivePointRecoveredTime";
constexpr const char* KEY_CURRENT_LIVE_TYPE = "currentLiveType";
constexpr const char* KEY_LIVE_FAILURE_NUMS = "liveFailureNums";
constexpr const char* KEY_TOTAL_LIVE_EXEC_NUM = "totalLiveExecNum";
constexpr const char* KEY_UNIT_GENERATION_NUM = "unitGenerationNum";
constexpr const char* KEY_UNIT_NAME = "unitName";
constexpr const char* KEY_OTAKUS = "otakus";
constexpr const char* KEY_COUNT_SUFFIX = "_count";
constexpr const char* KEY_LINE_OTAKUS_COUNT = "lineOtakusCount";
constexpr const char* KEY_LAST_OTA_APPEARED_TIME = "lastOtaAppearedTime";
constexpr const char* KEY_RARE_OTAKU_APPEAR_PERCENTAGE = "rareOtakuAppearPercentage";
constexpr const char* KEY_TOTAL_OTAKU_TAP_NUM = "totalOtakuTapNum";
constexpr const char* KEY_HAS_BOUGHT_LIVE_TYPE = "hasBoughtLiveType";
constexpr const char* KEY_HAS_BOUGHT_FAN_TYPE = "hasBoughtFanType";
constexpr const char* KEY_HAS_BOUGHT_GOODS_TYPE = "hasBoughtGoodsType";
constexpr const char* KEY_HAS_BOUGHT_ROOM_TYPE = "hasBoughtRoomType";
constexpr const char* KEY_TUTORIAL_HAS_SHOWN = "tutorialHasShown";
constexpr const char* KEY_HAS_REVIEW_BONUS = "hasReviewBonus";
constexpr const char* KEY_HAS_STORY_SHOWN = "hasStoryShown";
constexpr const char* KEY_CHECK_COLLECTION_ITEM = "checkCollectionItem";
constexpr const char* KEY_FEVER_NUM = "feverNum";
constexpr const char* KEY_IS_FEVER_RESERVING = "isFeverReserving";
constexpr const char* KEY_LAST_LIVE_AD_MOVIE_PLAYED_TIME = "lastLiveAdMoviePlayedTime";
constexpr const char* KEY_NEW_BADGE_FOR_COLLECTION = "newBadgeForCollection";
constexpr const char* KEY_DROVEK_BANNER_SHOW_COUNT = "drovekBannerShowCount";

std::string indexedKey(const char* key, std::size_t index) {
    return key + std::to_string(index);
}

std::string otakusCountKey() {
    return std::string(KEY_OTAKUS) + KEY_COUNT_SUFFIX;
}

template <std::size_t N>
void writeFlags(KeyValueStore& store, const char* key, const std::array<bool, N>& flags) {
    std::string text(N, FLAG_CLEAR);
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i]) {
            text[i] = FLAG_SET;
        }
    }
    store.setString(key, text);
}

// A shorter text leaves the missing entries clear; a longer one is cut.
template <std::size_t N>
void readFlags(const KeyValueStore& store, const char* key, std::array<bool, N>& flags) {
    const std::string text = store.getString(key, "");
    for (std::size_t i = 0; i < N; ++i) {
        flags[i] = i < text.size() && text[i] == FLAG_SET;
    }
}

// A counter only ever grows from 0, so a negative one is damage; the game would read it as a
// negative bonus or as a live that has failed many times.
int readCounter(const KeyValueStore& store, const std::string& key) {
    return std::max(store.getInt(key, 0), 0);
}

template <std::size_t N>
void writeCounters(KeyValueStore& store, const char* key, const std::array<int, N>& counters) {
    for (std::size_t i = 0; i < N; ++i) {
        store.setInt(indexedKey(key, i), counters[i]);
    }
}

template <std::size_t N>
void readCounters(const KeyValueStore& store, const char* key, std::array<int, N>& counters) {
    for (std::size_t i = 0; i < N; ++i) {
        counters[i] = readCounter(store, indexedKey(key, i));
    }
}

void writeTime(KeyValueStore& store, const char* key, long time) {
    store.setString(key, std::to_string(time));
}

// Times are kept as decimal text; text that is not wholly a decimal number reads as the default.
// So does a time outside 0..INT_MAX: the game computes with times as int, and such a time would
// overflow the live point clock and the fan timer.
long readTime(const KeyValueStore& store, const char* key, long defaultTime) {
    const std::string text = store.getString(key, std::to_string(defaultTime));
    const char* const end = text.data() + text.size();
    long time = 0;
    const auto [parsedEnd, error] = std::from_chars(text.data(), end, time);
    const bool parsed = !text.empty() && error == std::errc() && parsedEnd == end;
    return parsed && time >= 0 && time <= INT_MAX ? time : defaultTime;
}

bool isFanKind(int kind) {
    const bool ordinary = kind >= 0 && kind < FAN_TYPE_COUNT;
    const bool rare = kind >= RARE_OTAKU_OFFSET && kind < RARE_OTAKU_OFFSET + FAN_TYPE_COUNT;
    return ordinary || rare;
}

void reportStoreProblem(const std::string& problem, const std::string& detail) {
    Native_ErrorReport(problem, detail);
}

}  // namespace

SaveManager* SaveManager::getInstance() {
    static SaveManager* const instance = new SaveManager();
    return instance;
}

SaveManager::SaveManager() : saveSuspended(false), store(std::make_shared<MemoryStore>()) {}

void SaveManager::setStore(std::shared_ptr<KeyValueStore> newStore) {
    store = newStore != nullptr ? std::move(newStore) : std::make_shared<MemoryStore>();
}

bool SaveManager::openStore(const std::filesystem::path& directory) {
    std::shared_ptr<SqliteStore> opened = SqliteStore::open(directory, reportStoreProblem);
    if (opened == nullptr) {
        return false;
    }
    setStore(std::move(opened));
    return true;
}

bool SaveManager::saveAll(bool force) {
    if (saveSuspended && !force) {
        return false;
    }
    const GameManager& game = *getTarget();
    KeyValueStore& out = *store;

    out.setInt(KEY_SAVE_DATA_VERSION, SAVE_DATA_VERSION);
    out.setInt(KEY_LOVE, game.love);
    out.setInt(KEY_MONTH, game.month);
    out.setInt(KEY_MONEY, game.money);
    out.setInt(KEY_TOTAL_MONEY, game.totalMoney);
    out.setInt(KEY_FAME, game.fame);
    out.setInt(KEY_LIVE_POINT, game.livePoint);
    writeTime(out, KEY_LAST_LIVE_POINT_RECOVERED_TIME, game.lastLivePointRecoveredTime);
    out.setInt(KEY_CURRENT_LIVE_TYPE, game.currentLiveType);
    writeCounters(out, KEY_LIVE_FAILURE_NUMS, game.liveFailureNums);
    out.setInt(KEY_TOTAL_LIVE_EXEC_NUM, game.totalLiveExecNum);
    out.setInt(KEY_UNIT_GENERATION_NUM, game.unitGenerationNum);
    out.setString(KEY_UNIT_NAME, game.unitName);

    out.setInt(otakusCountKey(), static_cast<int>(game.otakus.size()));
    for (std::size_t i = 0; i < game.otakus.size(); ++i) {
        out.setInt(indexedKey(KEY_OTAKUS, i), game.otakus[i]);
    }
    out.setInt(KEY_LINE_OTAKUS_COUNT, static_cast<int>(game.lineOtakus.size()));

    writeTime(out, KEY_LAST_OTA_APPEARED_TIME, game.lastOtaAppearedTime);
    out.setDouble(KEY_RARE_OTAKU_APPEAR_PERCENTAGE, game.rareOtakuAppearPercentage);
    writeCounters(out, KEY_TOTAL_OTAKU_TAP_NUM, game.totalOtakuTapNum);

    writeFlags(out, KEY_HAS_BOUGHT_LIVE_TYPE, game.hasBoughtLiveType);
    writeFlags(out, KEY_HAS_BOUGHT_FAN_TYPE, game.hasBoughtFanType);
    writeFlags(out, KEY_HAS_BOUGHT_GOODS_TYPE, game.hasBoughtGoodsType);
    writeFlags(out, KEY_HAS_BOUGHT_ROOM_TYPE, game.hasBoughtRoomType);
    writeFlags(out, KEY_TUTORIAL_HAS_SHOWN, game.tutorialHasShown);
    out.setBool(KEY_HAS_REVIEW_BONUS, game.hasReviewBonus);
    writeFlags(out, KEY_HAS_STORY_SHOWN, game.hasStoryShown);
    writeFlags(out, KEY_CHECK_COLLECTION_ITEM, game.checkCollectionItem);

    out.setInt(KEY_FEVER_NUM, game.feverNum);
    out.setBool(KEY_IS_FEVER_RESERVING, game.isFeverReserving);
    writeTime(out, KEY_LAST_LIVE_AD_MOVIE_PLAYED_TIME, game.lastLiveAdMoviePlayedTime);
    out.setBool(KEY_NEW_BADGE_FOR_COLLECTION, game.newBadgeForCollection);
    out.setInt(KEY_DROVEK_BANNER_SHOW_COUNT, game.drovekBannerShowCount);

    // The store's own write errors are not the player's concern: the game goes on with the
    // values in memory, and the next save tries again.
    out.flush();
    return true;
}

bool SaveManager::loadAll() {
    GameManager& game = *getTarget();
    const KeyValueStore& in = *store;

    // The version is read first, where a later version would decide how to read the rest. There
    // is only one version of the data so far: whatever the store holds needs no conversion.
    game.saveDataVersion = in.getInt(KEY_SAVE_DATA_VERSION, 0);
    game.saveDataVersion = SAVE_DATA_VERSION;

    game.love = in.getInt(KEY_LOVE, 0);
    game.month = std::clamp(in.getInt(KEY_MONTH, MONTH_APRIL), 0, MONTH_COUNT - 1);
    game.money = in.getInt(KEY_MONEY, 200);
    game.totalMoney = in.getInt(KEY_TOTAL_MONEY, 200);
    game.fame = in.getInt(KEY_FAME, 0);
    game.livePoint = std::clamp(in.getInt(KEY_LIVE_POINT, GameManager::MAX_LIVE_POINT), 0,
                                GameManager::MAX_LIVE_POINT);
    game.lastLivePointRecoveredTime = readTime(in, KEY_LAST_LIVE_POINT_RECOVERED_TIME, getNow());

    // A live that does not exist is no offer at all; the game then offers one of those bought.
    const int liveType = in.getInt(KEY_CURRENT_LIVE_TYPE, LIVE_GYMNASIUM);
    game.currentLiveType =
        liveType >= LIVE_NONE && liveType < LIVE_TYPE_COUNT ? liveType : LIVE_NONE;
    readCounters(in, KEY_LIVE_FAILURE_NUMS, game.liveFailureNums);
    game.totalLiveExecNum = readCounter(in, KEY_TOTAL_LIVE_EXEC_NUM);
    game.unitGenerationNum = readCounter(in, KEY_UNIT_GENERATION_NUM);
    game.unitName = in.getString(KEY_UNIT_NAME, UNIT_DEFAULT_NAME);

    // The saved count bounds the loop, so it is held to what a corridor can hold; entries that
    // are no fan kind are dropped.
    game.otakus.clear();
    const int otakuCount = std::clamp(in.getInt(otakusCountKey(), 0), 0, MAX_CORRIDOR_COUNT);
    for (int i = 0; i < otakuCount; ++i) {
        const int kind = in.getInt(indexedKey(KEY_OTAKUS, static_cast<std::size_t>(i)), 0);
        if (isFanKind(kind)) {
            game.otakus.push_back(kind);
        }
    }
    const int lineOtakusCount =
        std::clamp(in.getInt(KEY_LINE_OTAKUS_COUNT, 0), 0, game.getOtakuLineSizeMax(game.month));

    game.lastOtaAppearedTime = readTime(in, KEY_LAST_OTA_APPEARED_TIME, 0);
    game.rareOtakuAppearPercentage = in.getDouble(KEY_RARE_OTAKU_APPEAR_PERCENTAGE, 0.3);
    readCounters(in, KEY_TOTAL_OTAKU_TAP_NUM, game.totalOtakuTapNum);

    readFlags(in, KEY_HAS_BOUGHT_LIVE_TYPE, game.hasBoughtLiveType);
    game.hasBoughtLiveType[LIVE_GYMNASIUM] = true;
    readFlags(in, KEY_HAS_BOUGHT_FAN_TYPE, game.hasBoughtFanType);
    game.hasBoughtFanType[FAN_BOY_STUDENT] = true;
    readFlags(in, KEY_HAS_BOUGHT_GOODS_TYPE, game.hasBoughtGoodsType);
    readFlags(in, KEY_HAS_BOUGHT_ROOM_TYPE, game.hasBoughtRoomType);
    readFlags(in, KEY_TUTORIAL_HAS_SHOWN, game.tutorialHasShown);
    game.hasReviewBonus = in.getBool(KEY_HAS_REVIEW_BONUS, false);
    readFlags(in, KEY_HAS_STORY_SHOWN, game.hasStoryShown);
    readFlags(in, KEY_CHECK_COLLECTION_ITEM, game.checkCollectionItem);

    game.feverNum = readCounter(in, KEY_FEVER_NUM);
    game.isFeverReserving = in.getBool(KEY_IS_FEVER_RESERVING, false);
    game.lastLiveAdMoviePlayedTime = readTime(in, KEY_LAST_LIVE_AD_MOVIE_PLAYED_TIME, 0);
    game.newBadgeForCollection = in.getBool(KEY_NEW_BADGE_FOR_COLLECTION, true);
    game.drovekBannerShowCount = readCounter(in, KEY_DROVEK_BANNER_SHOW_COUNT);

    // Only the number of waiting fans is kept; the line comes back as bought ordinary kinds.
    game.lineOtakus.clear();
    for (int i = 0; i < lineOtakusCount; ++i) {
        game.lineOtakus.push_back(getIntRand(0, game.getMaxBoughtFanType()));
    }
    return true;
}

void SaveManager::dontSave() {
    saveSuspended = true;
}

void SaveManager::saveOk() {
    saveSuspended = false;
}

SaveManager* getSaveManager() {
    return SaveManager::getInstance();
}

GameManager* getTarget() {
    return GameManager::getInstance();
}
