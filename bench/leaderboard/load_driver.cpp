// Drives a tumbra-leaderboard service with many players at once and prints requests per
// second and latency percentiles. Bounded in time; loopback only (the service's address is
// given). Tokens are the bench's own: token i is i in hexadecimal, padded to 64 digits.
//   tumbra-leaderboard-load --url http://127.0.0.1:N --mode top|write --players P
//                           [--threads T] [--seconds S]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string Token(long i) {
  // Room for 64 digits and the terminating null. Token(255) gives 62 zeros followed by ff.
  char text[65];
  std::snprintf(text, sizeof text, "%064lx", i);
  return text;
}

struct Result {
  std::vector<double> latencies;  // milliseconds
  long failures = 0;
};

// One worker's loop: it sends a request, waits for the answer, then sends the next, so each worker
// has at most one request in flight. It writes to out without a lock, which holds only while no
// other thread uses the same Result. The deadline is tested between requests, so a slow last
// answer can carry the loop past it.
void Drive(const std::string& url, bool write, long players, double seconds, unsigned seed,
           Result& out) {
  httplib::Client client(url);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(10);
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> player(1, players);
  std::uniform_int_distribution<int> cups(0, 724);
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    const httplib::Headers headers{{"Authorization", "Bearer " + Token(player(random))}};
    const auto start = Clock::now();
    const auto res = write ? client.Patch("/v1/me", headers,
                                          "{\"amountCup\":" + std::to_string(cups(random)) + "}",
                                          "application/json")
                           : client.Get("/v1/top", headers);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // res is empty when no HTTP answer arrived, so it is tested before the status. Failures leave
    // no latency behind; the percentiles describe 200 answers only.
    if (res && res->status == 200)
      out.latencies.push_back(ms);
    else
      ++out.failures;
  }
}

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0.0;
  const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

}  // namespace

int main(int argc, char** argv) {
  std::string url, mode = "top";
  long players = 100000;
  int threads = 32;
  double seconds = 10.0;
  // Arguments are read as flag and value pairs. A last flag without a value is dropped, and an
  // unknown flag is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const char* value = argv[i + 1];
    if (arg == "--url")
      url = value;
    else if (arg == "--mode")
      mode = value;
    else if (arg == "--players")
      players = std::atol(value);
    else if (arg == "--threads")
      threads = std::max(1, std::atoi(value));
    else if (arg == "--seconds")
      seconds = std::clamp(std::atof(value), 0.5, 120.0);
  }
  // A --players value that is not a number becomes 0 through atol and is refused here; Drive's
  // distribution needs an upper bound of at least 1.
  if (url.rfind("http://127.", 0) != 0 || (mode != "top" && mode != "write") || players < 1) {
    std::fprintf(stderr,
                 "usage: tumbra-leaderboard-load --url http://127.0.0.1:N --mode top|write "
                 "--players P [--threads T] [--seconds S]\n");
    return 2;
  }
  // Sized before any worker starts and not resized afterwards, since the threads hold references
  // to its elements.
  std::vector<Result> results(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  const auto start = Clock::now();
  for (int t = 0; t < threads; ++t)
    workers.emplace_back(Drive, url, mode == "write", players, seconds,
                         1000u + static_cast<unsigned>(t),
                         std::ref(results[static_cast<std::size_t>(t)]));
  for (auto& w : workers) w.join();
  // The rate divides by this measured time, which includes any overrun of the last requests, not
  // by the seconds asked for.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  long failures = 0;
  for (const Result& r : results) {
    all.insert(all.end(), r.latencies.begin(), r.latencies.end());
    failures += r.failures;
  }
  std::sort(all.begin(), all.end());
  std::printf(
      "%-5s %d clients, %.1f s: %zu ok, %ld failed, %.0f requests/s, p50 %.2f ms, p99 %.2f ms\n",
      mode.c_str(), threads, elapsed, all.size(), failures,
      static_cast<double>(all.size()) / elapsed, Percentile(all, 0.50), Percentile(all, 0.99));
  return failures == 0 ? 0 : 1;
}
