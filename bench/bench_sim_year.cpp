// One simulated school year at the default options: the simulator's answer to "how long does a
// school year take?" should come back in well under a second.

#include <benchmark/benchmark.h>

#include "tools/sim/Simulation.h"

namespace {

void BM_SimulatedSchoolYear(benchmark::State& state) {
    long simulatedSeconds = 0;
    for (auto _ : state) {
        const std::vector<sim::MonthRecord> records =
            sim::Simulation(sim::SimulationOptions{}).run();
        simulatedSeconds = records.back().yearSeconds;
        benchmark::DoNotOptimize(simulatedSeconds);
    }
    state.counters["simulated_hours"] = static_cast<double>(simulatedSeconds) / 3600.0;
}
BENCHMARK(BM_SimulatedSchoolYear)->Unit(benchmark::kMillisecond);

// The same year played five minutes every three hours: each return catches up on the time away.
void BM_SimulatedSchoolYearInPlaySessions(benchmark::State& state) {
    sim::SimulationOptions options;
    options.sessions = sim::PlaySessions{5 * 60, 3 * 3600};
    long calendarSeconds = 0;
    for (auto _ : state) {
        const std::vector<sim::MonthRecord> records = sim::Simulation(options).run();
        calendarSeconds = records.back().yearCalendarSeconds;
        benchmark::DoNotOptimize(calendarSeconds);
    }
    state.counters["calendar_days"] = static_cast<double>(calendarSeconds) / 86400.0;
}
BENCHMARK(BM_SimulatedSchoolYearInPlaySessions)->Unit(benchmark::kMillisecond);

}  // namespace
