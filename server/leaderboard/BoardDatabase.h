#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/leaderboard/ConnectionPool.h"

// One document as written by its owner: the fields a write names, already checked.
struct DocumentWrite {
  bool setName = false;
  std::string name;
  bool setCountry = false;
  std::optional<std::string> country;  // none allowed
  bool setCups = false;
  int amountCup = 0;
};

// A row of the top list as the service returns it.
struct TopEntry {
  std::optional<std::string> name;
  bool hasCountry = false;
  std::optional<std::string> country;
  int amountCup = 0;
  bool own = false;
};

// The board in PostgreSQL: players' documents, the hashes of their tokens and the board's
// own marks (seeded, last drift). Every call is one transaction; safe from many threads.
class BoardDatabase {
 public:
  BoardDatabase(std::string conninfo, int connections);

  // Creates the tables when missing and seeds the board once.
  void Prepare();
  // A new player: returns the secret token; only its hash is stored.
  std::string Register();
  // Writes the document of the token's owner; false when the token is unknown.
  bool Write(const std::string& token, const DocumentWrite& write);
  // The top 50, after the hourly drift when it is due. `token` may be empty.
  std::vector<TopEntry> Top(const std::string& token);

 private:
  // Runs `work` on a pooled connection, once more on a fresh one when the connection broke.
  template <class F>
  auto WithConnection(F&& work);
  int Random(int low, int high);

  ConnectionPool pool_;
  std::mutex randomMutex_;
  std::mt19937 random_;
};
