/*
 * Runs the game model through school years and makes a record of each month. A second of play is
 * the model's frames, then the player's actions, then the clocks moving on. Play time and calendar
 * time are kept apart, since only the calendar moves while the player is away.
 */
#include "tools/sim/Simulation.h"

#include <cstdlib>

#include "game/GameManager.h"
#include "game/GameTablesView.h"
#include "game/Random.h"
#include "tools/sim/TimeAway.h"

namespace sim {

namespace {

// 1 April 2024, 09:00 in Japan: any fixed time would do, as long as every run starts at the same.
constexpr long START_TIME = 1711929600;

}  // namespace

// clock_ is declared before game_, so the model is built under simulated time. The tables and
// seeds are set before the reset, so the new game starts from them.
Simulation::Simulation(const SimulationOptions& options)
    : options_(options),
      clock_(START_TIME),
      player_(game_, options.strategy, options.tapsPerSecond, options.watchesVideos) {
    useGameTables(options.tables ? options.tables->view() : GameTablesView{});
    seedRandomForTesting(options.seed);
    srand48(options.seed);
    game_.resetToNewGame();
}

Simulation::~Simulation() {
    useGameTables(GameTablesView{});
}

std::vector<MonthRecord> Simulation::run() {
    std::vector<MonthRecord> records;
    for (int year = 1; year <= options_.years; ++year) {
        if (!playYear(year, records)) {
            break;
        }
    }
    return records;
}

bool Simulation::playYear(int year, std::vector<MonthRecord>& records) {
    const PlayMoment yearStart = now();
    while (true) {
        records.push_back(playMonth(year, yearStart));
        if (!records.back().finished) {
            return false;
        }
        // playMonth has already moved the game on to the next month here, so the test sees the
        // month that follows the finished one.
        if (game_.isNowMonthAfterClear()) {
            game_.gameover();
            return true;
        }
    }
}

MonthRecord Simulation::playMonth(int year, const PlayMoment& yearStart) {
    MonthRecord record;
    record.year = year;
    record.month = game_.calendar().getCurrentMonth();
    const PlayMoment monthStart = now();
    const int totalMoneyAtStart = game_.wallet().getTotalMoney();
    // The cap counts play only, not time away. The loop breaks before the second is passed, so a
    // month completed in its third round has lasted 2 seconds.
    while (playSeconds_ - monthStart.playSeconds < options_.monthTimeCapSeconds) {
        runFramesOfOneSecond(game_);
        const PlayMoment sinceYearStart{playSeconds_ - yearStart.playSeconds,
                                        clock_.now() - yearStart.calendarSeconds};
        if (player_.play(record, sinceYearStart)) {
            record.finished = true;
            break;
        }
        passOneSecondOfPlay();
    }
    if (record.finished) {
        // Comes before the readings below, so money, fame and rank include what the month change
        // does to them.
        game_.proceedNextMonth();
    }
    record.seconds = playSeconds_ - monthStart.playSeconds;
    record.yearSeconds = playSeconds_ - yearStart.playSeconds;
    record.calendarSeconds = clock_.now() - monthStart.calendarSeconds;
    record.yearCalendarSeconds = clock_.now() - yearStart.calendarSeconds;
    record.moneyEarned = static_cast<long>(game_.wallet().getTotalMoney()) - totalMoneyAtStart;
    record.money = game_.wallet().getMoney();
    record.fame = game_.fame().getFame();
    record.rank = game_.fame().getCurrentRank();
    record.nickname = game_.fame().getCurrentNicknameType();
    return record;
}

void Simulation::passOneSecondOfPlay() {
    player_.onSecondPassed();
    clock_.advance(1);
    ++playSeconds_;
    // With 300 s of play in a period of 10800 s, the 300th second resets the count and sends the
    // player away for 10500 s.
    if (!options_.sessions || ++sessionPlayed_ < options_.sessions->playSeconds) {
        return;
    }
    sessionPlayed_ = 0;
    spendTimeAway(game_, clock_, options_.sessions->periodSeconds - options_.sessions->playSeconds);
}

}  // namespace sim
