/*
 * Feeds damaged saves to loadAll and checks what each bad value turns into. Many tests write raw
 * values into the fixture's store, upset the game with scrambleGame, load, and read the game back.
 * The load is expected to succeed despite the damage: a bad value costs only itself and becomes
 * its default or the nearest end of its range, depending on the field. The tests on
 * SaveStoreFileTest use a directory on disk instead and also check the error reports that reach
 * the recording host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "storage/SqliteStore.h"
#include "tests/save/SaveManagerFixture.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tests/support/SavedState.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// Nothing is converted, even where it would be easy: the text "12" does not become a love of 12,
// the double 500.0 does not become money, and the int 1 does not become true.
TEST_F(SaveManagerTest, ValuesOfTheWrongTypeReadAsTheirDefaults) {
    store->setString("love", "12");
    store->setDouble("money", 500.0);
    store->setBool("month", true);
    store->setInt("unitName", 5);
    store->setInt("hasReviewBonus", 1);
    store->setString("newBadgeForCollection", "0");
    store->setString("rareOtakuAppearPercentage", "0.5");
    // Written out, this number would look like a valid string of eight flags, but its type is int,
    // so the default of eight zeros is loaded.
    store->setInt("hasBoughtGoodsType", 11111111);
    store->setInt("lastOtaAppearedTime", 5);
    store->setDouble("otakus_count", 3.0);
    // Moves the game away from its defaults first. Otherwise the checks below would pass even if
    // the load left the fields untouched.
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());

    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->wallet().getMoney(), 200);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 0);
    EXPECT_EQ(game->getUnitName(), "スピカ★");
    EXPECT_FALSE(game->hasReviewBonusPresented());
    EXPECT_TRUE(game->hasNewBadgeForCollection());
    EXPECT_EQ(savedDouble(*game, "rareOtakuAppearPercentage"), 0.3);
    EXPECT_EQ(savedText(*game, "hasBoughtGoodsType"), "00000000");
    EXPECT_EQ(game->getLastOtaAppearedTime(), 0);
    EXPECT_TRUE((game->crowd().getAppearingOtaNum() == 0));
}

// Times are stored as text, and the whole text must be a decimal number. Lenient parsers such as
// strtol would accept "12abc" and " 12" as 12, and the last entry is too large for 64 bits.
TEST_F(SaveManagerTest, TimesThatAreNotWhollyDecimalNumbersReadAsTheirDefaults) {
    for (const std::string text :
         {"", "abc", "12abc", " 12", "0x10", "1e9", "99999999999999999999999"}) {
        SCOPED_TRACE("time text \"" + text + "\"");
        ASSERT_NO_FATAL_FAILURE(expectTimesLoadAsDefaults(text));
    }
    // The clock is moved to the largest int because a saved time later than now is cut back to
    // now, which would hide whether this largest allowed value loads unchanged.
    setNowProvider([] { return long{INT_MAX}; });
    store->setString("lastOtaAppearedTime", "2147483647");
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(game->getLastOtaAppearedTime(), 2147483647);
}

// A clock set a year ahead and back again leaves times in the save that lie in the future: no fan
// would come and no live point recover until the clock reached them again.
TEST_F(SaveManagerTest, SavedTimesAfterNowReadAsNowSoTheTimersRun) {
    constexpr long YEAR_AHEAD = NOW + 365L * 24 * 3600;
    for (const char* const key :
         {"lastLivePointRecoveredTime", "lastOtaAppearedTime", "lastLiveAdMoviePlayedTime"}) {
        store->setString(key, std::to_string(YEAR_AHEAD));
    }
    store->setInt("livePoint", 1);
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), NOW);
    EXPECT_EQ(game->getLastOtaAppearedTime(), NOW);
    EXPECT_EQ(game->lives().getLastLiveAdMoviePlayedTime(), NOW);

    // Captured by reference, so assigning to it later moves the game's clock. Eleven seconds is
    // just past the ten after which a fan comes.
    long now = NOW + 11;
    setNowProvider([&now] { return now; });
    const std::size_t corridor = static_cast<std::size_t>(game->crowd().getAppearingOtaNum());
    // The timers follow the clock and not the frame length: a single frame of 1/60 second is
    // enough for the fan to appear.
    game->update(1.0f / 60);
    EXPECT_EQ(static_cast<std::size_t>(game->crowd().getAppearingOtaNum()), corridor + 1)
        << "a fan comes ten seconds after the load";
    now = NOW + GameManager::LIVE_POINT_RECOVER_SECONDS;
    game->update(1.0f / 60);
    EXPECT_EQ(game->lives().getLivePoint(), 2) << "a live point recovers an hour after the load";
}

// Love and money only ever grow from 0 or are spent down to it; a negative amount is damage and
// would show as it is, or let nothing be bought for a long time.
TEST_F(SaveManagerTest, NegativeAmountsLoadAsZero) {
    for (const char* const key : {"love", "money", "totalMoney", "fame"}) {
        store->setInt(key, INT_MIN);
    }
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(game->calendar().getLove(), 0);
    // Zero and not the 200 of a new game: the stored value has the right type, so it is held to
    // its range instead of being replaced by the default.
    EXPECT_EQ(game->wallet().getMoney(), 0);
    EXPECT_EQ(game->wallet().getTotalMoney(), 0);
    EXPECT_EQ(game->fame().getFame(), 0);
}

// The game computes with times from 0 to the largest int; a saved time beyond that would overflow
// the live point clock and the fan timer.
TEST_F(SaveManagerTest, TimesOutsideZeroToTheLargestIntReadAsTheirDefaults) {
    // The two ends of the 64-bit range, then the nearest values outside the allowed one:
    // 2147483648 is the largest int plus one, and -1 lies just below zero.
    for (const std::string text :
         {"9223372036854775807", "-9223372036854775808", "2147483648", "-1"}) {
        SCOPED_TRACE("time text \"" + text + "\"");
        store->setInt("livePoint", 1);
        ASSERT_NO_FATAL_FAILURE(expectTimesLoadAsDefaults(text));

        game->update(1.0f / 60);
        // Three live points are full, so a game with one lacks two, at 3600 seconds each.
        EXPECT_EQ(game->lives().getRestTimeToFullRecoverLivePoint(), 2 * 3600);
        EXPECT_EQ(game->appearOneOtaWithType(FAN_BOY_STUDENT, true), FAN_BOY_STUDENT);
        EXPECT_LE(game->getLastOtaAppearedTime(), NOW);
    }
}

TEST_F(SaveManagerTest, NegativeCountersLoadAsZero) {
    std::vector<std::string> counters = {"unitGenerationNum", "totalLiveExecNum", "feverNum",
                                         "drovekBannerShowCount"};
    for (int i = 0; i < LIVE_TYPE_COUNT; ++i) {
        counters.push_back("liveFailureNums" + std::to_string(i));
    }
    for (int i = 0; i < OTAKU_TAP_COUNTER_COUNT; ++i) {
        counters.push_back("totalOtakuTapNum" + std::to_string(i));
    }
    int stored = -1;
    // Alternates the two extremes of negative numbers: stored starts at -1, so the first key gets
    // INT_MIN, the second -1, the third INT_MIN again.
    const auto nextNegative = [&stored] { return stored = stored == -1 ? INT_MIN : -1; };
    for (const std::string& key : counters) {
        store->setInt(key, nextNegative());
    }
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());

    for (const std::string& key : counters) {
        EXPECT_EQ(savedInt(*game, key), 0) << key;
    }
}

TEST_F(SaveManagerTest, IndexesOutOfTheirRangesAreBroughtBack) {
    struct RangeCase {
        const char* key;
        int stored;
        int loaded;
    };
    const std::vector<RangeCase> cases = {
        {"month", 14, 13},           {"month", -1, 0},
        {"month", INT_MIN, 0},       {"month", 13, 13},
        {"livePoint", 4, 3},         {"livePoint", -1, 0},
        {"currentLiveType", 10, -1}, {"currentLiveType", -2, -1},
        {"currentLiveType", 9, 9},   {"currentLiveType", -1, -1},
    };
    for (const RangeCase& rangeCase : cases) {
        SCOPED_TRACE(std::string(rangeCase.key) + " " + std::to_string(rangeCase.stored));
        store->setInt(rangeCase.key, rangeCase.stored);
        scrambleGame();
        ASSERT_TRUE(saves->loadAll());
        EXPECT_EQ(savedInt(*game, rangeCase.key), rangeCase.loaded);
    }
}

// A unit name is what the naming screen can give: at most its 48 bytes of whole UTF-8. A longer
// one would cost the profile gigabytes to lay out, or minutes to shape a cluster of marks.
TEST_F(SaveManagerTest, AUnitNameOutsideTheNamingScreensBoundReadsAsTheDefault) {
    // One letter followed by 20000 combining accents of two bytes each, 40001 bytes that form a
    // single cluster.
    std::string marks = "a";
    for (int i = 0; i < 20000; ++i) {
        marks += "\u0301";
    }
    // Each of these kana takes three bytes, so sixteen fill the 48 bytes exactly, and one more
    // letter makes 49.
    std::string sixteenKana;
    for (int i = 0; i < 16; ++i) {
        sixteenKana += "ア";
    }
    // The bound counts bytes, not characters. The last four entries are short enough but not valid
    // UTF-8: a byte that cannot occur in it, a kana cut after two of its three bytes, an overlong
    // form of a slash, and an encoded surrogate.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(48, 'x'), std::string(48, 'x')},
        {sixteenKana, sixteenKana},
        {"a\u0301\u0301", "a\u0301\u0301"},
        {std::string(49, 'x'), "スピカ★"},
        {std::string(100000, 'x'), "スピカ★"},
        {marks, "スピカ★"},
        {sixteenKana + "x", "スピカ★"},
        {"\xff", "スピカ★"},
        {std::string("ス").substr(0, 2), "スピカ★"},
        {"\xc0\xaf", "スピカ★"},
        {"\xed\xa0\x80", "スピカ★"},
    };
    for (const auto& [stored, loaded] : cases) {
        // Names the case by its size, since the text may be huge or not printable.
        SCOPED_TRACE("a name of " + std::to_string(stored.size()) + " bytes");
        store->setString("unitName", stored);
        scrambleGame();
        ASSERT_TRUE(saves->loadAll());
        EXPECT_EQ(game->getUnitName(), loaded);
    }
}

// The chance of a rare fan is a percentage, held to 0..100 as the integers are to their ranges.
TEST_F(SaveManagerTest, TheRareFanChanceIsHeldToAPercentage) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Values beyond the range, infinities included, go to the nearer end. NaN is neither below 0
    // nor above 100, so it cannot be held to a range and becomes the default 0.3.
    const std::vector<std::pair<double, double>> cases = {
        {0.5, 0.5},     {0.0, 0.0},
        {100.0, 100.0}, {150.0, 100.0},
        {1e308, 100.0}, {infinity, 100.0},
        {-1.0, 0.0},    {-infinity, 0.0},
        {-1e308, 0.0},  {std::numeric_limits<double>::quiet_NaN(), 0.3},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        store->setDouble("rareOtakuAppearPercentage", stored);
        scrambleGame();
        ASSERT_TRUE(saves->loadAll());
        EXPECT_EQ(savedDouble(*game, "rareOtakuAppearPercentage"), loaded);
    }
}

// The values probe the edges of the valid kinds: 20 and 29 are kept, while 10, 19 and 30 are not.
// What remains closes up and keeps its order, so nine stored entries load as four.
TEST_F(SaveManagerTest, CorridorEntriesThatAreNoFanKindAreDropped) {
    const std::vector<int> stored = {5, 10, 25, 30, -1, 99, 29, 19, 20};
    store->setInt("otakus_count", static_cast<int>(stored.size()));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        store->setInt("otakus" + std::to_string(i), stored[i]);
    }
    ASSERT_TRUE(saves->loadAll());
    EXPECT_THAT(game->crowd().getCorridor(), ElementsAre(5, 25, 29, 20));
}

// A count of two billion taken at its word would make the load run through or reserve that many
// entries. The corridor is cut to 18 although 40 entries are stored, and the line to a limit that
// depends on the month.
TEST_F(SaveManagerTest, CountsAreHeldToWhatTheListsCanHold) {
    for (int i = 0; i < 40; ++i) {
        store->setInt("otakus" + std::to_string(i), 1);
    }
    store->setInt("otakus_count", 2000000000);
    store->setInt("lineOtakusCount", 2000000000);
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(static_cast<std::size_t>(game->crowd().getAppearingOtaNum()), 18u);
    EXPECT_EQ(static_cast<std::size_t>(game->crowd().getOtakuLineSize()), 8u);

    // The limit of the line must come from the month in the same save: it rises from 8 to 96 with
    // this load, although the game was in month 0 before.
    store->setInt("month", 11);
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(static_cast<std::size_t>(game->crowd().getOtakuLineSize()), 96u);

    // A negative count means an empty list, even with the entries still in the store.
    store->setInt("otakus_count", -3);
    store->setInt("lineOtakusCount", INT_MIN);
    ASSERT_TRUE(saves->loadAll());
    EXPECT_TRUE((game->crowd().getAppearingOtaNum() == 0));
    EXPECT_TRUE((game->crowd().getOtakuLineSize() == 0));
}

// The store's problems reach the analytics of the host as error events.
class SaveStoreFileTest : public SaveManagerTest {
  protected:
    // The host is set after the base fixture is ready and unset before that is torn down, so it
    // records what happens in between.
    void SetUp() override {
        SaveManagerTest::SetUp();
        platform::setHost(host);
    }
    void TearDown() override {
        platform::setHost(nullptr);
        SaveManagerTest::TearDown();
    }

    // Picks the analytics calls whose first argument is ERROR and returns their full argument
    // lists. The check for empty arguments must come before args[0] is read.
    std::vector<std::vector<platform::HostValue>> errorReports() const {
        std::vector<std::vector<platform::HostValue>> reports;
        for (const platform::RecordedCall& call : host->calls()) {
            if (call.method == "Native_Analytics" && !call.args.empty() &&
                call.args[0] == platform::HostValue(std::string("ERROR"))) {
                reports.push_back(call.args);
            }
        }
        return reports;
    }

    // Belongs to the fixture, so every test starts with no recorded calls.
    const std::shared_ptr<platform::RecordingHost> host =
        std::make_shared<platform::RecordingHost>();
    const TemporaryDirectory directory;
};

TEST_F(SaveStoreFileTest, AGarbageFileIsMovedAsideReportedAndTheGameStartsNew) {
    const std::filesystem::path file = directory.getPath() / SqliteStore::FILE_NAME;
    // An SQLite database begins with a fixed header, which this text lacks, so the file cannot be
    // read as one.
    const std::string garbage(5000, '#');
    std::ofstream(file, std::ios::binary) << garbage;

    // Opening succeeds in spite of the damage, because the bad file is moved away and a new one
    // takes its place.
    ASSERT_TRUE(saves->openStore(directory.getPath()));
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());
    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->wallet().getMoney(), 200);
    EXPECT_EQ(game->getUnitName(), "スピカ★");

    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 4u);
    EXPECT_EQ(reports[0][1], platform::HostValue(std::string("save file is broken")));
    ASSERT_TRUE(std::holds_alternative<std::string>(reports[0][2]));
    EXPECT_THAT(std::get<std::string>(reports[0][2]), StartsWith("moved to save.sqlite3.broken-"));

    // Compares contents instead of names. Exactly one match means the damaged bytes were kept
    // whole and no longer lie at the original path as well.
    int keptCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.getPath())) {
        std::ifstream kept(entry.path(), std::ios::binary);
        keptCopies += std::string(std::istreambuf_iterator<char>(kept), {}) == garbage ? 1 : 0;
    }
    EXPECT_EQ(keptCopies, 1);
}

TEST_F(SaveStoreFileTest, AStoreThatCannotBeOpenedLeavesTheStoreInUse) {
    applyGeneration(*game, 7);
    ASSERT_TRUE(saves->saveAll());
    // A regular file given where a directory is expected, so no store can be opened inside it.
    std::ofstream(directory.getPath() / "plain file") << "not a directory";

    EXPECT_FALSE(saves->openStore(directory.getPath() / "plain file"));
    EXPECT_EQ(errorReports().size(), 1u);
    // Wipes generation 7 from memory; the load can then bring it back only from the store that was
    // in use before the failed opening.
    game->resetToNewGame();
    ASSERT_TRUE(saves->loadAll());
    expectGeneration(*game, 7);
}

}  // namespace
