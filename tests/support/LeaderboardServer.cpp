/*
 * Runs a real leaderboard service against a throwaway database cluster. The constructor starts the
 * cluster through a script, reads its connection string and then calls Start, which forks the
 * service and learns its address from the first line it prints. A cluster or service that does not
 * start leaves a reason in error_. The destructor stops the service before the cluster it uses,
 * and the temporary folder goes last.
 */
#include "tests/support/LeaderboardServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "tests/support/ChildProcess.h"

namespace testing_support {
namespace {

const std::string kSource = std::filesystem::path(TUMBRA_CONTENT_DIR).parent_path().string();
const std::string kServer =
    std::string(TUMBRA_BINARY_DIR) + "/server/leaderboard/tumbra-leaderboard";

// Wraps text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Psql() {
  const char* bundled = "/usr/lib/postgresql/15/bin/psql";
  return std::filesystem::exists(bundled) ? bundled : "psql";
}

// Reads one line from `fd` within `seconds`; empty on timeout or end.
std::string ReadLine(int fd, double seconds) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    // Waits in slices of at most 100 ms, so the deadline is checked again even when nothing
    // arrives.
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  return {};
}

}  // namespace

LeaderboardServer::LeaderboardServer() {
  // The cluster's own folder, reachable by the cluster's user when the test runs as root.
  cluster_ = dir_.path() + "/pg";
  // Others get only the execute bit, enough to pass through to the cluster's folder but not to
  // list this one.
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all |
                                                std::filesystem::perms::group_exec |
                                                std::filesystem::perms::others_exec);
  const std::string start = "TUMBRA_PG_OPTIONS='-c fsync=off -c full_page_writes=off' " +
                            Quote(kSource + "/scripts/leaderboard-cluster") + " start " +
                            Quote(cluster_) + " >" + Quote(dir_.path() + "/cluster.log") + " 2>&1";
  if (Shell(start) != 0) {
    error_ = "the cluster did not start: " + ReadText(dir_.path() + "/cluster.log");
    return;
  }
  clusterUp_ = true;
  conninfo_ = ReadText(cluster_ + "/conninfo");
  while (!conninfo_.empty() && conninfo_.back() == '\n') conninfo_.pop_back();
  Start();
}

LeaderboardServer::~LeaderboardServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (clusterUp_)
    Shell(Quote(kSource + "/scripts/leaderboard-cluster") + " stop " + Quote(cluster_) +
          " >/dev/null 2>&1");
}

bool LeaderboardServer::Start() {
  int out[2];
  if (pipe(out) != 0) {
    error_ = "no pipe";
    return false;
  }
  // On the first start port_ is still 0 and the number is read back from the printed URL below;
  // later starts pass that same number.
  const std::string port = std::to_string(port_);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(kServer.c_str(), kServer.c_str(), "--db", conninfo_.c_str(), "--port", port.c_str(),
          "--threads", "160", "--connections", "16", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy of the write end closed, a child that dies gives end of file at once
  // rather than a 30 second wait.
  close(out[1]);
  url_ = ReadLine(out[0], 30.0);
  close(out[0]);
  if (url_.rfind("http://127.0.0.1:", 0) != 0) {
    error_ = "the service did not start";
    url_.clear();
    return false;
  }
  port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
  error_.clear();
  return true;
}

void LeaderboardServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Back to -1, so the destructor does not signal a process already reaped, whose number may be in
  // use again.
  pid_ = -1;
}

std::string LeaderboardServer::Sql(const std::string& query) const {
  const std::string command = Psql() + " -X -q -tA -v ON_ERROR_STOP=1 " + Quote(conninfo_) +
                              " -c " + Quote(query) + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  if (!pipe) return output;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
    output.append(buffer, n);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace testing_support
