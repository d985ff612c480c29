#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/LeaderboardServer.h"
#include "versus/leaderboard/LeaderboardStore.h"

// One board under test, embedded or served, seen through the stores of its players.
class Board {
 public:
  virtual ~Board() = default;
  // Empty when the board can be used; else why not.
  virtual std::string error() const { return {}; }
  // The store one install uses, with `id` as its own document's id (embedded) or a new
  // registration (served).
  virtual std::unique_ptr<LeaderboardStore> NewPlayer(const std::string& id) = 0;
  // Puts the board's last drift `minutes` back.
  virtual void AgeLastDrift(int minutes) = 0;
  // Gives every seeded player `cups`.
  virtual void SetSeedCups(int cups) = 0;
  // Moves the board as a player's start does: an embedded board is drifted by its client,
  // a served one drifts itself when it is read.
  virtual void StartUpkeep(LeaderboardStore& store) = 0;
  // Writes the board's seeding anew as a fresh start of its keeper would.
  virtual void Restart(LeaderboardStore& store) = 0;

  // "embedded" or "server", made over `dataDir`.
  static std::unique_ptr<Board> Make(const std::string& kind, const std::string& dataDir);
};

// A test with a board of each kind, waiting for completions over real time.
class BoardTest : public testing_support::EngineTest,
                  public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override;
  // Closes the game's connections before the service stops, so it need not wait them out.
  void TearDown() override;

  // Runs frames (1 ms apart) until `finished` holds, at most 15 s; false on timeout.
  bool RunUntil(const std::function<bool()>& finished);
  std::optional<BoardError> Await(const std::function<void(LeaderboardStore::Done)>& call);
  std::vector<BoardRow> Top(LeaderboardStore& store);

  std::unique_ptr<Board> board_;
};
