// tumbra-leaderboard: the shared leaderboard service over PostgreSQL.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "server/leaderboard/LeaderboardService.h"

namespace {

constexpr const char* kUsage =
    "usage: tumbra-leaderboard --db CONNINFO [--host ADDRESS] [--port N] [--threads N]\n"
    "                          [--connections N]\n"
    "  --db CONNINFO    the PostgreSQL connection (\"host=/run/pg dbname=tumbra\")\n"
    "  --host ADDRESS   the address to serve on (default 127.0.0.1)\n"
    "  --port N         the port (default 0: any free one)\n"
    "  --threads N      request threads, one per open connection (default 128)\n"
    "  --connections N  database connections (default 16)\n"
    "Prints http://ADDRESS:PORT on a line of its own once it serves; stops on SIGTERM or "
    "SIGINT.\n";

// The whole text must be a decimal number in range: "80x" and "" fail and leave out as it was.
// strtol clamps a number too big for a long, and that fails the range check too.
bool ReadNumber(const char* text, int low, int high, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || end == text || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ServiceSettings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // An option that comes last has no value, so it falls through to the final else and is
    // refused. Only --help does without one.
    bool ok = value != nullptr;
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--db" && ok) {
      settings.conninfo = value;
    } else if (arg == "--host" && ok) {
      settings.host = value;
    } else if (arg == "--port" && ok) {
      ok = ReadNumber(value, 0, 65535, settings.port);
    } else if (arg == "--threads" && ok) {
      ok = ReadNumber(value, 1, 1024, settings.threads);
    } else if (arg == "--connections" && ok) {
      ok = ReadNumber(value, 1, 256, settings.connections);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "tumbra-leaderboard: bad argument '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
    // Steps over the value just used; the loop's own step then reaches the next option.
    ++i;
  }
  if (settings.conninfo.empty()) {
    std::fprintf(stderr, "tumbra-leaderboard: --db is required\n%s", kUsage);
    return 2;
  }

  // SIGTERM and SIGINT are taken by one thread that stops the server; every other thread
  // inherits the blocked mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // This has to come before the service is built, because a thread started earlier would keep the
  // signals unblocked and could take them in place of the stopper.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed would otherwise end the process; now the write
  // just returns an error.
  signal(SIGPIPE, SIG_IGN);

  try {
    LeaderboardService service(settings);
    if (!service.Bind()) {
      std::fprintf(stderr, "tumbra-leaderboard: cannot serve on %s:%d\n", settings.host.c_str(),
                   settings.port);
      return 1;
    }
    std::thread stopper([&service, stopSignals] {
      int signal = 0;
      sigwait(&stopSignals, &signal);
      service.Stop();
    });
    // Asks the service for the port, since settings.port is still 0 when any free one was
    // requested. The socket is already bound, so a client that reads this line can connect at
    // once.
    std::printf("http://%s:%d\n", settings.host.c_str(), service.port());
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for the line
    // would not see it while the service runs.
    std::fflush(stdout);
    service.Serve();
    pthread_kill(stopper.native_handle(), SIGTERM);  // ends the wait when Serve ended first
    // The thread refers to service, so it must finish before service is destroyed; destroying a
    // std::thread that was not joined would also end the program.
    stopper.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tumbra-leaderboard: %s\n", e.what());
    return 1;
  }
  return 0;
}
