// A whole headless run at full power on each built-in level: simulated game seconds per wall
// second of the flight (the goal is at least 300 times real time on one core), and of the whole
// run with the scene's set-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "content/levels/Levels.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

void BM_FullPowerRun(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
  const std::string folder = (std::filesystem::temp_directory_path() / "tumbra-bench-run").string();
  HeadlessRunOptions options;
  options.level = static_cast<int>(state.range(0));
  options.power = 1.0f;
  options.seed = 7;
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  double simulated = 0.0;
  double flight = 0.0;
  double whole = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    engine::Application::SetPersistentDataPath(folder);
    engine::Engine engine;
    std::string error;
    const auto start = Clock::now();
    if (!SetUpHeadlessRun(options, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    const auto launched = Clock::now();
    const HeadlessRunReport report = FlyHeadlessRun(options);
    const auto ended = Clock::now();
    flight += seconds(ended - launched);
    whole += seconds(ended - start);
    simulated += report.gameSeconds;
  }
  std::filesystem::remove_all(folder);
  state.counters["flight_x_real_time"] = flight > 0.0 ? simulated / flight : 0.0;
  state.counters["run_x_real_time"] = whole > 0.0 ? simulated / whole : 0.0;
  state.counters["game_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullPowerRun)->DenseRange(0, LevelLayoutCount() - 1)->Unit(benchmark::kMillisecond);

}  // namespace
