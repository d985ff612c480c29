#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // the drift. A board in a scratch data folder, thrown away with the process, is opened
  // when first written or read instead, and its seeding and drift wait for that: a run that
  // never looks at the board never builds it.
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
  // Opens the file once, then runs the seeding and drift that waited for it, in order.
  void OpenForUse();
  bool Open(const std::filesystem::path& path, std::string& reason);
  // Runs `work` at once on an open board, else when it opens.
  void Upkeep(std::function<void()> work);
  // Runs `work` in one transaction; the error text when it or the commit failed.
  std::optional<std::string> Transaction(const std::function<bool()>& work);
  void Finish(Done done, std::optional<std::string> error) const;
  void Seed(Done done);
  void Drift(Done done);

  std::filesystem::path path_;
  bool opened_ = false;
  std::vector<std::function<void()>> upkeep_;  // waiting for the board to open
  std::unique_ptr<sqlite3, Close> db_;
  std::string ownId_;
  board_rules::RandomRange random_;
  std::string openError_;
  engine::CallbackScope scope_;
};
