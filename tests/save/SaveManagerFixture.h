#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "game/Clock.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/SaveManager.h"
#include "storage/MemoryStore.h"
#include "tests/save/GenerationState.h"

// Saves and loads a game of its own through an in-memory store, on a clock that stands still.
class SaveManagerTest : public testing::Test {
  protected:
    static constexpr long NOW = 1700000000;

    void SetUp() override {
        setNowProvider([] { return NOW; });
        seedRandomForTesting(1);
        game->resetToNewGame();
        saves->setStore(store);
    }

    void TearDown() override {
        saves->setStore(nullptr);
        resetNowProvider();
    }

    // Gives every saved field a value far from the new game, so that a load must set each one.
    void scrambleGame() const { applyGeneration(*game, 4321); }

    // Saves `text` as each of the three times, then loads it over a scrambled game: none of them
    // holds a usable time, so each must come back as its default.
    void expectTimesLoadAsDefaults(const std::string& text) {
        store->setString("lastLivePointRecoveredTime", text);
        store->setString("lastOtaAppearedTime", text);
        store->setString("lastLiveAdMoviePlayedTime", text);
        scrambleGame();
        ASSERT_TRUE(saves->loadAll());
        EXPECT_EQ(game->lives().getLastLivePointRecoveredTime(), NOW);
        EXPECT_EQ(game->getLastOtaAppearedTime(), 0);
        EXPECT_EQ(game->lives().getLastLiveAdMoviePlayedTime(), 0);
    }

    Game played;
    GameManager* const game = &played.state();
    SaveManager* const saves = &played.store();
    const std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};
