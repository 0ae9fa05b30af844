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

}  // namespace
