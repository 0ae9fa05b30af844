#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "game/Clock.h"
#include "game/GameManager.h"
#include "game/Random.h"

// Records every notification of the game model.
class RecordingDelegate : public GameManagerDelegate {
  public:
    void otakuAppearedCallback(GameManager*, int kind) override { appearedKinds.push_back(kind); }
    void livePointRecoveredCallback(GameManager*) override { ++livePointRecoveries; }
    void onEnterBackgroundCallback(GameManager*) override { ++backgrounds; }
    void onEnterForegroundCallback(GameManager*) override { ++foregrounds; }

    std::vector<int> appearedKinds;
    int livePointRecoveries = 0;
    int backgrounds = 0;
    int foregrounds = 0;
};

// A new game on a clock that only moves when the test moves it, with both random sources seeded.
class GameManagerTest : public ::testing::Test {
  protected:
    static constexpr long START_TIME = 1700000000;

    void SetUp() override {
        setNowProvider([this] { return now; });
        seedRandomForTesting(1);
        srand48(1);
        game->resetToNewGame();
        game->setDelegate(&observer);
    }

    void TearDown() override {
        game->unsetDelegate(&observer);
        resetNowProvider();
    }

    // Seeds the Mersenne Twister so that its next two draws of getFRand(0, 100) satisfy the
    // condition: the success roll and the great-success roll of a live.
    static void seedForLiveRolls(const std::function<bool(double, double)>& condition) {
        for (std::uint32_t seed = 0;; ++seed) {
            seedRandomForTesting(seed);
            const double successRoll = getFRand(0, 100);
            const double greatRoll = getFRand(0, 100);
            if (condition(successRoll, greatRoll)) {
                seedRandomForTesting(seed);
                return;
            }
        }
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->update(1.0f / 60);
        }
    }

    long now = START_TIME;
    GameManager model;
    GameManager* const game = &model;
    RecordingDelegate observer;
};
