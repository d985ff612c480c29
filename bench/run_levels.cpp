// A whole headless run at full power on each built-in level: simulated game seconds per wall
// second of the flight (the goal is at least 500 times real time on one core; see
// bench/goals.cpp), and of the whole run with the scene's set-up.
#include <benchmark/benchmark.h>

#include "InProcessRun.h"
#include "content/levels/Levels.h"

namespace {

void BM_FullPowerRun(benchmark::State& state) {
  HeadlessRunOptions options;
  options.level = static_cast<int>(state.range(0));
  options.power = 1.0f;
  options.seed = 7;
  double simulated = 0.0, flight = 0.0, whole = 0.0;
  for (auto _ : state) {
    const bench_support::TimedRun run = bench_support::PlayTimedRun(options);
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      break;
    }
    flight += run.flightSeconds;
    whole += run.setUpSeconds + run.flightSeconds;
    simulated += run.gameSeconds;
  }
  state.counters["flight_x_real_time"] = flight > 0.0 ? simulated / flight : 0.0;
  state.counters["run_x_real_time"] = whole > 0.0 ? simulated / whole : 0.0;
  state.counters["game_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullPowerRun)->DenseRange(0, LevelLayoutCount() - 1)->Unit(benchmark::kMillisecond);

}  // namespace
