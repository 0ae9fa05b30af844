#include "tools/sim/Simulation.h"

#include <cstdlib>
#include <tuple>

#include "game/GameManager.h"
#include "game/Random.h"

namespace sim {

namespace {

// 1 April 2024, 09:00 in Japan: any fixed time would do, as long as every run starts at the same.
constexpr long START_TIME = 1711929600;

constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;


// What a frame of the model's tick can change.
auto getTickState(const GameManager& game) {
    return std::make_tuple(game.getAppearingOtaNum(), game.getLastOtaAppearedTime(),
                           game.getLivePoint(), game.getLastLivePointRecoveredTime());
}

}  // namespace

Simulation::Simulation(const SimulationOptions& options)
    : options_(options),
      clock_(START_TIME),
      player_(game_, options.strategy, options.tapsPerSecond) {
    seedRandomForTesting(options.seed);
    srand48(options.seed);
    game_.resetToNewGame();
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
    const long yearStart = clock_.now();
    while (true) {
        records.push_back(playMonth(year, yearStart));
        if (!records.back().finished) {
            return false;
        }
        if (game_.isNowMonthAfterClear()) {
            game_.gameover();
            return true;
        }
    }
}

MonthRecord Simulation::playMonth(int year, long yearStart) {
    MonthRecord record;
    record.year = year;
    record.month = game_.getCurrentMonth();
    const long monthStart = clock_.now();
    while (clock_.now() - monthStart < options_.monthTimeCapSeconds) {
        runFramesOfOneSecond();
        if (player_.play(record)) {
            record.finished = true;
            break;
        }
        player_.onSecondPassed();
        clock_.advance(1);
    }
    if (record.finished) {
        game_.proceedNextMonth();
    }
    record.seconds = clock_.now() - monthStart;
    record.yearSeconds = clock_.now() - yearStart;
    record.money = game_.getMoney();
    record.fame = game_.getFame();
    record.rank = game_.getCurrentRank();
    record.nickname = game_.getCurrentNicknameType();
    return record;
}

void Simulation::runFramesOfOneSecond() {
    for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
        const auto before = getTickState(game_);
        game_.update(FRAME_SECONDS);
        if (getTickState(game_) == before) {
            return;
        }
    }
}

}  // namespace sim
