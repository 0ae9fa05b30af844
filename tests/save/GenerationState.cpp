/*
 * Turns one number into a whole saved game and later checks a game against that number.
 * generationKeys works out the key list, applyGeneration starts a game from it, and
 * expectGeneration builds the list again to compare it with a fresh saved copy of the game.
 * Nothing is remembered between the two calls, so each formula must give the same value both
 * times.
 */
#include "tests/save/GenerationState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "tests/support/SavedState.h"

namespace {

// Saved times lie in the past of the tests' clock, as those of a real save do: a load reads a
// time after now as now.
constexpr long TIME_BASE = 1600000000;

// An entry is on where index plus generation divides by 3: a count of 8 at generation 1 gives
// 00100100. The entry alwaysSet is on in every generation; the default -1 matches no index.
std::string flagPattern(std::size_t count, int generation, int alwaysSet = -1) {
    std::string flags(count, '0');
    for (std::size_t i = 0; i < count; ++i) {
        if ((generation + static_cast<int>(i)) % 3 == 0 || static_cast<int>(i) == alwaysSet) {
            flags[i] = '1';
        }
    }
    return flags;
}

// Every third place gets a rare kind, so a corridor of three or more mixes both sorts.
int corridorKind(int generation, int index) {
    const int ordinary = (generation + index) % FAN_TYPE_COUNT;
    return (generation + index) % 3 == 0 ? ordinary + RARE_OTAKU_OFFSET : ordinary;
}

// Runs from 0 to 18, so some generations have an empty corridor: 4321 gives 8, 1234 gives 18.
int corridorLength(int generation) {
    return generation % 19;
}

int monthOf(int generation) {
    return generation % MONTH_COUNT;
}

// The + 1 lets the line be full as well as empty, and keeps the divisor above zero if the limit is
// 0. The limit asked for is that of the generation's month, not of the month the game stands in.
int lineLength(const GameManager& game, int generation) {
    return generation % (game.getOtakuLineSizeMax(monthOf(generation)) + 1);
}

// Every key of the save, with the value of the generation.
SavedKeys generationKeys(const GameManager& game, int generation) {
    const int g = generation;
    // currentLiveType starts at -1: with ten live types, generation 1234 gives 1234 % 11 - 1 = 1.
    // The live and fan types passed as alwaysSet are entries a load turns on by itself, so a
    // pattern without them would not come back as it was set.
    SavedKeys keys{
        {"saveDataVersion", 1},
        {"love", g * 7 + 1},
        {"month", monthOf(g)},
        {"fame", g * 11},
        {"money", g * 3 + 5},
        {"totalMoney", g * 5 + 5},
        {"livePoint", g % 4},
        {"lastLivePointRecoveredTime", std::to_string(TIME_BASE + g)},
        {"currentLiveType", g % (LIVE_TYPE_COUNT + 1) - 1},
        {"totalLiveExecNum", g * 2},
        {"unitGenerationNum", g % 5},
        {"unitName", "ぽめるね" + std::to_string(g)},
        {"otakus_count", corridorLength(g)},
        {"lineOtakusCount", lineLength(game, g)},
        {"lastOtaAppearedTime", std::to_string(TIME_BASE - 1000 + g)},
        {"rareOtakuAppearPercentage", 0.3 + g * 0.001},
        {"hasBoughtLiveType", flagPattern(LIVE_TYPE_COUNT, g, LIVE_GYMNASIUM)},
        {"hasBoughtFanType", flagPattern(FAN_TYPE_COUNT, g, FAN_BOY_STUDENT)},
        {"hasBoughtGoodsType", flagPattern(GOODS_TYPE_COUNT, g)},
        {"hasBoughtRoomType", flagPattern(ROOM_EXTENSION_COUNT, g)},
        {"tutorialHasShown", flagPattern(TUTORIAL_TYPE_COUNT, g)},
        {"hasReviewBonus", g % 2 == 1},
        {"hasStoryShown", flagPattern(STORY_INDEX_COUNT, g)},
        {"checkCollectionItem", flagPattern(COLLECTION_ITEM_COUNT, g)},
        {"feverNum", g * 13},
        {"isFeverReserving", g % 2 == 1},
        {"lastLiveAdMoviePlayedTime", std::to_string(TIME_BASE - 2000 + g)},
        {"newBadgeForCollection", g % 2 == 0},
        {"drovekBannerShowCount", g % 1000 + 1},
    };
    for (int i = 0; i < LIVE_TYPE_COUNT; ++i) {
        keys.emplace_back("liveFailureNums" + std::to_string(i), g + i);
    }
    // As many numbered keys as otakus_count says, starting at otakus0.
    for (int i = 0; i < corridorLength(g); ++i) {
        keys.emplace_back("otakus" + std::to_string(i), corridorKind(g, i));
    }
    for (int i = 0; i < OTAKU_TAP_COUNTER_COUNT; ++i) {
        keys.emplace_back("totalOtakuTapNum" + std::to_string(i), g * 20 + i);
    }
    return keys;
}

// What the store holds under the key, read as the type of `like`.
StoreValue storedLike(const KeyValueStore& store, const std::string& key, const StoreValue& like) {
    // The alternative held by `like` picks the getter, so both sides of a later comparison have
    // the same type.
    return std::visit(
        [&store, &key](const auto& typed) -> StoreValue {
            using Type = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Type, int>) {
                return store.getInt(key, -1);
            } else if constexpr (std::is_same_v<Type, bool>) {
                // The default is the opposite of the expected flag, so a missing key cannot pass
                // for a match.
                return store.getBool(key, !typed);
            } else if constexpr (std::is_same_v<Type, double>) {
                return store.getDouble(key, -1.0);
            } else {
                return store.getString(key, "(missing)");
            }
        },
        like);
}

std::string describe(const StoreValue& value) {
    return std::visit(
        [](const auto& typed) {
            // std::to_string takes no string, so text is returned as it is; a bool comes out as 1
            // or 0.
            if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, std::string>) {
                return typed;
            } else {
                return std::to_string(typed);
            }
        },
        value);
}

}  // namespace

void applyGeneration(GameManager& game, int generation) {
    startFromSaved(game, generationKeys(game, generation));
}

int generationOf(const GameManager& game) {
    // Undoes totalLiveExecNum = g * 2, so it holds only while that total is as applyGeneration set
    // it.
    return game.lives().getTotalLiveExecNum() / 2;
}

void expectGeneration(const GameManager& game, int generation) {
    SCOPED_TRACE("generation " + std::to_string(generation));
    const std::shared_ptr<MemoryStore> saved = savedCopyOf(game);
    for (const auto& [key, value] : generationKeys(game, generation)) {
        // The length is checked on the crowd itself, after the loop.
        if (key == "lineOtakusCount") {
            continue;
        }
        const StoreValue stored = storedLike(*saved, key, value);
        // A mismatch does not end the loop, so one run names every field that differs.
        EXPECT_EQ(stored, value) << key << " is " << describe(stored) << ", not "
                                 << describe(value);
    }
    EXPECT_EQ(game.crowd().getOtakuLineSize(), lineLength(game, generation));
    for (const int kind : game.crowd().getLine()) {
        EXPECT_TRUE(kind >= 0 && kind <= game.getShop().getMaxBought(SHOP_FAN))
            << "waiting kind " << kind;
    }
}
