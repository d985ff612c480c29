#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "versus/leaderboard/BoardDocument.h"
#include "versus/leaderboard/User.h"

// Where the leaderboard lives: a file of this machine or a shared service. Every call returns
// at once; its completion runs on the main thread on a later frame, never inside the call,
// and not at all once the store is gone. Main thread only.
class LeaderboardStore {
 public:
  // Empty error: done.
  using Done = std::function<void(const std::optional<BoardError>& error)>;
  using TopDone = std::function<void(const std::variant<std::vector<BoardRow>, BoardError>&)>;

  virtual ~LeaderboardStore() = default;

  // Replaces the caller's own document with `user`.
  virtual void WriteOwn(const User& user, Done done) = 0;
  // Sets only the named fields ("name", "country", "amountCup") of the caller's document to
  // those of `user`; a missing document is made with those fields alone.
  virtual void MergeOwn(const User& user, const std::vector<std::string>& fields, Done done) = 0;
  // The documents holding cups, most cups first, ties by id; at most 50.
  virtual void ReadTop(TopDone done) = 0;
  // Writes the seeded players once per board: a board already seeded stays as it is.
  virtual void SeedOnce(Done done) = 0;
  // Moves every seeded player's cups one step, at most once an hour per board.
  virtual void DriftIfDue(Done done) = 0;
};
