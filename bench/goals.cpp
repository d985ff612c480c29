// The speed and memory goals, each measured in one program run (medians of several runs where
// a run is short). Goals are measured here and stated beside each figure, never asserted:
//
//   start-up to the first frame, --headless --frames 1 ........... under 40 ms
//   start-up to the first frame drawn by the software renderer ... reported (--screenshot)
//   a whole --headless --run process of a typical level .......... at least 150x real time
//   a run in flight, in process, on one core ...................... at least 500x real time
//   the first drawn frame in the window (software renderer) ....... under 150 ms
//   a window frame's CPU with the software renderer ............... reported
//   resident memory of a headless run ............................. under 60 MB
//   resident memory of the window over a sequence of runs ......... under 120 MB, flat
//                                                                   (within a few MB) after
//                                                                   the first run
//   the physics layer against raw Box2D ........................... at most 1.05x
//                                                                   (bench_physics_ragdoll)
//
// The window figures need Xvfb: the program starts its own server and skips them without it.
// TUMBRA_BENCH_RUNS sets the number of runs of the memory sequence (default 20).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "InProcessRun.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string FreshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A child process with its output read through a pipe, line by line.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> fullEnv(env);
    for (char** e = environ; *e; ++e) fullEnv.emplace_back(*e);
    std::vector<char*> envp;
    for (const auto& e : fullEnv) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    start_ = Clock::now();
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~Child() {
    if (out_) std::fclose(out_);
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0 && out_; }
  pid_t pid() const { return pid_; }
  // The next line of its output; none at its end.
  std::optional<std::string> Line() {
    char buffer[4096];
    if (!out_ || !std::fgets(buffer, sizeof buffer, out_)) return std::nullopt;
    return std::string(buffer);
  }
  // Waits for its end: wall seconds since the start, and its resource use.
  double Wait() {
    while (Line()) {
    }
    int status = 0;
    wait4(pid_, &status, 0, &usage_);
    waited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return std::chrono::duration<double>(Clock::now() - start_).count();
  }
  int exitCode() const { return exitCode_; }
  double cpuSeconds() const {
    auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return s(usage_.ru_utime) + s(usage_.ru_stime);
  }
  double maxResidentMb() const { return static_cast<double>(usage_.ru_maxrss) / 1024.0; }
  // Its resident size now, from /proc.
  double ResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  Clock::time_point start_;
  rusage usage_{};
  bool waited_ = false;
  int exitCode_ = -1;
};

std::vector<std::string> Game(std::vector<std::string> args) {
  args.insert(args.begin(), TUMBRA_APP_PATH);
  return args;
}

// One X server for the window figures, started on first use.
class Display {
 public:
  static const Display& Get() {
    static const Display display;
    return display;
  }
  bool ok() const { return ok_; }
  std::vector<std::string> env() const {
    return {"DISPLAY=" + name_, "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"};
  }
  ~Display() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

 private:
  Display() {
    const int number = 90 + static_cast<int>(getpid() % 100);
    name_ = ":" + std::to_string(number);
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    std::vector<std::string> args = {"/usr/bin/Xvfb", name_,       "-screen", "0",
                                     "1280x1024x24",  "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!std::filesystem::exists(args[0]) ||
        posix_spawn(&server_, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0)
      return;
    for (int i = 0; i < 100 && !ok_; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ok_ = std::filesystem::exists(socket);
    }
  }
  std::string name_;
  pid_t server_ = -1;
  bool ok_ = false;
};

void Report(benchmark::State& state, const char* name, double value, const char* goal) {
  state.counters[name] = value;
  state.SetLabel(goal);
}

// Wall and CPU milliseconds to the first frame, in a fresh data folder (the first launch, which
// creates the profile, the stores and the custom faces) and in one kept from an earlier run (a
// usual launch). On a loaded machine the wall time of the first launch is mostly the stores'
// syncs to disk.
void BM_HeadlessFirstFrame(benchmark::State& state) {
  std::vector<double> fresh, freshCpu, kept, keptCpu;
  const std::string keptFolder = FreshFolder("tumbra-goal-kept");
  Child(Game({"--headless", "--frames", "1", "--data-dir", keptFolder}), {}).Wait();
  for (auto _ : state) {
    Child first(Game({"--headless", "--frames", "1", "--data-dir", FreshFolder("tumbra-goal")}),
                {});
    fresh.push_back(first.Wait() * 1e3);
    freshCpu.push_back(first.cpuSeconds() * 1e3);
    Child again(Game({"--headless", "--frames", "1", "--data-dir", keptFolder}), {});
    kept.push_back(again.Wait() * 1e3);
    keptCpu.push_back(again.cpuSeconds() * 1e3);
  }
  state.counters["ms"] = Median(kept);
  state.counters["cpu_ms"] = Median(keptCpu);
  state.counters["first_launch_ms"] = Median(fresh);
  state.counters["first_launch_cpu_ms"] = Median(freshCpu);
  state.SetLabel("goal: under 40 ms");
}
BENCHMARK(BM_HeadlessFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_SoftwareFirstFrame(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    const std::string folder = FreshFolder("tumbra-goal");
    Child child(Game({"--headless", "--frames", "1", "--data-dir", folder, "--screenshot",
                      folder + "/shot.png"}),
                {});
    ms.push_back(child.Wait() * 1e3);
  }
  Report(state, "ms", Median(ms), "the first frame drawn headless by the software renderer");
}
BENCHMARK(BM_SoftwareFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// The game seconds of a printed run sheet ("ended      rest after 5.14 s").
double GameSeconds(const std::string& line) {
  const auto at = line.find(" after ");
  return line.rfind("ended", 0) == 0 && at != std::string::npos ? std::atof(&line[at + 7]) : 0.0;
}

// The run as it is usually asked for: without --data-dir, in a scratch folder of its own.
void BM_HeadlessRunProcess(benchmark::State& state) {
  std::vector<double> times, cpuTimes, memory;
  for (auto _ : state) {
    Child child(Game({"--headless", "--run", "--level", "2", "--power", "0.8", "--seed", "7"}), {});
    double game = 0.0;
    while (const auto line = child.Line()) game = std::max(game, GameSeconds(*line));
    const double wall = child.Wait();
    times.push_back(wall > 0.0 ? game / wall : 0.0);
    cpuTimes.push_back(child.cpuSeconds() > 0.0 ? game / child.cpuSeconds() : 0.0);
    memory.push_back(child.maxResidentMb());
  }
  state.counters["x_real_time"] = Median(times);
  state.counters["x_cpu_time"] = Median(cpuTimes);
  state.counters["max_resident_mb"] = Median(memory);
  state.SetLabel("goals: at least 150x real time, under 60 MB");
}
BENCHMARK(BM_HeadlessRunProcess)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_FlightInProcess(benchmark::State& state) {
  HeadlessRunOptions options;
  options.level = 2;
  options.power = 0.8f;
  options.seed = 7;
  std::vector<double> times, cpuTimes;
  for (auto _ : state) {
    const bench_support::TimedRun run = bench_support::PlayTimedRun(options);
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    times.push_back(run.flightSeconds > 0.0 ? run.gameSeconds / run.flightSeconds : 0.0);
    cpuTimes.push_back(run.flightCpuSeconds > 0.0 ? run.gameSeconds / run.flightCpuSeconds : 0.0);
  }
  state.counters["x_cpu_time"] = Median(cpuTimes);
  Report(state, "x_real_time", Median(times), "goal: at least 500x real time");
}
BENCHMARK(BM_FlightInProcess)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_WindowFirstFrame(benchmark::State& state) {
  if (!Display::Get().ok()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  // As the headless figure: a usual launch (kept folder) and a first launch (fresh folder).
  std::vector<double> kept, keptCpu, fresh, freshCpu;
  const std::string keptFolder = FreshFolder("tumbra-goal-window-kept");
  Child(Game({"--frames", "1", "--data-dir", keptFolder}), Display::Get().env()).Wait();
  for (auto _ : state) {
    Child again(Game({"--frames", "1", "--data-dir", keptFolder}), Display::Get().env());
    kept.push_back(again.Wait() * 1e3);
    keptCpu.push_back(again.cpuSeconds() * 1e3);
    Child first(Game({"--frames", "1", "--data-dir", FreshFolder("tumbra-goal")}),
                Display::Get().env());
    fresh.push_back(first.Wait() * 1e3);
    freshCpu.push_back(first.cpuSeconds() * 1e3);
  }
  state.counters["cpu_ms"] = Median(keptCpu);
  state.counters["first_launch_ms"] = Median(fresh);
  state.counters["first_launch_cpu_ms"] = Median(freshCpu);
  Report(state, "ms", Median(kept), "goal: under 150 ms (a whole process to its first frame)");
}
BENCHMARK(BM_WindowFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

// CPU per frame over 600 frames of the boot flow and menu, the start-up's share taken off.
void BM_WindowFrameCpu(benchmark::State& state) {
  if (!Display::Get().ok()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  constexpr int kFrames = 600;
  double perFrame = 0.0;
  for (auto _ : state) {
    Child once(Game({"--frames", "1", "--data-dir", FreshFolder("tumbra-goal")}),
               Display::Get().env());
    once.Wait();
    Child many(
        Game({"--frames", std::to_string(kFrames), "--data-dir", FreshFolder("tumbra-goal")}),
        Display::Get().env());
    many.Wait();
    perFrame = (many.cpuSeconds() - once.cpuSeconds()) / (kFrames - 1);
  }
  Report(state, "cpu_ms_per_frame", perFrame * 1e3, "software renderer, 540x960");
}
BENCHMARK(BM_WindowFrameCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident size of the window as each autolaunched run ends.
void BM_WindowMemoryOverRuns(benchmark::State& state) {
  if (!Display::Get().ok()) {
    state.SkipWithError("no Xvfb");
    return;
  }
  const char* asked = std::getenv("TUMBRA_BENCH_RUNS");
  const int runs = asked ? std::max(2, std::atoi(asked)) : 20;
  std::vector<double> sizes;
  for (auto _ : state) {
    Child child(Game({"--level", "2", "--autolaunch", "0.8", "--runs", std::to_string(runs),
                      "--seed", "7", "--data-dir", FreshFolder("tumbra-goal")}),
                Display::Get().env());
    while (const auto line = child.Line())
      if (line->find("auto launch: run ") != std::string::npos ||
          line->find("auto launch: the run has ended") != std::string::npos)
        sizes.push_back(child.ResidentMb());
    child.Wait();
  }
  if (sizes.size() < 2) {
    state.SkipWithError("the runs did not end");
    return;
  }
  const double first = sizes.front();
  const auto [low, high] = std::minmax_element(sizes.begin() + 1, sizes.end());
  state.counters["runs"] = static_cast<double>(sizes.size());
  state.counters["after_first_mb"] = first;
  state.counters["after_last_mb"] = sizes.back();
  state.counters["max_mb"] = std::max(first, *high);
  state.counters["spread_after_first_mb"] = *high - std::min(*low, first);
  state.SetLabel("goals: under 120 MB, flat within a few MB after the first run");
}
BENCHMARK(BM_WindowMemoryOverRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
