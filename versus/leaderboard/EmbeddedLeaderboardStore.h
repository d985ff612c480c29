#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/MainThread.h"
#include "versus/leaderboard/LeaderboardStore.h"
#include "versus/leaderboard/rules/BoardRules.h"

struct sqlite3;

// The board kept in a SQLite file of the data folder: this machine's own, no set-up, works
// offline. The seeded players are written once per file and drift from the local clock.
class EmbeddedLeaderboardStore final : public LeaderboardStore {
 public:
  // The file name inside the data folder.
  static constexpr const char* kFileName = "leaderboard.sqlite";

  // Opens or creates `path`; a file that cannot be read as a board is moved aside and made
  // anew. `ownId` is the id of this install's document; `random` draws the seeded cups and
  // the drift.
  EmbeddedLeaderboardStore(const std::filesystem::path& path, std::string ownId,
                           board_rules::RandomRange random);
  ~EmbeddedLeaderboardStore() override;

  void WriteOwn(const User& user, Done done) override;
  void MergeOwn(const User& user, const std::vector<std::string>& fields, Done done) override;
  void ReadTop(TopDone done) override;
  void SeedOnce(Done done) override;
  void DriftIfDue(Done done) override;

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  bool Open(const std::filesystem::path& path, std::string& reason);
  // Runs `work` in one transaction; the error text when it or the commit failed.
  std::optional<std::string> Transaction(const std::function<bool()>& work);
  void Finish(Done done, std::optional<std::string> error) const;

  std::unique_ptr<sqlite3, Close> db_;
  std::string ownId_;
  board_rules::RandomRange random_;
  std::string openError_;
  engine::CallbackScope scope_;
};
