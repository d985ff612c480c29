// A whole headless run at full power on each built-in level, and on each vehicle (the monster
// truck, id 6, is the heaviest): simulated game seconds per wall second of the flight (the goal
// is at least 500 times real time on one core; see bench/goals.cpp), and of the whole run with
// the scene's set-up.
#include <benchmark/benchmark.h>

#include "InProcessRun.h"
#include "content/levels/Levels.h"

namespace {

constexpr int kVehicleLevel = 2;
constexpr int kVehicleCount = 10;

void MeasureRuns(benchmark::State& state, const HeadlessRunOptions& options) {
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
void BM_FullPowerRun(benchmark::State& state) {
  HeadlessRunOptions options;
  options.level = static_cast<int>(state.range(0));
  options.power = 1.0f;
  options.seed = 7;
  MeasureRuns(state, options);
}
BENCHMARK(BM_FullPowerRun)->DenseRange(0, LevelLayoutCount() - 1)->Unit(benchmark::kMillisecond);

void BM_FullPowerVehicleRun(benchmark::State& state) {
  HeadlessRunOptions options;
  options.level = kVehicleLevel;
  options.vehicle = static_cast<int>(state.range(0));
  options.power = 1.0f;
  options.seed = 7;
  MeasureRuns(state, options);
}
BENCHMARK(BM_FullPowerVehicleRun)->DenseRange(0, kVehicleCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
