#pragma once

#include <httplib.h>

#include <memory>
#include <string>

#include "server/leaderboard/BoardDatabase.h"
#include "server/leaderboard/RateLimiter.h"

struct ServiceSettings {
  std::string conninfo;  // the PostgreSQL connection
  std::string host = "127.0.0.1";
  int port = 0;                // 0: any free port
  int threads = 128;           // request threads: one per open connection
  int connections = 16;        // database connections
  std::size_t maxBody = 4096;  // bytes of a request body
};

// The HTTP face of the board:
//   POST  /v1/register  -> 201 {"token": T}    a new player; keep T secret
//   PUT   /v1/me        {"name", "country", "amountCup"}  the caller's document whole
//   PATCH /v1/me        any of those fields                only those fields
//   GET   /v1/top       -> {"rows": [{"name", "country", "amountCup", "own"}]}
//   GET   /v1/health    -> 200
// Writes carry "Authorization: Bearer T" and reach only T's document. Names are 1 to 16
// printable characters once trimmed, countries two capital letters or null, cups 0 to 724.
// Bad input is a 400, an unknown token a 401, a body over the limit a 413, too many
// requests a 429; nothing is changed by a refused request.
// httplib's server with a listen queue long enough for many players connecting at once (the
// library's own holds 5).
class HttpServer final : public httplib::Server {
 public:
  // Widens the queue of the bound socket; false when it is not bound.
  bool WidenListenQueue(int backlog);
};

class LeaderboardService {
 public:
  explicit LeaderboardService(const ServiceSettings& settings);

  // Binds the port; false when it cannot. port() then tells the one bound.
  bool Bind();
  int port() const { return port_; }
  // Serves until Stop (from any thread).
  void Serve();
  void Stop();

 private:
  void Routes();

  ServiceSettings settings_;
  BoardDatabase db_;
  RateLimiter perToken_;
  RateLimiter registrations_;
  HttpServer server_;
  int port_ = 0;
};
