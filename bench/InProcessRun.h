#pragma once

// A headless run played in this process, as the benchmarks time it: the scene's set-up and
// the flight apart, in an engine and a fresh data folder of its own.
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "content/scenes/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bench_support {

struct TimedRun {
  double setUpSeconds = 0.0;      // wall seconds from the engine to the launch
  double flightSeconds = 0.0;     // wall seconds of the flight
  double flightCpuSeconds = 0.0;  // this thread's CPU seconds in the flight
  double gameSeconds = 0.0;       // simulated seconds of the flight
  std::string error;              // non-empty: the run could not be set up
};

// CPU seconds this thread has run: on a loaded machine the wall clock also counts the time
// other processes held the core.
inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline TimedRun PlayTimedRun(const HeadlessRunOptions& options) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  engine::Log::SetEnabled(false);
  engine::Application::SetContentPath(TUMBRA_CONTENT_DIR);
  const auto folder = std::filesystem::temp_directory_path() / "tumbra-bench-run";
  std::filesystem::remove_all(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  TimedRun timed;
  {
    engine::Engine engine;
    const auto start = Clock::now();
    if (!SetUpHeadlessRun(options, timed.error)) return timed;
    const auto launched = Clock::now();
    const double cpuAtLaunch = ThreadCpuSeconds();
    const HeadlessRunReport report = FlyHeadlessRun(options);
    timed.flightCpuSeconds = ThreadCpuSeconds() - cpuAtLaunch;
    timed.setUpSeconds = seconds(launched - start);
    timed.flightSeconds = seconds(Clock::now() - launched);
    timed.gameSeconds = report.gameSeconds;
  }
  std::filesystem::remove_all(folder);
  return timed;
}

}  // namespace bench_support
