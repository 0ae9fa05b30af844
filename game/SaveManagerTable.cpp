#include "game/SaveManagerTable.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/GameManager.h"
#include "game/Random.h"
#include "platform/Native.h"
#include "storage/KeyValueStore.h"

// The model's parts keep their saved fields private; the table alone reaches them.
struct SavedFieldAccess {
    // The table, for a const GameManager (to write) or a mutable one (to read).
    template <typename Game>
    static auto savedFields(Game& game);
};

namespace {

constexpr int SAVE_DATA_VERSION = 1;
constexpr char FLAG_SET = '1';
constexpr char FLAG_CLEAR = '0';
constexpr const char* COUNT_SUFFIX = "_count";
// The longest corridor that any room extension allows.
constexpr int MAX_CORRIDOR_COUNT = s_roomInfoList.back().corridorCapacity;

// The values an int field can take. A stored value outside them is brought to the nearest one,
// or, when `outside` is given, reads as that.
struct IntRange {
    int min = INT_MIN;
    int max = INT_MAX;
    std::optional<int> outside;
};

// A counter or an amount only ever grows from 0, so a negative one is damage; the game would read
// it as a negative bonus, a debt or a live that has failed many times.
constexpr IntRange NOT_NEGATIVE{0, INT_MAX, std::nullopt};

enum class TimeDefault { Zero, Now };

// Each entry names its key and holds a reference to its field: const when the table is written,
// mutable when it is read.

// The data version: written as the current one; every stored version so far reads as it.
template <typename Int>
struct VersionEntry {
    const char* key;
    Int& field;
};

template <typename Int>
struct IntEntry {
    const char* key;
    Int& field;
    int defaultValue;
    IntRange range;
};

template <typename Bool>
struct BoolEntry {
    const char* key;
    Bool& field;
    bool defaultValue;
};

// A double held to [min, max] as an int is to its range; a stored value that is no number at all
// (NaN) reads as the default.
template <typename Double>
struct DoubleEntry {
    const char* key;
    Double& field;
    double defaultValue;
    double min;
    double max;
};

// A text of at most maxBytes that is whole UTF-8; any other reads as the default. The bound keeps
// what the screens lay out and shape as small as what the game itself writes.
template <typename String>
struct TextEntry {
    const char* key;
    String& field;
    const char* defaultValue;
    std::size_t maxBytes;
};

// A time, kept as the decimal text of seconds since the epoch.
template <typename Long>
struct TimeEntry {
    const char* key;
    Long& field;
    TimeDefault defaultValue;
};

// One int per entry of an array, under key + index; each a counter, 0 when missing.
template <typename Counters>
struct CountersEntry {
    const char* key;
    Counters& field;
};

// An array of flags as one text, "1" or "0" per entry; "" when missing. The entry at `alwaysSet`,
// when given, reads as set whatever the store holds.
template <typename Flags>
struct FlagsEntry {
    const char* key;
    Flags& field;
    std::optional<std::size_t> alwaysSet;
};

// The corridor: its length under key + "_count", then each fan kind under key + index.
template <typename Kinds>
struct CorridorEntry {
    const char* key;
    Kinds& field;
};

// The waiting line: only its length is kept. It comes back as bought ordinary kinds, once the
// bought fan kinds are read.
template <typename Kinds>
struct LineLengthEntry {
    const char* key;
    Kinds& field;
};

}  // namespace

template <typename Game>
auto SavedFieldAccess::savedFields(Game& game) {
    return std::tuple{
        VersionEntry{"saveDataVersion", game.saveDataVersion},
        IntEntry{"love", game.calendar_.love, 0, NOT_NEGATIVE},
        IntEntry{"month",
                 game.calendar_.month,
                 MONTH_APRIL,
                 {MONTH_APRIL, MONTH_COUNT - 1, std::nullopt}},
        IntEntry{"money", game.wallet_.money, GameManager::NEW_GAME_MONEY, NOT_NEGATIVE},
        IntEntry{"totalMoney", game.wallet_.totalMoney, GameManager::NEW_GAME_MONEY, NOT_NEGATIVE},
        IntEntry{"fame", game.fame_.fame, 0, NOT_NEGATIVE},
        IntEntry{"livePoint",
                 game.lives_.livePoint,
                 GameManager::MAX_LIVE_POINT,
                 {0, GameManager::MAX_LIVE_POINT, std::nullopt}},
        TimeEntry{"lastLivePointRecoveredTime", game.lives_.lastLivePointRecoveredTime,
                  TimeDefault::Now},
        // A live that does not exist is no offer at all; the game then offers one of those bought.
        IntEntry{"currentLiveType",
                 game.lives_.currentLiveType,
                 LIVE_GYMNASIUM,
                 {LIVE_NONE, LIVE_TYPE_COUNT - 1, LIVE_NONE}},
        CountersEntry{"liveFailureNums", game.lives_.liveFailureNums},
        IntEntry{"totalLiveExecNum", game.lives_.totalLiveExecNum, 0, NOT_NEGATIVE},
        IntEntry{"unitGenerationNum", game.calendar_.unitGenerationNum, 0, NOT_NEGATIVE},
        TextEntry{"unitName", game.unitName, UNIT_DEFAULT_NAME,
                  static_cast<std::size_t>(GameManager::MAX_UNIT_NAME_BYTES)},
        CorridorEntry{"otakus", game.crowd_.otakus},
        LineLengthEntry{"lineOtakusCount", game.crowd_.lineOtakus},
        TimeEntry{"lastOtaAppearedTime", game.lastOtaAppearedTime, TimeDefault::Zero},
        // A chance in percent: from 100 on every fan would be rare.
        DoubleEntry{"rareOtakuAppearPercentage", game.rareOtakuAppearPercentage,
                    GameManager::DEFAULT_RARE_OTAKU_APPEAR_PERCENTAGE, 0.0, 100.0},
        CountersEntry{"totalOtakuTapNum", game.totalOtakuTapNum},
        FlagsEntry{"hasBoughtLiveType", game.shop.hasBoughtLiveType,
                   std::size_t{static_cast<std::size_t>(LIVE_GYMNASIUM)}},
        FlagsEntry{"hasBoughtFanType", game.shop.hasBoughtFanType,
                   std::size_t{static_cast<std::size_t>(FAN_BOY_STUDENT)}},
        FlagsEntry{"hasBoughtGoodsType", game.shop.hasBoughtGoodsType, std::nullopt},
        FlagsEntry{"hasBoughtRoomType", game.shop.hasBoughtRoomType, std::nullopt},
        FlagsEntry{"tutorialHasShown", game.progress_.tutorialHasShown, std::nullopt},
        BoolEntry{"hasReviewBonus", game.hasReviewBonus, false},
        FlagsEntry{"hasStoryShown", game.progress_.hasStoryShown, std::nullopt},
        FlagsEntry{"checkCollectionItem", game.progress_.checkCollectionItem, std::nullopt},
        IntEntry{"feverNum", game.feverNum, 0, NOT_NEGATIVE},
        BoolEntry{"isFeverReserving", game.feverReserving, false},
        TimeEntry{"lastLiveAdMoviePlayedTime", game.lives_.lastLiveAdMoviePlayedTime,
                  TimeDefault::Zero},
        BoolEntry{"newBadgeForCollection", game.newBadgeForCollection, true},
        IntEntry{"drovekBannerShowCount", game.drovekBannerShowCount, 0, NOT_NEGATIVE},
        // Kept since a game closed in a month's close or a run of first-run pages resumes it;
        // earlier saves have neither and read as none begun.
        IntEntry{"monthEndStep",
                 game.calendar_.monthEndStep,
                 MONTH_END_NONE,
                 {MONTH_END_NONE, MONTH_END_STEP_LAST, MONTH_END_NONE}},
        FlagsEntry{"tutorialPageClosed", game.progress_.tutorialPageClosed, std::nullopt},
    };
}

namespace {

std::string indexedKey(const char* key, std::size_t index) {
    return key + std::to_string(index);
}

// Every character complete and in its shortest form, no surrogate and nothing past U+10FFFF.
bool isWholeUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool shortest = length < 3 || code >= (length == 3 ? 0x800u : 0x10000u);
        if (!shortest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

bool isFanKind(int kind) {
    const bool ordinary = kind >= 0 && kind < FAN_TYPE_COUNT;
    const bool rare = kind >= RARE_OTAKU_OFFSET && kind < RARE_OTAKU_OFFSET + FAN_TYPE_COUNT;
    return ordinary || rare;
}

class Writer {
  public:
    explicit Writer(KeyValueStore& out) : out(out) {}

    void operator()(const VersionEntry<const int>& entry) const {
        out.setInt(entry.key, SAVE_DATA_VERSION);
    }
    void operator()(const IntEntry<const int>& entry) const { out.setInt(entry.key, entry.field); }
    void operator()(const BoolEntry<const bool>& entry) const {
        out.setBool(entry.key, entry.field);
    }
    void operator()(const DoubleEntry<const double>& entry) const {
        out.setDouble(entry.key, entry.field);
    }
    void operator()(const TextEntry<const std::string>& entry) const {
        out.setString(entry.key, entry.field);
    }
    void operator()(const TimeEntry<const long>& entry) const {
        out.setString(entry.key, std::to_string(entry.field));
    }
    template <typename Counters>
    void operator()(const CountersEntry<Counters>& entry) const {
        for (std::size_t i = 0; i < entry.field.size(); ++i) {
            out.setInt(indexedKey(entry.key, i), entry.field[i]);
        }
    }
    template <typename Flags>
    void operator()(const FlagsEntry<Flags>& entry) const {
        std::string text(entry.field.size(), FLAG_CLEAR);
        for (std::size_t i = 0; i < entry.field.size(); ++i) {
            if (entry.field[i]) {
                text[i] = FLAG_SET;
            }
        }
        out.setString(entry.key, text);
    }
    template <typename Kinds>
    void operator()(const CorridorEntry<Kinds>& entry) const {
        out.setInt(std::string(entry.key) + COUNT_SUFFIX, static_cast<int>(entry.field.size()));
        for (std::size_t i = 0; i < entry.field.size(); ++i) {
            out.setInt(indexedKey(entry.key, i), entry.field[i]);
        }
    }
    template <typename Kinds>
    void operator()(const LineLengthEntry<Kinds>& entry) const {
        out.setInt(entry.key, static_cast<int>(entry.field.size()));
    }

  private:
    KeyValueStore& out;
};

class Reader {
  public:
    Reader(const KeyValueStore& in, const GameManager& game, long now)
        : in(in), game(game), now(now) {}

    // The version comes first, where a later version would decide how to read the rest. There is
    // only one version of the data so far: whatever the store holds needs no conversion.
    void operator()(const VersionEntry<int>& entry) const {
        const int stored = in.getInt(entry.key, 0);
        if (stored > SAVE_DATA_VERSION) {
            Native_Print("the save's data version " + std::to_string(stored) +
                         " is newer than this game's; it is read as version " +
                         std::to_string(SAVE_DATA_VERSION));
        }
        entry.field = SAVE_DATA_VERSION;
    }
    void operator()(const IntEntry<int>& entry) const {
        const int stored = in.getInt(entry.key, entry.defaultValue);
        const IntRange& range = entry.range;
        const bool inside = stored >= range.min && stored <= range.max;
        entry.field = inside || !range.outside.has_value()
                          ? std::clamp(stored, range.min, range.max)
                          : *range.outside;
    }
    void operator()(const BoolEntry<bool>& entry) const {
        entry.field = in.getBool(entry.key, entry.defaultValue);
    }
    void operator()(const DoubleEntry<double>& entry) const {
        const double stored = in.getDouble(entry.key, entry.defaultValue);
        entry.field =
            std::isnan(stored) ? entry.defaultValue : std::clamp(stored, entry.min, entry.max);
    }
    void operator()(const TextEntry<std::string>& entry) const {
        std::string stored = in.getString(entry.key, entry.defaultValue);
        const bool fits = stored.size() <= entry.maxBytes && isWholeUtf8(stored);
        entry.field = fits ? std::move(stored) : std::string(entry.defaultValue);
    }
    // Text that is not wholly a decimal number reads as the default. So does a time outside
    // 0..INT_MAX: the game computes with times as int, and such a time would overflow the live
    // point clock and the fan timer. A time after now would stop those timers until the clock
    // reaches it again.
    void operator()(const TimeEntry<long>& entry) const {
        const long fallback = entry.defaultValue == TimeDefault::Now ? now : 0;
        const std::string text = in.getString(entry.key, std::to_string(fallback));
        const char* const end = text.data() + text.size();
        long time = 0;
        const auto [parsedEnd, error] = std::from_chars(text.data(), end, time);
        const bool parsed = !text.empty() && error == std::errc() && parsedEnd == end;
        entry.field = parsed && time >= 0 && time <= INT_MAX ? std::min(time, now) : fallback;
    }
    template <typename Counters>
    void operator()(const CountersEntry<Counters>& entry) const {
        for (std::size_t i = 0; i < entry.field.size(); ++i) {
            entry.field[i] = std::max(in.getInt(indexedKey(entry.key, i), 0), 0);
        }
    }
    // A shorter text leaves the missing entries clear; a longer one is cut.
    template <typename Flags>
    void operator()(const FlagsEntry<Flags>& entry) const {
        const std::string text = in.getString(entry.key, "");
        for (std::size_t i = 0; i < entry.field.size(); ++i) {
            entry.field[i] = i < text.size() && text[i] == FLAG_SET;
        }
        if (entry.alwaysSet.has_value()) {
            entry.field[*entry.alwaysSet] = true;
        }
    }
    // The saved count bounds the loop, so it is held to what a corridor can hold; entries that
    // are no fan kind are dropped.
    template <typename Kinds>
    void operator()(const CorridorEntry<Kinds>& entry) const {
        entry.field.clear();
        const int stored = in.getInt(std::string(entry.key) + COUNT_SUFFIX, 0);
        const int count = std::clamp(stored, 0, MAX_CORRIDOR_COUNT);
        for (int i = 0; i < count; ++i) {
            const int kind = in.getInt(indexedKey(entry.key, static_cast<std::size_t>(i)), 0);
            if (isFanKind(kind)) {
                entry.field.push_back(kind);
            }
        }
    }
    // Held to the line of the month, which is read before it.
    template <typename Kinds>
    void operator()(const LineLengthEntry<Kinds>& entry) {
        lineLength = std::clamp(in.getInt(entry.key, 0), 0,
                                game.getOtakuLineSizeMax(game.calendar().getCurrentMonth()));
    }

    int getLineLength() const { return lineLength; }

  private:
    const KeyValueStore& in;
    const GameManager& game;
    const long now;
    int lineLength = 0;
};

}  // namespace

void writeSavedFields(const GameManager& game, KeyValueStore& store) {
    const Writer write(store);
    std::apply([&write](const auto&... entries) { (write(entries), ...); },
               SavedFieldAccess::savedFields(game));
}

void readSavedFields(const KeyValueStore& store, GameManager& game, long now) {
    Reader read(store, game, now);
    std::apply([&read](const auto&... entries) { (read(entries), ...); },
               SavedFieldAccess::savedFields(game));
    // Only the number of waiting fans is kept; the line comes back as bought ordinary kinds.
    std::vector<int> line;
    for (int i = 0; i < read.getLineLength(); ++i) {
        line.push_back(getIntRand(0, game.getShop().getMaxBought(SHOP_FAN)));
    }
    game.crowd().setLine(std::move(line));
}
