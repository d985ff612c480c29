#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/EngineTest.h"

namespace testing_support {

// A tumbra-leaderboard service of the test's own: a throwaway PostgreSQL cluster in a
// temporary folder (scripts/leaderboard-cluster) and the service on a free loopback port.
// Both go with the object. Works as root too (the cluster then belongs to "postgres").
class LeaderboardServer {
 public:
  LeaderboardServer();
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // Empty when the service serves; else why it does not.
  const std::string& error() const { return error_; }
  // "http://127.0.0.1:N".
  const std::string& url() const { return url_; }

  // Ends the service at once with SIGKILL (the cluster stays).
  void Kill();
  // Starts the service again on the same port; false (with error()) when it does not serve.
  bool Start();
  // Runs SQL on the board's database; psql's unaligned output without headers.
  std::string Sql(const std::string& query) const;

 private:
  TempDir dir_;
  std::string cluster_;
  std::string conninfo_;
  std::string url_;
  std::string error_;
  int port_ = 0;
  pid_t pid_ = -1;
  bool clusterUp_ = false;
};

}  // namespace testing_support
