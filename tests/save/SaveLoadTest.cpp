/*
 * Checks what a load makes of a store and what a save puts into one: defaults for missing keys, a
 * round trip through a file, key names and text forms, odd flag texts and the rebuilt waiting
 * line. The tests use the fixture's memory store unless they set another with setStore or
 * openStore. Several first fill the game with unrelated values, so that a field the load leaves
 * untouched shows up as a wrong one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "storage/KeyValueStore.h"
#include "storage/StoreValue.h"
#include "tests/save/SaveManagerFixture.h"
#include "tests/storage/TemporaryDirectory.h"
#include "tests/support/SavedState.h"

namespace {

// The fixture's store is still empty here, and the game is scrambled first, so the new game's
// values can only come from the load.
TEST_F(SaveManagerTest, AnEmptyStoreGivesTheNewGame) {
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());

    EXPECT_EQ(savedInt(*game, "saveDataVersion"), 1);
    EXPECT_EQ(game->calendar().getLove(), 0);
    EXPECT_EQ(game->calendar().getCurrentMonth(), 0);
    EXPECT_EQ(game->fame().getFame(), 0);
    EXPECT_EQ(game->wallet().getMoney(), 200);
    EXPECT_EQ(game->wallet().getTotalMoney(), 200);
    EXPECT_EQ(game->lives().getLivePoint(), 3);
    // Unlike the other two times, which default to 0, this one defaults to the clock's present
    // time.
    EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), NOW);
    EXPECT_EQ(savedInt(*game, "currentLiveType"), 0);
    EXPECT_EQ(game->getUnitName(), "スピカ★");
    EXPECT_TRUE((game->crowd().getAppearingOtaNum() == 0));
    EXPECT_TRUE((game->crowd().getOtakuLineSize() == 0));
    EXPECT_EQ(game->getLastOtaAppearedTime(), 0);
    EXPECT_EQ(savedDouble(*game, "rareOtakuAppearPercentage"), 0.3);
    EXPECT_EQ(savedText(*game, "hasBoughtLiveType"), "1000000000");
    EXPECT_EQ(savedText(*game, "hasBoughtFanType"), "1000000000");
    EXPECT_EQ(savedText(*game, "hasBoughtGoodsType"), "00000000");
    EXPECT_EQ(savedText(*game, "hasBoughtRoomType"), "000000000000");
    EXPECT_EQ(game->lives().getLastLiveAdMoviePlayedTime(), 0);
    EXPECT_FALSE(game->hasReviewBonusPresented());
    EXPECT_FALSE(game->isFeverReserving());
    EXPECT_TRUE(game->hasNewBadgeForCollection());
    EXPECT_EQ(game->getDrovekBannerShowCount(), 0);
}

// Answers every key as missing and remembers the order in which they were asked for.
class KeyOrderStore final : public KeyValueStore {
  public:
    bool flush() override { return true; }

    // Mutable because find is const and still has to record the key.
    mutable std::vector<std::string> readKeys;

  protected:
    const StoreValue* find(const std::string& key) const override {
        readKeys.push_back(key);
        // A null result means the key is missing, so the load falls back to its default and goes
        // on to the next key.
        return nullptr;
    }
    void put(const std::string&, StoreValue) override {}
};

// The version comes first, so that a later version can decide how to read everything after it.
TEST_F(SaveManagerTest, ALoadReadsTheDataVersionFirst) {
    const auto keyOrder = std::make_shared<KeyOrderStore>();
    saves->setStore(keyOrder);
    ASSERT_TRUE(saves->loadAll());
    // Stops the test here if nothing was read, as front() of an empty vector is undefined.
    ASSERT_FALSE(keyOrder->readKeys.empty());
    EXPECT_EQ(keyOrder->readKeys.front(), "saveDataVersion");
}

TEST_F(SaveManagerTest, ASaveThroughTheFileRestoresEverySavedFieldOnLoad) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(saves->openStore(directory.getPath()));
    // Generation 1234 has the longest corridor the pattern gives, 1234 % 19 = 18 entries.
    applyGeneration(*game, 1234);
    ASSERT_TRUE(saves->saveAll());
    // Lets go of the first store before the file is opened again, so the values have to come back
    // through the file.
    saves->setStore(nullptr);

    // Wipes generation 1234 from the game, so that the final check cannot pass on values that
    // never left memory.
    game->resetToNewGame();
    ASSERT_TRUE(saves->openStore(directory.getPath()));
    ASSERT_TRUE(saves->loadAll());
    expectGeneration(*game, 1234);
}

// Existing saves are found by these exact names and forms: times and flag lists are texts, counts
// are ints, and lists use numbered keys. Renaming a key would make a load treat the old value as
// missing.
TEST_F(SaveManagerTest, SavedKeysKeepTheirNamesAndTextForms) {
    applyGeneration(*game, 1);
    startFromSaved(*game, {{"lastOtaAppearedTime", std::to_string(1650000000)},
                           {"hasBoughtRoomType", savedFlags(ROOM_EXTENSION_COUNT, {0, 1})},
                           {"unitName", std::string("ぽめるね")}});
    // Three in the corridor and two in line give the two counts checked below; the corridor's
    // kinds must keep their order under otakus0 to otakus2.
    game->crowd().setCorridor({3, 23, 0});
    game->crowd().setLine({1, 1});
    ASSERT_TRUE(saves->saveAll());

    EXPECT_EQ(store->getInt("saveDataVersion", 0), 1);
    EXPECT_EQ(store->getInt("otakus_count", -1), 3);
    EXPECT_EQ(store->getInt("otakus0", -1), 3);
    EXPECT_EQ(store->getInt("otakus1", -1), 23);
    EXPECT_EQ(store->getInt("otakus2", -1), 0);
    EXPECT_EQ(store->getInt("lineOtakusCount", -1), 2);
    EXPECT_EQ(store->getString("lastOtaAppearedTime", ""), "1650000000");
    EXPECT_EQ(store->getString("hasBoughtRoomType", ""), "110000000000");
    EXPECT_EQ(store->getString("unitName", ""), "ぽめるね");
    EXPECT_EQ(store->getInt("liveFailureNums9", -1), game->lives().getLiveFailureNum(9));
    // The key is numbered by counter while the getter takes a kind: counter 19 belongs to the last
    // rare kind.
    EXPECT_EQ(store->getInt("totalOtakuTapNum19", -1),
              game->getTotalOtakuTapNum(RARE_OTAKU_OFFSET + FAN_TYPE_COUNT - 1));
    EXPECT_EQ(store->getDouble("rareOtakuAppearPercentage", -1.0),
              savedDouble(*game, "rareOtakuAppearPercentage"));
    EXPECT_EQ(store->getBool("newBadgeForCollection", true), game->hasNewBadgeForCollection());
    EXPECT_EQ(store->getInt("drovekBannerShowCount", -1), game->getDrovekBannerShowCount());
    // One save flushes once, however many keys it puts.
    EXPECT_EQ(store->getFlushCount(), 1);
}

TEST_F(SaveManagerTest, FlagTextsReadEntryByEntry) {
    // `stored` goes under the key before the load; `loaded` reads the flags back from the game for
    // comparison with `expected`.
    struct FlagCase {
        const char* key;
        std::string stored;
        std::function<std::string(const GameManager&)> loaded;
        std::string expected;
    };
    // Only the character 1 turns an entry on, so 1x1T reads as 1010. Entries past the end of a
    // short text are off, and text beyond the list's size is dropped: 150 ones fill 100 items. The
    // first fan type and the first live type come out on even when stored as 0.
    const std::vector<FlagCase> cases = {
        {"hasBoughtFanType", "0000000000",
         [](const GameManager& g) { return savedText(g, "hasBoughtFanType"); }, "1000000000"},
        {"hasBoughtLiveType", "0110",
         [](const GameManager& g) { return savedText(g, "hasBoughtLiveType"); }, "1110000000"},
        {"tutorialHasShown", "1",
         [](const GameManager& g) { return savedText(g, "tutorialHasShown").substr(0, 3); }, "100"},
        {"hasStoryShown", "1x1T",
         [](const GameManager& g) { return savedText(g, "hasStoryShown").substr(0, 5); }, "10100"},
        {"checkCollectionItem", std::string(150, '1'),
         [](const GameManager& g) { return savedText(g, "checkCollectionItem"); },
         std::string(100, '1')},
    };
    for (const FlagCase& flagCase : cases) {
        store->setString(flagCase.key, flagCase.stored);
    }
    // Generation 4321 turns on index 2 of each pattern, since 4321 + 2 divides by 3. The tutorial
    // text 1 must therefore clear that entry to give 100.
    scrambleGame();
    ASSERT_TRUE(saves->loadAll());
    for (const FlagCase& flagCase : cases) {
        EXPECT_EQ(flagCase.loaded(*game), flagCase.expected) << flagCase.key;
    }
}

// The save keeps only the line's length, so each load draws the kinds anew. Four bought fan types
// allow kinds 0 to 3.
TEST_F(SaveManagerTest, TheWaitingLineComesBackAsRandomBoughtOrdinaryKinds) {
    store->setInt("lineOtakusCount", 5);
    store->setString("hasBoughtFanType", "1111000000");
    std::set<int> seenKinds;
    for (int load = 0; load < 20; ++load) {
        ASSERT_TRUE(saves->loadAll());
        ASSERT_EQ(static_cast<std::size_t>(game->crowd().getOtakuLineSize()), 5u);
        for (const int kind : game->crowd().getLine()) {
            EXPECT_TRUE(kind >= 0 && kind <= 3) << "kind " << kind;
            seenKinds.insert(kind);
        }
    }
    // Twenty loads of five give 100 draws, ample for all four kinds to turn up; the fixture's
    // fixed seed makes the draws repeatable.
    EXPECT_EQ(seenKinds.size(), 4u);
}

}  // namespace
