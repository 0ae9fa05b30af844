#include "tests/support/SavedState.h"
#include "tools/sim/RoomEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameManager.h"
#include "game/Random.h"
#include "tools/sim/SimulatedClock.h"
#include "ui/catalogue/TutorialType.h"

namespace sim {
namespace {

constexpr long START = 1711929600;

// A new game past its start tutorial, with an empty corridor and the given month.
void startGame(GameManager& game, std::uint32_t seed, int month) {
    seedRandomForTesting(seed);
    game.resetToNewGame();
    game.progress().tutorialEnded(TUTORIAL_HELP);
    startFromSaved(game, {{"month", month}});
}

TEST(RoomEventsTest, AVideoIsOfferedAfterAMinuteOfRoomClockAndPaysMoneyOrAFever) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SimulatedClock clock(START);
        GameManager game;
        startGame(game, seed, MONTH_APRIL);
        RoomEvents room(game, true);
        MonthRecord record;
        for (long second = 1; second < 62; ++second) {
            EXPECT_FALSE(room.update(record)) << second;
        }
        EXPECT_EQ(record.videos, 0);
        // Offered at 60 s, the button shows 2 s later and the player watches 30 s.
        EXPECT_TRUE(room.update(record));
        EXPECT_EQ(record.videos, 1);
        for (long second = 63; second < 92; ++second) {
            EXPECT_TRUE(room.update(record)) << second;
        }
        EXPECT_FALSE(room.update(record));
        const bool paidMoney = game.wallet().getMoney() == GameManager::NEW_GAME_MONEY + 100;
        EXPECT_NE(paidMoney, record.fevers == 1) << "seed " << seed;
    }
}

TEST(RoomEventsTest, AFeverSendsTwentyRunnersThatLeaveUntappedAndEndsAfterThirteenSeconds) {
    std::uint32_t seed = 1;
    for (;; ++seed) {
        SimulatedClock clock(START);
        GameManager game;
        startGame(game, seed, MONTH_APRIL);
        RoomEvents room(game, true);
        MonthRecord record;
        for (long second = 1; second <= 92; ++second) {
            room.update(record);
        }
        if (record.fevers == 0) {
            ASSERT_LT(seed, 50u);
            continue;
        }
        // Two runners arrive per second and each takes 3 s to cross: six run at a time.
        int most = 0;
        for (long second = 1; second < 13; ++second) {
            room.update(record);
            most = std::max(most, game.crowd().getAppearingOtaNum());
            EXPECT_EQ(game.getFeverNum(), 0);
        }
        EXPECT_EQ(most, 6);
        room.update(record);
        EXPECT_EQ(game.getFeverNum(), 1);
        EXPECT_EQ(game.crowd().getAppearingOtaNum(), 0);
        return;
    }
}

TEST(RoomEventsTest, RandomFeversArmFromOctoberUnlessAnOfferStands) {
    const struct {
        int month;
        // A fan in the corridor keeps the advertising offer away.
        bool fanWaits;
        bool fevers;
    } cases[] = {
        {MONTH_SEPTEMBER, true, false},
        {MONTH_OCTOBER, true, true},
        // The unwatched offer's button stands from 60 s on and keeps the aura away.
        {MONTH_OCTOBER, false, false},
    };
    for (const auto& c : cases) {
        SimulatedClock clock(START);
        GameManager game;
        startGame(game, 1, c.month);
        if (c.fanWaits) {
            game.appearOneOta(true);
        }
        RoomEvents room(game, false);
        MonthRecord record;
        for (long second = 1; second <= 60; ++second) {
            room.update(record);
        }
        for (int tap = 0; tap < 200 && record.fevers == 0; ++tap) {
            room.onFanTapped(FAN_BOY_STUDENT);
            room.update(record);
        }
        EXPECT_EQ(record.fevers > 0, c.fevers) << "month " << c.month;
    }
}

}  // namespace
}  // namespace sim
