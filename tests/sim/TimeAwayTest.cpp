#include "tools/sim/TimeAway.h"

#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "tools/sim/Simulation.h"

namespace sim {
namespace {

constexpr long START = 1711929600;

void tapEveryFan(GameManager& game) {
    while (game.crowd().getAppearingOtaNum() > 0) {
        game.disappearOneOta(game.crowd().getAppearingOtakuType(0));
    }
}

// A new game whose corridor the player has just emptied, the last fan having come on the timer
// as in steady play (11 s after the corridor was last full).
void startPlayingWithAnEmptyCorridor(GameManager& game, SimulatedClock& clock) {
    game.resetToNewGame();
    runFramesOfOneSecond(game);
    tapEveryFan(game);
    for (int second = 0; second < 11; ++second) {
        clock.advance(1);
        runFramesOfOneSecond(game);
    }
    EXPECT_EQ(game.crowd().getAppearingOtaNum(), 1);
    tapEveryFan(game);
}

TEST(TimeAwayTest, TheCorridorFillsOneFanPerTenSecondsAwayUpToItsCapacity) {
    const struct {
        long away;
        int fans;
    } cases[] = {{9, 0}, {10, 1}, {59, 5}, {60, 6}, {3600, 6}};
    for (const auto& c : cases) {
        SimulatedClock clock(START);
        GameManager game;
        startPlayingWithAnEmptyCorridor(game, clock);
        ASSERT_EQ(game.getMaxOtaNum(), 6);

        spendTimeAway(game, clock, c.away);
        runFramesOfOneSecond(game);
        EXPECT_EQ(game.crowd().getAppearingOtaNum(), c.fans) << c.away << " s away";
    }
}

TEST(TimeAwayTest, ALivePointComesBackPerHourAway) {
    const struct {
        int spent;
        long away;
        int points;
    } cases[] = {{1, 3599, 2}, {1, 3600, 3}, {2, 3600, 2}, {3, 7200, 2}, {3, 10800, 3}};
    for (const auto& c : cases) {
        SimulatedClock clock(START);
        GameManager game;
        game.resetToNewGame();
        for (int point = 0; point < c.spent; ++point) {
            game.lives().consumeLivePoint(1);
        }
        spendTimeAway(game, clock, c.away);
        runFramesOfOneSecond(game);
        EXPECT_EQ(game.lives().getLivePoint(), c.points)
            << c.spent << " spent, " << c.away << " s away";
    }
}

TEST(TimeAwayTest, PlaySessionsCountTheTimeAwayOnTheCalendarOnly) {
    SimulationOptions options;
    const std::vector<MonthRecord> continuous = Simulation(options).run();
    options.sessions = PlaySessions{5 * 60, 3 * 3600};
    const std::vector<MonthRecord> sessions = Simulation(options).run();

    ASSERT_EQ(sessions.size(), 12u);
    const MonthRecord& march = sessions.back();
    EXPECT_TRUE(march.finished);
    // Every whole session of play was followed by 2 h 55 min away.
    const long absences = march.yearSeconds / (5 * 60);
    EXPECT_EQ(march.yearCalendarSeconds - march.yearSeconds, absences * (3 * 3600 - 5 * 60));
    // Coming back to a full corridor and full live points, the year takes less play.
    EXPECT_LT(march.yearSeconds, continuous.back().yearSeconds);
    EXPECT_EQ(continuous.back().yearCalendarSeconds, continuous.back().yearSeconds);
}

}  // namespace
}  // namespace sim
